#pragma once
// minisign public keys and signatures, verified with libsodium: the key id must match, the
// signature ("Ed" over the file, or "ED" over its BLAKE2b-512 hash) must verify, and so must the
// global signature over the signature and the trusted comment.

#include <sodium.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::shell::minisign {

using KeyId = std::array<std::uint8_t, 8>;

struct PublicKey {
    KeyId key_id{};
    std::array<std::uint8_t, 32> key{};
};

struct Signature {
    bool prehashed = false;  // "ED"; "Ed" signs the file itself
    KeyId key_id{};
    std::array<std::uint8_t, 64> signature{};
    std::string trusted_comment;
    std::array<std::uint8_t, 64> global_signature{};
};

// Standard Base64, padding optional; absent unless the whole input decodes.
std::optional<std::string> decode_base64(std::string_view text);

// The two-line public key file text. Throws std::invalid_argument naming what is wrong.
PublicKey parse_public_key(std::string_view text);

// The four-line signature file text. Throws std::invalid_argument naming what is wrong.
Signature parse_signature(std::string_view text);

// Key id as minisign prints it (16 upper-case hexadecimal digits).
std::string key_id_text(const KeyId& id);

// Why the signature is not one of the release key: another key id, or a trusted comment that its
// global signature does not cover. Needs no package, so it is checked before anything is fetched.
std::optional<std::string> signer_problem(const PublicKey& key, const Signature& signature);

// BLAKE2b-512 of a package, fed piece by piece as it arrives (what an "ED" signature signs).
class PackageHash {
public:
    using Digest = std::array<unsigned char, 64>;
    PackageHash();
    void update(std::string_view bytes);
    const Digest& digest();

private:
    crypto_generichash_state state_{};
    Digest digest_{};
    bool finished_ = false;
};

// Why the package is not the one signed: an "ED" signature is checked against `digest`, an "Ed"
// one against the whole `message`.
std::optional<std::string> content_problem(const PublicKey& key, const Signature& signature, std::string_view message,
                                           const PackageHash::Digest& digest);

// Why `message` is not signed by `key` under `signature`; absent when it is.
std::optional<std::string> verification_problem(const PublicKey& key, const Signature& signature,
                                                std::string_view message);

}  // namespace quorvel::shell::minisign
