#pragma once
// Decoding of one complete brotli stream.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvel::shell::assets {

// The decoded bytes, or nothing when `stream` is not exactly one complete, valid brotli stream
// (corrupt, cut short, or followed by stray bytes). With the decoded size known (`size_hint`), the
// bytes are written once into a buffer of that size, never moved while it grows.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream,
                                                                         std::optional<std::size_t> size_hint = {});

}  // namespace quorvel::shell::assets
