#pragma once
// Fetching one address over HTTPS only (redirects included), with the system's certificate store,
// bounded in size and in time as a whole.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel::shell {

class FetchError : public std::runtime_error {
public:
    FetchError(bool insecure, const std::string& what) : std::runtime_error(what), insecure_(insecure) {}
    [[nodiscard]] bool insecure() const { return insecure_; }  // refused as not HTTPS

private:
    bool insecure_;
};

struct FetchLimits {
    std::uint64_t max_bytes = 0;        // announced or received; more is refused
    std::chrono::seconds time_limit{};  // for the whole transfer, connection included
};

// Each piece's length as it arrives, and the length the server announced (absent when none).
using PieceCallback = std::function<void(std::size_t, std::optional<std::uint64_t>)>;
// Takes each piece of the body as it arrives; throws std::runtime_error to stop the transfer.
using BodySink = std::function<void(std::string_view)>;

// Streams the body of a 2xx answer into `sink`. Throws FetchError.
void https_fetch(const std::string& url, const FetchLimits& limits, const BodySink& sink,
                 const PieceCallback& on_piece = {});

// The whole body of a 2xx answer. Throws FetchError.
std::string https_fetch_text(const std::string& url, const FetchLimits& limits);

}  // namespace quorvel::shell
