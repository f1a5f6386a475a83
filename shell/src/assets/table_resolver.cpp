#include "quorvel/shell/assets/table_resolver.hpp"

#include "quorvel/shell/assets/mime.hpp"
#include "quorvel/shell/assets/request_path.hpp"

namespace quorvel::shell::assets {

AssetResponse TableResolver::resolve(std::string_view path) const {
    for (const std::string& key : candidate_keys(path)) {
        if (auto body = table_.get(key)) {
            AssetResponse response;
            response.status = 200;
            // Typed by the file actually served, so a fallback to the page is always HTML.
            response.mime = std::string(mime_for(key, *body));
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
