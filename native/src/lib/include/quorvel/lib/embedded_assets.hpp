#pragma once
// The page's files compiled into the program.

#include "quorvel/shell/asset_resolver.hpp"
#include "quorvel/shell/assets/asset_table.hpp"

#include <memory>

namespace quorvel {

// The table of the page folder embedded at build time.
shell::assets::AssetTable embedded_asset_table();

// The resolver the window serves our URL scheme with: the embedded table behind the fallback chain.
std::shared_ptr<const shell::AssetResolver> make_asset_resolver();

}  // namespace quorvel
