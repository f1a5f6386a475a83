#pragma once
// Serves requests of our URL scheme from whatever holds the page's files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::shell {

struct AssetResponse {
    int status = 404;
    std::string mime = "text/plain";
    std::string cache_control = "no-cache";
    std::vector<std::uint8_t> body;
};

class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // `path` is the request path as sent (may carry a query, percent-encoding).
    [[nodiscard]] virtual AssetResponse resolve(std::string_view path) const = 0;
};

}  // namespace quorvel::shell
