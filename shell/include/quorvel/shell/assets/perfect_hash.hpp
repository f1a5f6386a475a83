#pragma once
// Hash-and-displace perfect hashing over SipHash-1-3: the placement rule the asset table is looked
// up with, and the search that finds a hash key and displacements for a set of keys.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::shell::assets {

struct KeyHashes {
    std::uint32_t g = 0;   // chooses the displacement pair
    std::uint32_t f1 = 0;  // multiplied by the pair's first value
    std::uint32_t f2 = 0;  // added to the pair's second value
};

struct Displacement {
    std::uint32_t d1 = 0;
    std::uint32_t d2 = 0;
};

[[nodiscard]] KeyHashes hash_key(std::uint64_t table_key, std::string_view key);

// The slot of a key among `entry_count` slots; `displacements` must not be empty.
[[nodiscard]] std::size_t slot_of(const KeyHashes& hashes, std::span<const Displacement> displacements,
                                  std::size_t entry_count);

struct PerfectHash {
    std::uint64_t key = 0;
    std::vector<Displacement> displacements;
    std::vector<std::size_t> slots;  // slots[i]: index into the input keys of the key placed in slot i
};

// Finds a placement of `keys` (all distinct) with one key per slot. Deterministic: the same keys
// always give the same result. Throws std::invalid_argument on a repeated key.
[[nodiscard]] PerfectHash generate_perfect_hash(std::span<const std::string> keys);

}  // namespace quorvel::shell::assets
