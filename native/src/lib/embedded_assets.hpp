#pragma once
// The page's files compiled into the program.

#include "quorvel/shell/asset_resolver.hpp"

#include <memory>

namespace quorvel {

std::shared_ptr<const shell::AssetResolver> build_asset_table();

}  // namespace quorvel
