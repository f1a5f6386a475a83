#include "quorvel/shell/assets/table_resolver.hpp"

#include "quorvel/shell/assets/brotli_stream.hpp"
#include "quorvel/shell/assets/mime.hpp"
#include "quorvel/shell/assets/request_path.hpp"

namespace quorvel::shell::assets {

namespace {

// The build names every file under /assets/ by its content's hash: such a name never changes
// meaning, so the web view may keep it for as long as it keeps anything. Anything else,
// the page above all, is checked again each time, by its tag.
std::string cache_control_for(std::string_view served_key) {
    return served_key.starts_with("/assets/") ? "max-age=31536000, immutable" : "no-cache";
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// If-None-Match: "*", or a list of tags separated by commas, compared without their weak marks.
bool names_tag(std::string_view if_none_match, std::string_view etag) {
    if (trimmed(if_none_match) == "*") return true;
    while (!if_none_match.empty()) {
        const auto comma = if_none_match.find(',');
        std::string_view tag = trimmed(if_none_match.substr(0, comma));
        if (tag.starts_with("W/")) tag.remove_prefix(2);
        if (tag == etag) return true;
        if (comma == std::string_view::npos) break;
        if_none_match.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace

AssetResponse TableResolver::resolve(std::string_view path, std::string_view if_none_match) const {
    for (const std::string& key : candidate_keys(path)) {
        const AssetEntry* entry = table_.find(key);
        if (entry == nullptr) continue;
        AssetResponse response;
        response.cache_control = cache_control_for(key);
        response.etag = std::string(entry->etag);
        if (!entry->etag.empty() && names_tag(if_none_match, entry->etag)) {
            response.status = 304;  // the web view keeps what it has: nothing to decode
            response.mime.clear();
            return response;
        }
        auto body = brotli_decompress(entry->data, entry->raw_size);
        if (!body) continue;  // a stream that does not decode counts as absent
        response.status = 200;
        // Typed by the file actually served, so a fallback to the page is always HTML.
        response.mime = std::string(mime_for(key, *body));
        response.body = std::move(*body);
        return response;
    }
    AssetResponse not_found;
    not_found.status = 404;
    not_found.mime = "text/plain";
    return not_found;
}

bool TableResolver::serves_page(std::string_view path) const {
    for (const std::string& key : candidate_keys(path)) {
        if (table_.find(key) != nullptr) return key == kPageKey;
    }
    return false;
}

}  // namespace quorvel::shell::assets
