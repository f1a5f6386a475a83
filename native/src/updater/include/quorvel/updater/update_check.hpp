#pragma once
// The start-up self-update routine.

#include "quorvel/shell/app.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorvel {

// Does nothing unless the configuration asks for updates; throws on failure. Installing an
// update ends the process inside this call.
void run_update_check(const shell::AppHandle& app);

// The progress lines of one download on standard output, with its running total.
class DownloadProgress {
public:
    void on_download_chunk(std::size_t length, std::optional<std::uint64_t> announced);
    void on_download_finished();

private:
    std::uint64_t total_ = 0;
};

}  // namespace quorvel
