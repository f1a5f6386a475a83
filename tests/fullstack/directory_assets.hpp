#pragma once
// Tests only: serves a page folder the way the embedded table serves the built page (a path that is
// no file serves "index.html").

#include "quorvel/shell/asset_resolver.hpp"

#include <filesystem>

namespace quorvel::testing {

class DirectoryAssets : public shell::AssetResolver {
public:
    explicit DirectoryAssets(std::filesystem::path root) : root_(std::move(root)) {}
    [[nodiscard]] shell::AssetResponse resolve(std::string_view path) const override;

private:
    std::filesystem::path root_;
};

}  // namespace quorvel::testing
