/*
 * Turns the text of minisign key and signature files into fixed-size structures and checks a
 * package against them with libsodium. Parsing splits the text into lines, decodes the Base64
 * fields and cuts them at fixed offsets, throwing std::invalid_argument on malformed input; the
 * checks instead return a reason, or nothing when they hold. Verification comes in two halves, so
 * a caller can run signer_problem before it has the package and content_problem once the bytes or
 * their hash are there. verification_problem joins both for a message already in memory.
 */
#include "minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace quorvel::shell::minisign {

namespace {

constexpr std::string_view kUntrusted = "untrusted comment:";
constexpr std::string_view kTrusted = "trusted comment: ";

// sodium_init may be called repeatedly: it returns 1 when the library is already initialised, and
// a negative value is the failure.
void ensure_sodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

// Lines without their line ends; a final line end does not start another line.
std::vector<std::string_view> split_lines(std::string_view text) {
    // The views point into the caller's text, which must outlive them. Trailing empty lines are
    // dropped, so "a\r\nb\n\n" gives "a" and "b", while an empty line in the middle stays and
    // counts.
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The exact size check is what lets the parsers cut the result at fixed offsets; `what` names the
// field in the message.
std::string decode_field(std::string_view line, std::size_t size, const char* what) {
    auto bytes = decode_base64(line);
    if (!bytes) throw std::invalid_argument(std::string(what) + " is not Base64");
    if (bytes->size() != size) {
        throw std::invalid_argument(std::string(what) + " has " + std::to_string(bytes->size()) + " bytes, not " +
                                    std::to_string(size));
    }
    return *bytes;
}

// The view's length is not looked at, so it must hold at least N bytes.
template <std::size_t N>
void copy_into(std::array<std::uint8_t, N>& out, std::string_view bytes) {
    std::memcpy(out.data(), bytes.data(), N);
}

}  // namespace

std::optional<std::string> decode_base64(std::string_view text) {
    ensure_sodium();
    if (text.empty()) return std::nullopt;
    // Four characters decode to three bytes, and the extra 3 leave room for an unpadded tail: the
    // 56 characters of a key line reserve 45 bytes and use 42.
    std::string out(text.size() / 4 * 3 + 3, '\0');
    // The first variant requires padding and the second does not accept it, so trying both makes
    // it optional.
    for (const int variant : {sodium_base64_VARIANT_ORIGINAL, sodium_base64_VARIANT_ORIGINAL_NO_PADDING}) {
        std::size_t length = 0;
        const char* end = nullptr;
        // Given an end pointer, libsodium reports success even when it stopped early, so the
        // position is compared with the end of the text too.
        if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(), text.size(),
                              nullptr, &length, &end, variant) == 0 &&
            end == text.data() + text.size()) {
            out.resize(length);
            return out;
        }
    }
    return std::nullopt;
}

PublicKey parse_public_key(std::string_view text) {
    const auto lines = split_lines(text);
    if (lines.size() != 2 || lines[0].substr(0, kUntrusted.size()) != kUntrusted) {
        throw std::invalid_argument("not a minisign public key (an untrusted comment line and a key line)");
    }
    // The 42 bytes are 2 of algorithm, 8 of key id and 32 of Ed25519 key.
    const std::string bytes = decode_field(lines[1], 42, "the key line");
    if (bytes.compare(0, 2, "Ed") != 0) throw std::invalid_argument("the key is not an Ed25519 minisign key");
    PublicKey key;
    copy_into(key.key_id, std::string_view(bytes).substr(2, 8));
    copy_into(key.key, std::string_view(bytes).substr(10, 32));
    return key;
}

