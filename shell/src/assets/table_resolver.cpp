#include "quorvel/shell/assets/table_resolver.hpp"

#include "quorvel/shell/assets/mime.hpp"
#include "quorvel/shell/assets/request_path.hpp"

namespace quorvel::shell::assets {

namespace {

// The build names every file under /assets/ by its content's hash: such a name never changes
// meaning, so the web view may keep it (and its compiled code) across starts. Anything else,
// the page above all, is checked again each time.
std::string cache_control_for(std::string_view served_key) {
    return served_key.starts_with("/assets/") ? "max-age=31536000, immutable" : "no-cache";
}

}  // namespace

AssetResponse TableResolver::resolve(std::string_view path) const {
    for (const std::string& key : candidate_keys(path)) {
        if (auto body = table_.get(key)) {
            AssetResponse response;
            response.status = 200;
            // Typed by the file actually served, so a fallback to the page is always HTML.
            response.mime = std::string(mime_for(key, *body));
            response.cache_control = cache_control_for(key);
            response.body = std::move(*body);
            return response;
        }
    }
    AssetResponse not_found;
    not_found.status = 404;
    not_found.mime = "text/plain";
    return not_found;
}

}  // namespace quorvel::shell::assets
