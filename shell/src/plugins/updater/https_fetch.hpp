#pragma once
// Fetching one address over HTTPS only (redirects included), with the system's certificate store.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace quorvel::shell {

class FetchError : public std::runtime_error {
public:
    FetchError(bool insecure, const std::string& what) : std::runtime_error(what), insecure_(insecure) {}
    [[nodiscard]] bool insecure() const { return insecure_; }  // refused as not HTTPS

private:
    bool insecure_;
};

// Each piece's length as it arrives, and the length the server announced (absent when none).
using PieceCallback = std::function<void(std::size_t, std::optional<std::uint64_t>)>;

// The body of a 2xx answer, at most `limit` bytes. Throws FetchError.
std::string https_fetch(const std::string& url, std::size_t limit, const PieceCallback& on_piece = {});

}  // namespace quorvel::shell
