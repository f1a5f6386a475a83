// The hash core against published SipHash-2-4 values and, for SipHash-1-3, against CPython's
// implementation and a second, independently written one.

#include "quorvel/shell/assets/siphash.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using namespace quorvel::shell::assets;

// Byte i is i modulo 256, so a message longer than 256 bytes would repeat; the tests here use at
// most 40.
std::vector<std::uint8_t> counting(std::size_t n) {
    std::vector<std::uint8_t> m(n);
    for (std::size_t i = 0; i < n; ++i) m[i] = static_cast<std::uint8_t>(i);
    return m;
}

// The first key byte is the lowest byte of the word, so 00 01 .. 07 reads backwards in the
// literal.
constexpr std::uint64_t kKey0 = 0x0706050403020100ULL;  // the key bytes 00 01 .. 0f
constexpr std::uint64_t kKey1 = 0x0f0e0d0c0b0a0908ULL;

// Goes from the last byte down, so b[0] ends in the lowest eight bits: 31 0e 0e dd 47 db 6f 72
// becomes 0x726fdb47dd0e0e31.
std::uint64_t le64(const std::array<std::uint8_t, 8>& b) {
    std::uint64_t w = 0;
    for (int i = 7; i >= 0; --i) w = (w << 8) | b[static_cast<std::size_t>(i)];
    return w;
}

// Message of `length` bytes 00 01 02 ..., key 00 .. 0f: the reference implementation's vectors.
TEST(SipHash, MatchesPublishedSipHash24Vectors) {
    struct Case {
        std::size_t length;
        std::array<std::uint8_t, 8> out;
    };
    // Length 0 hashes padding alone, and length 15 fills one block of eight and leaves seven
    // bytes, which need no zero padding before the length byte.
    const Case cases[] = {
        {0, {0x31, 0x0e, 0x0e, 0xdd, 0x47, 0xdb, 0x6f, 0x72}},
        {1, {0xfd, 0x67, 0xdc, 0x93, 0xc5, 0x39, 0xf8, 0x74}},
        {2, {0x5a, 0x4f, 0xa9, 0xd9, 0x09, 0x80, 0x6c, 0x0d}},
        {15, {0xe5, 0x45, 0xbe, 0x49, 0x61, 0xca, 0x29, 0xa1}},  // the paper's worked example
    };
    for (const auto& c : cases) {
        // The extra parentheses keep the macro from splitting its arguments at the comma in <2,
        // 4>.
        EXPECT_EQ((siphash64<2, 4>(kKey0, kKey1, counting(c.length))), le64(c.out)) << "length " << c.length;
    }
}

TEST(SipHash, MatchesPublishedSipHash24With128BitOutput) {
    struct Case {
        std::size_t length;
        std::array<std::uint8_t, 8> low, high;
    };
    // The sixteen output bytes are split in two: the first eight are the low word, the rest the
    // high word.
    const Case cases[] = {
        {0, {0xa3, 0x81, 0x7f, 0x04, 0xba, 0x25, 0xa8, 0xe6}, {0x6d, 0xf6, 0x72, 0x14, 0xc7, 0x55, 0x02, 0x93}},
        {1, {0xda, 0x87, 0xc1, 0xd8, 0x6b, 0x99, 0xaf, 0x44}, {0x34, 0x76, 0x59, 0x11, 0x9b, 0x22, 0xfc, 0x45}},
    };
    for (const auto& c : cases) {
        const Hash128 h = siphash128<2, 4>(kKey0, kKey1, counting(c.length));
        EXPECT_EQ(h.low, le64(c.low)) << "length " << c.length;
        EXPECT_EQ(h.high, le64(c.high)) << "length " << c.length;
    }
}

// CPython 3.11 hashes bytes with SipHash-1-3 (64-bit); with PYTHONHASHSEED=0 its key is all zero:
// PYTHONHASHSEED=0 python3 -c 'print(hex(hash(b"abc") & (2**64-1)))'
TEST(SipHash, MatchesCPythonSipHash13) {
    // The terminating zero is left out, since it would change both the message and its length.
    auto bytes = [](const char* s) {
        return std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(s),
                                         reinterpret_cast<const std::uint8_t*>(s) + std::strlen(s));
    };
    EXPECT_EQ((siphash64<1, 3>(0, 0, bytes("a"))), 0x407448d2b89b1813ULL);
    EXPECT_EQ((siphash64<1, 3>(0, 0, bytes("abc"))), 0xc03bc3a0042630f2ULL);
    EXPECT_EQ((siphash64<1, 3>(0, 0, bytes("/index.html"))), 0x400c586a6e2df20aULL);
    // Eight bytes fill a block exactly, so the last block holds only zeros and the length.
    EXPECT_EQ((siphash64<1, 3>(0, 0, counting(8))), 0xead411e67ebe2eeaULL);
    EXPECT_EQ((siphash64<1, 3>(0, 0, counting(15))), 0xf30eb725bb91c9eaULL);
}