Signature parse_signature(std::string_view text) {
    const auto lines = split_lines(text);
    if (lines.size() != 4 || lines[0].substr(0, kUntrusted.size()) != kUntrusted ||
        lines[2].substr(0, kTrusted.size()) != kTrusted) {
        throw std::invalid_argument(
            "not a minisign signature (untrusted comment, signature, trusted comment and global signature lines)");
    }
    // The 74 bytes are 2 of algorithm, 8 of key id and 64 of signature. The case of the second
    // algorithm letter decides what was signed.
    const std::string bytes = decode_field(lines[1], 74, "the signature line");
    Signature sig;
    if (bytes.compare(0, 2, "ED") == 0) {
        sig.prehashed = true;
    } else if (bytes.compare(0, 2, "Ed") != 0) {
        throw std::invalid_argument("the signature algorithm is neither Ed nor ED");
    }
    copy_into(sig.key_id, std::string_view(bytes).substr(2, 8));
    copy_into(sig.signature, std::string_view(bytes).substr(10, 64));
    sig.trusted_comment = std::string(lines[2].substr(kTrusted.size()));
    copy_into(sig.global_signature, decode_field(lines[3], 64, "the global signature line"));
    return sig;
}

std::string key_id_text(const KeyId& id) {
    // minisign prints the id as a little-endian 64-bit number.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Walking from the last byte puts the most significant one first: an id stored as 01 02 03 04
    // 05 06 07 08 prints as 0807060504030201.
    for (auto it = id.rbegin(); it != id.rend(); ++it) {
        out.push_back(kHex[*it >> 4]);
        out.push_back(kHex[*it & 0x0F]);
    }
    return out;
}

std::optional<std::string> signer_problem(const PublicKey& key, const Signature& signature) {
    ensure_sodium();
    if (signature.key_id != key.key_id) {
        return "the package is signed by key " + key_id_text(signature.key_id) + ", not by the release key " +
               key_id_text(key.key_id);
    }
    // The global signature covers the 64 signature bytes followed directly by the comment without
    // its "trusted comment: " prefix, so the signed message is rebuilt in that order.
    std::string global(signature.signature.begin(), signature.signature.end());
    global += signature.trusted_comment;
    if (crypto_sign_verify_detached(signature.global_signature.data(),
                                    reinterpret_cast<const unsigned char*>(global.data()), global.size(),
                                    key.key.data()) != 0) {
        return std::string("the trusted comment does not match its global signature");
    }
    return std::nullopt;
}

PackageHash::PackageHash() {
    ensure_sodium();
    // The output length is part of BLAKE2b's initial state, so the same size has to be given here
    // and when finishing.
    crypto_generichash_init(&state_, nullptr, 0, digest_.size());
}

void PackageHash::update(std::string_view bytes) {
    crypto_generichash_update(&state_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

const PackageHash::Digest& PackageHash::digest() {
    // Finishing uses up the state, so the result is kept for later calls. The whole package has to
    // be fed in before the first call.
    if (!finished_) {
        crypto_generichash_final(&state_, digest_.data(), digest_.size());
        finished_ = true;
    }
    return digest_;
}

std::optional<std::string> content_problem(const PublicKey& key, const Signature& signature, std::string_view message,
                                           const PackageHash::Digest& digest) {
    ensure_sodium();
    // For "ED" the message goes unread and may be an empty view; for "Ed" the digest goes unread
    // and the message must be the complete package.
    const unsigned char* signed_bytes =
        signature.prehashed ? digest.data() : reinterpret_cast<const unsigned char*>(message.data());
    const std::size_t signed_length = signature.prehashed ? digest.size() : message.size();
    if (crypto_sign_verify_detached(signature.signature.data(), signed_bytes, signed_length, key.key.data()) != 0) {
        return std::string("the package does not match its signature");
    }
    return std::nullopt;
}

std::optional<std::string> verification_problem(const PublicKey& key, const Signature& signature,
                                                std::string_view message) {
    if (auto problem = signer_problem(key, signature)) return problem;
    PackageHash hash;
    hash.update(message);
    return content_problem(key, signature, message, hash.digest());
}

}  // namespace quorvel::shell::minisign
