#pragma once
// Serves requests of our URL scheme from the embedded asset table: the fallback chain of
// request_path.hpp, then the content type of mime.hpp; each file with its cache headers.

#include "quorvel/shell/asset_resolver.hpp"
#include "quorvel/shell/assets/asset_table.hpp"

namespace quorvel::shell::assets {

class TableResolver : public AssetResolver {
public:
    explicit TableResolver(AssetTable table) : table_(table) {}

    [[nodiscard]] AssetResponse resolve(std::string_view path, std::string_view if_none_match = {}) const override;
    [[nodiscard]] bool serves_page(std::string_view path) const override;
    [[nodiscard]] const AssetTable& table() const { return table_; }

private:
    AssetTable table_;
};

}  // namespace quorvel::shell::assets