// A second SipHash, written after the reference C code: byte-wise message loading, runtime round
// counts, both output widths.
struct ReferenceSip {
    std::uint64_t v[4];
    // b must lie between 1 and 63, because a shift by 64 is undefined.
    static std::uint64_t rotl(std::uint64_t x, unsigned b) { return (x << b) | (x >> (64 - b)); }
    // Each line reads words that earlier lines have already changed, so the order is part of the
    // result.
    void round() {
        v[0] += v[1];
        v[1] = rotl(v[1], 13);
        v[1] ^= v[0];
        v[0] = rotl(v[0], 32);
        v[2] += v[3];
        v[3] = rotl(v[3], 16);
        v[3] ^= v[2];
        v[0] += v[3];
        v[3] = rotl(v[3], 21);
        v[3] ^= v[0];
        v[2] += v[1];
        v[1] = rotl(v[1], 17);
        v[1] ^= v[2];
        v[2] = rotl(v[2], 32);
    }
    // Runs c rounds for each block and d rounds at the end; returns one word, or low then high
    // when wide is set.
    static std::vector<std::uint64_t> hash(int c, int d, std::uint64_t k0, std::uint64_t k1,
                                           const std::vector<std::uint8_t>& in, bool wide) {
        ReferenceSip s{{0x736f6d6570736575ULL ^ k0, 0x646f72616e646f6dULL ^ k1, 0x6c7967656e657261ULL ^ k0,
                        0x7465646279746573ULL ^ k1}};
        // This changes the state before the first block, so the low word of a wide hash is not the
        // narrow hash, and the test below computes both.
        if (wide) s.v[1] ^= 0xee;
        std::vector<std::uint8_t> padded = in;
        while (padded.size() % 8 != 7) padded.push_back(0);
        // The length byte completes the last block: 7 bytes give one block of 8, while 8 bytes
        // grow to 15 and then 16.
        padded.push_back(static_cast<std::uint8_t>(in.size() & 0xff));
        for (std::size_t block = 0; block < padded.size(); block += 8) {
            std::uint64_t m = 0;
            for (int i = 7; i >= 0; --i) m = (m << 8) | padded[block + static_cast<std::size_t>(i)];
            // The block enters v[3] before the rounds and v[0] after them; both are needed.
            s.v[3] ^= m;
            for (int r = 0; r < c; ++r) s.round();
            s.v[0] ^= m;
        }
        std::vector<std::uint64_t> out;
        s.v[2] ^= wide ? 0xee : 0xff;
        for (int r = 0; r < d; ++r) s.round();
        out.push_back(s.v[0] ^ s.v[1] ^ s.v[2] ^ s.v[3]);
        if (wide) {
            // The high word continues from the state that gave the low word, without starting
            // again.
            s.v[1] ^= 0xdd;
            for (int r = 0; r < d; ++r) s.round();
            out.push_back(s.v[0] ^ s.v[1] ^ s.v[2] ^ s.v[3]);
        }
        return out;
    }
};

TEST(SipHash, AgreesWithASecondImplementationForEveryLengthAndKey) {
    // Three of the pairs have unequal halves, so swapping k0 and k1 would show.
    const std::uint64_t keys[][2] = {{0, 0}, {kKey0, kKey1}, {0, 0x9e3779b97f4a7c15ULL}, {~0ULL, 1}};
    for (const auto& k : keys) {
        // Lengths 0 to 40 meet each remainder modulo 8 several times, with up to five full blocks.
        for (std::size_t n = 0; n <= 40; ++n) {
            const auto msg = counting(n);
            const auto narrow = ReferenceSip::hash(1, 3, k[0], k[1], msg, false);
            const auto wide = ReferenceSip::hash(1, 3, k[0], k[1], msg, true);
            ASSERT_EQ((siphash64<1, 3>(k[0], k[1], msg)), narrow[0]) << n;
            const Hash128 h = siphash128<1, 3>(k[0], k[1], msg);
            ASSERT_EQ(h.low, wide[0]) << n;
            ASSERT_EQ(h.high, wide[1]) << n;
            ASSERT_EQ((siphash64<2, 4>(k[0], k[1], msg)), ReferenceSip::hash(2, 4, k[0], k[1], msg, false)[0]) << n;
        }
    }
}

}  // namespace
