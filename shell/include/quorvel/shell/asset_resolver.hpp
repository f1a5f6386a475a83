#pragma once
// Serves requests of our URL scheme from whatever holds the page's files.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel::shell {

struct AssetResponse {
    int status = 404;
    std::string mime = "text/plain";  // "" for a 304, whose content the web view already holds
    std::string cache_control = "no-cache";
    std::string etag;  // quoted validator of the content served; "" when there is none
    std::vector<std::uint8_t> body;

    // The response's HTTP headers. The content type is among them: a web view handed headers
    // shows the page only those, and WebAssembly's streaming compile refuses a module without it.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> headers() const {
        std::vector<std::pair<std::string, std::string>> out;
        if (!mime.empty()) out.emplace_back("Content-Type", mime);
        out.emplace_back("Cache-Control", cache_control);
        if (!etag.empty()) out.emplace_back("ETag", etag);
        return out;
    }
};

class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    // `path` is the request path as sent (may carry a query, percent-encoding); `if_none_match` the
    // request's If-None-Match header: when it names the content that would be served, the answer
    // is 304 without a body.
    [[nodiscard]] virtual AssetResponse resolve(std::string_view path, std::string_view if_none_match = {}) const = 0;
    // Whether `path` is answered with the page itself, "/index.html" (as every route that names no
    // other file is), rather than with another of the files.
    [[nodiscard]] virtual bool serves_page(std::string_view path) const = 0;
};

}  // namespace quorvel::shell
