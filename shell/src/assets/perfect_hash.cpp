/*
 * Builds and evaluates a perfect hash that places n keys in n slots without collisions or gaps.
 * Keys are hashed once and grouped into buckets, and for each bucket a displacement pair is
 * searched that sends its keys to free slots; if one bucket cannot be placed, everything starts
 * again under a new table key. Lookups must use the table key, displacements and entry count of
 * the build, or they land in other slots.
 */
#include "quorvel/shell/assets/perfect_hash.hpp"

#include "quorvel/shell/assets/siphash.hpp"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <unordered_set>

namespace quorvel::shell::assets {

KeyHashes hash_key(std::uint64_t table_key, std::string_view key) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(key.data());
    const Hash128 h = siphash128<1, 3>(0, table_key, {bytes, key.size()});
    return {static_cast<std::uint32_t>(h.low >> 32), static_cast<std::uint32_t>(h.low),
            static_cast<std::uint32_t>(h.high)};
}

std::size_t slot_of(const KeyHashes& hashes, std::span<const Displacement> displacements, std::size_t entry_count) {
    const Displacement& d = displacements[hashes.g % displacements.size()];
    // With f1 = 7, f2 = 3 and the pair d1 = 2, d2 = 5 the sum is 5 + 14 + 3 = 22, which is slot 2
    // of 10. The builder calls this same function, so the wrap-around is identical on both sides.
    const std::uint32_t mixed = d.d2 + hashes.f1 * d.d1 + hashes.f2;  // wraps modulo 2^32
    return mixed % entry_count;
}

namespace {

// Five keys per displacement pair on average.
constexpr std::size_t kKeysPerPair = 5;
constexpr int kMaxHashKeys = 10000;

// Deterministic: from the same starting state it yields the same sequence, so the same keys in the
// same order give the same table.
struct SplitMix64 {
    std::uint64_t state;
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
};

std::optional<PerfectHash> try_key(std::uint64_t table_key, std::span<const std::string> keys) {
    const std::size_t n = keys.size();
    // Rounded up, so 11 keys get 3 pairs and a single key still gets one.
    const std::size_t pair_count = (n + kKeysPerPair - 1) / kKeysPerPair;
    std::vector<KeyHashes> hashes;
    hashes.reserve(n);
    for (const auto& k : keys) hashes.push_back(hash_key(table_key, k));

    std::vector<std::vector<std::size_t>> buckets(pair_count);
    for (std::size_t i = 0; i < n; ++i) buckets[hashes[i].g % pair_count].push_back(i);
    std::vector<std::size_t> order(pair_count);
    for (std::size_t i = 0; i < pair_count; ++i) order[i] = i;
    // Large buckets go first, while many slots are free; a bucket with one key is easy to fit at
    // the end. The stable sort keeps ties in a fixed order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return buckets[a].size() > buckets[b].size(); });

    PerfectHash result{table_key, std::vector<Displacement>(pair_count), {}};
    std::vector<std::optional<std::size_t>> taken(n);
    std::vector<std::size_t> placed;
    for (std::size_t b : order) {
        const auto& bucket = buckets[b];
        bool found = false;
        for (std::uint32_t d1 = 0; d1 < n && !found; ++d1) {
            for (std::uint32_t d2 = 0; d2 < n && !found; ++d2) {
                // Stored before it is tested, because slot_of reads the pair from this list; every
                // key of bucket b selects index b.
                result.displacements[b] = {d1, d2};
                placed.clear();
                bool fits = true;
                for (std::size_t key_index : bucket) {
                    const std::size_t slot = slot_of(hashes[key_index], result.displacements, n);
                    // This also catches two keys of the same bucket falling on one slot, since
                    // earlier keys of the bucket are already marked.
                    if (taken[slot]) {
                        fits = false;
                        break;
                    }
                    taken[slot] = key_index;
                    placed.push_back(slot);
                }
                if (fits) {
                    found = true;
                } else {
                    // Only this attempt's marks are undone; slots held by finished buckets stay
                    // taken.
                    for (std::size_t slot : placed) taken[slot].reset();
                }
            }
        }
        if (!found) return std::nullopt;
    }
    result.slots.reserve(n);
    // n keys now occupy n distinct slots, so each optional is set. Position s holds the index of
    // the key that belongs in slot s.
    for (const auto& t : taken) result.slots.push_back(*t);
    return result;
}

}  // namespace

PerfectHash generate_perfect_hash(std::span<const std::string> keys) {
    std::unordered_set<std::string_view> seen;
    for (const auto& k : keys) {
        // Equal keys collide under every table key, so a duplicate would use up all attempts in
        // vain.
        if (!seen.insert(k).second) throw std::invalid_argument("the key \"" + k + "\" is given twice");
    }
    if (keys.empty()) return {};
    SplitMix64 rng{0x51756f7276656cULL};
    for (int attempt = 0; attempt < kMaxHashKeys; ++attempt) {
        if (auto found = try_key(rng.next(), keys)) return std::move(*found);
    }
    throw std::runtime_error("no perfect hash found for " + std::to_string(keys.size()) + " keys");
}

}  // namespace quorvel::shell::assets
