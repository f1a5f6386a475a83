#include "embedded_assets.hpp"

namespace quorvel {

namespace {
class NoAssets : public shell::AssetResolver {
public:
    [[nodiscard]] shell::AssetResponse resolve(std::string_view) const override { return {}; }
};
}  // namespace

std::shared_ptr<const shell::AssetResolver> build_asset_table() { return std::make_shared<NoAssets>(); }

}  // namespace quorvel
