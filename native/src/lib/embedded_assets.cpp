/*
 * Turns the generated page files into an asset table and wraps that in the resolver. Each call
 * builds a fresh table, so callers share none.
 */
#include "quorvel/lib/embedded_assets.hpp"

#include "quorvel/shell/assets/table_resolver.hpp"

namespace quorvel {

namespace generated {
shell::assets::AssetTableParts page_assets();  // made by quorvel_embed_assets()
}  // namespace generated

shell::assets::AssetTable embedded_asset_table() { return shell::assets::AssetTable(generated::page_assets()); }

std::shared_ptr<const shell::AssetResolver> make_asset_resolver() {
    return std::make_shared<shell::assets::TableResolver>(embedded_asset_table());
}

}  // namespace quorvel
