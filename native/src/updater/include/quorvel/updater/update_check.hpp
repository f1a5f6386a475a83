#pragma once
// The start-up self-update routine.

#include "quorvel/shell/app.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Does nothing unless the configuration asks for updates; throws on failure. Installing an
// update ends the process inside this call.
void run_update_check(const shell::AppHandle& app);

// The one line a failed update leaves on standard error: "Error during update: " and the failure's
// description, escaped onto one line and cut so the whole line is at most kUpdateFailureLineBytes
// bytes, whatever the exception carried (a feed can make a parser's message megabytes long).
constexpr std::size_t kUpdateFailureLineBytes = 512;
std::string update_failure_line(std::string_view description);

// The progress lines of one download on standard output, with its running total.
class DownloadProgress {
public:
    void on_download_chunk(std::size_t length, std::optional<std::uint64_t> announced);
    void on_download_finished();

private:
    std::uint64_t total_ = 0;
};

}  // namespace quorvel
