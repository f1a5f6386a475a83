#pragma once
// The page's files, each one brotli stream under its rooted path key ("/index.html"), placed by a
// perfect hash. The table only refers to data that lives as long as the program (its constant data).

#include "quorvel/shell/assets/perfect_hash.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorvel::shell::assets {

struct AssetEntry {
    std::string_view key;
    std::span<const std::uint8_t> data;   // one complete brotli stream
    std::optional<std::size_t> raw_size;  // of the decoded file, when the table knows it
    std::string_view etag;                // quoted validator of the decoded file ("" when none)
};

struct PageScriptHash {
    std::string_view html_key;
    std::string_view hash;
};

struct AssetTableParts {
    std::uint64_t hash_key = 0;
    std::span<const Displacement> displacements;
    std::span<const AssetEntry> entries;  // each in the slot the perfect hash gives its key
    std::span<const std::string_view> global_script_hashes;
    std::span<const PageScriptHash> page_script_hashes;
};

class AssetTable {
public:
    explicit AssetTable(AssetTableParts parts) : parts_(parts) {}

    // The entry whose key equals `key` byte for byte, or null.
    [[nodiscard]] const AssetEntry* find(std::string_view key) const;
    // The decompressed file; nothing when the key is absent or its stream does not decompress.
    [[nodiscard]] std::optional<std::vector<std::uint8_t>> get(std::string_view key) const;
    // All entries in slot order, their bytes still compressed.
    [[nodiscard]] std::span<const AssetEntry> entries() const { return parts_.entries; }
    // The global script hashes followed by those of the HTML file `html_key`.
    [[nodiscard]] std::vector<std::string_view> script_hashes(std::string_view html_key) const;

    [[nodiscard]] std::uint64_t hash_key() const { return parts_.hash_key; }
    [[nodiscard]] std::span<const Displacement> displacements() const { return parts_.displacements; }

private:
    AssetTableParts parts_;
};

}  // namespace quorvel::shell::assets
