#pragma once
// Decoding of one complete brotli stream.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quorvel::shell::assets {

// The decoded bytes, or nothing when `stream` is not exactly one complete, valid brotli stream
// (corrupt, cut short, or followed by stray bytes).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream);

}  // namespace quorvel::shell::assets
