#pragma once
// SipHash with a chosen number of compression and finalisation rounds, in its 64-bit and 128-bit
// output forms. The asset table places its keys with SipHash-1-3 (128-bit).

#include <cstddef>
#include <cstdint>
#include <span>

namespace quorvel::shell::assets {

// A 128-bit digest: `low` holds the first eight output bytes (little-endian), `high` the last eight.
struct Hash128 {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    friend bool operator==(const Hash128&, const Hash128&) = default;
};

namespace detail {

constexpr std::uint64_t rotl(std::uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

struct SipState {
    std::uint64_t v0, v1, v2, v3;

    constexpr void round() {
        v0 += v1;
        v1 = rotl(v1, 13);
        v1 ^= v0;
        v0 = rotl(v0, 32);
        v2 += v3;
        v3 = rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = rotl(v1, 17);
        v1 ^= v2;
        v2 = rotl(v2, 32);
    }
    template <int Rounds>
    constexpr void rounds() {
        for (int i = 0; i < Rounds; ++i) round();
    }
    [[nodiscard]] constexpr std::uint64_t fold() const { return v0 ^ v1 ^ v2 ^ v3; }
};

constexpr std::uint64_t load_le(const std::uint8_t* p, std::size_t n) {
    std::uint64_t w = 0;
    for (std::size_t i = 0; i < n; ++i) w |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    return w;
}

// Absorbs the whole message and the final length block; `wide` selects the 128-bit form.
template <int C>
constexpr SipState absorb(std::uint64_t k0, std::uint64_t k1, std::span<const std::uint8_t> data, bool wide) {
    SipState s{k0 ^ 0x736f6d6570736575ULL, k1 ^ 0x646f72616e646f6dULL, k0 ^ 0x6c7967656e657261ULL,
               k1 ^ 0x7465646279746573ULL};
    if (wide) s.v1 ^= 0xee;
    const std::size_t whole = data.size() - data.size() % 8;
    for (std::size_t i = 0; i < whole; i += 8) {
        const std::uint64_t m = load_le(data.data() + i, 8);
        s.v3 ^= m;
        s.rounds<C>();
        s.v0 ^= m;
    }
    const std::uint64_t last =
        (static_cast<std::uint64_t>(data.size()) << 56) | load_le(data.data() + whole, data.size() - whole);
    s.v3 ^= last;
    s.rounds<C>();
    s.v0 ^= last;
    return s;
}

}  // namespace detail

template <int C, int D>
constexpr std::uint64_t siphash64(std::uint64_t k0, std::uint64_t k1, std::span<const std::uint8_t> data) {
    detail::SipState s = detail::absorb<C>(k0, k1, data, false);
    s.v2 ^= 0xff;
    s.rounds<D>();
    return s.fold();
}

template <int C, int D>
constexpr Hash128 siphash128(std::uint64_t k0, std::uint64_t k1, std::span<const std::uint8_t> data) {
    detail::SipState s = detail::absorb<C>(k0, k1, data, true);
    Hash128 out;
    s.v2 ^= 0xee;
    s.rounds<D>();
    out.low = s.fold();
    s.v1 ^= 0xdd;
    s.rounds<D>();
    out.high = s.fold();
    return out;
}

}  // namespace quorvel::shell::assets
