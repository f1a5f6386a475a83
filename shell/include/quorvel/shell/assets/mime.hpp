#pragma once
// The content type an asset is served with.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quorvel::shell::assets {

// The type that the content's leading bytes announce, when they carry a known signature.
// A byte-order mark alone announces "text/plain".
[[nodiscard]] std::optional<std::string_view> sniff_mime(std::span<const std::uint8_t> content);

// The type from the text after the path's last "."; "text/html" for anything not listed.
[[nodiscard]] std::string_view mime_from_extension(std::string_view path);

// The signature wins, except for ".svg" paths and a plain-text signature; else the extension.
[[nodiscard]] std::string_view mime_for(std::string_view path, std::span<const std::uint8_t> content);

}  // namespace quorvel::shell::assets
