/*
 * Turns a request path into the asset keys to try, from the exact name to the page itself as the
 * last resort. Callers take the first key their table can serve, so the order is part of the
 * result.
 */
#include "quorvel/shell/assets/request_path.hpp"

namespace quorvel::shell::assets {

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must be present: "%4" at the end and "%zz" are copied unchanged.
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hex_value(text[i + 1]);
            const int lo = hex_value(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                // Together with the loop's own step this passes the whole escape. Output is not
                // decoded again, so "%2541" becomes "%41".
                i += 2;
                continue;
            }
        }
        out.push_back(text[i]);
    }
    return out;
}

std::vector<std::string> candidate_keys(std::string_view request_path) {
    // Cut before decoding, so an escaped "%3F" stays part of the name.
    std::string_view path = request_path.substr(0, request_path.find_first_of("?#"));
    if (path.ends_with('/')) path.remove_suffix(1);
    std::string decoded = percent_decode(path);
    if (decoded.empty()) {
        decoded = "index.html";
    } else if (decoded.front() == '/') {
        decoded.erase(0, 1);
    }
    // "/about/?x=1" yields "/about", "/about.html" and "/about/index.html" before the page key;
    // "/" starts with "/index.html".
    const std::string key = "/" + decoded;
    return {key, key + ".html", key + "/index.html", std::string(kPageKey)};
}

}  // namespace quorvel::shell::assets
