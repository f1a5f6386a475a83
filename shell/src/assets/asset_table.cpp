/*
 * Finds built-in assets by key through a perfect hash: a key leads to one slot, and the entry
 * there either bears that key or the asset is absent. Entries stay Brotli-compressed until get
 * unpacks one.
 */
#include "quorvel/shell/assets/asset_table.hpp"

#include "quorvel/shell/assets/brotli_stream.hpp"

namespace quorvel::shell::assets {

const AssetEntry* AssetTable::find(std::string_view key) const {
    // slot_of takes remainders by both sizes, so an empty table must return before it would divide
    // by zero.
    if (parts_.displacements.empty() || parts_.entries.empty()) return nullptr;
    const std::size_t slot =
        slot_of(assets::hash_key(parts_.hash_key, key), parts_.displacements, parts_.entries.size());
    const AssetEntry& entry = parts_.entries[slot];
    // Hashing gives a slot for unknown keys too, so only comparing the stored key proves a hit.
    return entry.key == key ? &entry : nullptr;
}

std::optional<std::vector<std::uint8_t>> AssetTable::get(std::string_view key) const {
    const AssetEntry* entry = find(key);
    if (!entry) return std::nullopt;
    return brotli_decompress(entry->data, entry->raw_size);
}

std::vector<std::string_view> AssetTable::script_hashes(std::string_view html_key) const {
    std::vector<std::string_view> hashes(parts_.global_script_hashes.begin(), parts_.global_script_hashes.end());
    for (const auto& page : parts_.page_script_hashes) {
        if (page.html_key == html_key) hashes.push_back(page.hash);
    }
    return hashes;
}

}  // namespace quorvel::shell::assets
