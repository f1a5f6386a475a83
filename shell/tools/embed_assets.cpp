// embed-assets DIR OUT.cpp OUT.bin FUNCTION: turns the built page folder into the embedded asset
// table. Every file becomes one brotli stream under its rooted key ("/img/logo.png"); the streams
// go one after another into OUT.bin, which OUT.cpp pulls into the program's constant data with
// `.incbin`; OUT.cpp also holds the perfect hash, the entry table and the script hashes, handed out
// by `quorvel::generated::FUNCTION()`.

#include "quorvel/shell/assets/brotli_stream.hpp"
#include "quorvel/shell/assets/perfect_hash.hpp"

#include <brotli/encode.h>
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using namespace quorvel::shell::assets;

namespace {

struct File {
    std::string key;
    fs::path path;
    Bytes raw;
    Bytes stored;
};

Bytes read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_file(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

Bytes compress(const Bytes& raw) {
    // The best quality, except for very large files, where it would cost minutes of build time.
    const int quality = raw.size() > (16u << 20) ? 9 : BROTLI_MAX_QUALITY;
    std::size_t size = BrotliEncoderMaxCompressedSize(raw.size());
    if (size == 0) size = raw.size() + (raw.size() >> 2) + 1024;
    Bytes out(size);
    if (!BrotliEncoderCompress(quality, BROTLI_MAX_WINDOW_BITS, BROTLI_MODE_GENERIC, raw.size(), raw.data(), &size,
                               out.data())) {
        throw std::runtime_error("brotli could not compress the file");
    }
    out.resize(size);
    return out;
}

std::vector<File> collect(const fs::path& root) {
    if (!fs::is_directory(root)) throw std::runtime_error("not a folder: " + root.string());
    std::vector<File> files;
    for (const auto& item : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
        if (!item.is_regular_file()) continue;
        std::string key = "/" + item.path().lexically_relative(root).generic_string();
        // The page build's own records (its manifest) are not part of the page.
        if (key.starts_with("/.vite/")) continue;
        files.push_back({std::move(key), item.path(), {}, {}});
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.key < b.key; });
    return files;
}

// Reads and compresses every file, on all cores; each stream is checked to give its file back.
void compress_all(std::vector<File>& files) {
    std::atomic<std::size_t> next{0};
    std::vector<std::string> errors(files.size());
    auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            try {
                files[i].raw = read_file(files[i].path);
                files[i].stored = compress(files[i].raw);
                if (brotli_decompress(files[i].stored) != files[i].raw) {
                    errors[i] = "its compressed stream does not give it back";
                }
            } catch (const std::exception& e) {
                errors[i] = e.what();
            }
        }
    };
    std::vector<std::jthread> workers;
    const unsigned count = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    for (unsigned t = 0; t < count; ++t) workers.emplace_back(work);
    workers.clear();
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!errors[i].empty()) throw std::runtime_error(files[i].key + ": " + errors[i]);
    }
}

std::string csp_sha256(std::string_view content) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(content.data()), content.size());
    char b64[sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(b64, sizeof b64, digest, sizeof digest, sodium_base64_VARIANT_ORIGINAL);
    return "'sha256-" + std::string(b64) + "'";
}

// A strong validator of the file's content: the same bytes give the same tag in every build.
std::string entity_tag(const Bytes& raw) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, raw.data(), raw.size());
    char hex[2 * 16 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, 16);
    return "\"" + std::string(hex) + "\"";
}

bool is_script(std::string_view key) { return key.ends_with(".js") || key.ends_with(".mjs"); }

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The bodies of the HTML file's inline scripts (`<script>` elements without a `src`).
std::vector<std::string> inline_scripts(const Bytes& raw) {
    const std::string html(raw.begin(), raw.end());
    const std::string folded = lower(html);
    std::vector<std::string> scripts;
    for (std::size_t at = folded.find("<script"); at != std::string::npos; at = folded.find("<script", at + 1)) {
        const std::size_t tag_end = folded.find('>', at);
        if (tag_end == std::string::npos) break;
        const std::size_t close = folded.find("</script", tag_end);
        if (close == std::string::npos) break;
        const std::string tag = folded.substr(at, tag_end - at);
        const bool has_src = tag.find(" src=") != std::string::npos || tag.find("\tsrc=") != std::string::npos ||
                             tag.find("\nsrc=") != std::string::npos;
        if (!has_src) scripts.push_back(html.substr(tag_end + 1, close - tag_end - 1));
        at = close;
    }
    return scripts;
}

// A C++ string literal holding exactly `bytes`.
std::string literal(std::string_view bytes) {
    std::string out = "\"";
    for (unsigned char c : bytes) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == ' ' || c == '\'') {
            out.push_back(static_cast<char>(c));
        } else {
            char esc[5];
            std::snprintf(esc, sizeof esc, "\\%03o", c);
            out += esc;
        }
    }
    return out + "\"";
}

std::string table_source(const std::vector<File>& files, const PerfectHash& phf, const fs::path& blob,
                         const std::string& function) {
    std::ostringstream out;
    const std::string blob_symbol = "quorvel_asset_blob_" + function;
    out << "// Generated by embed-assets: the embedded page files. Do not edit.\n"
        << "#include \"quorvel/shell/assets/asset_table.hpp\"\n\n"
        << "#include <cstdint>\n#include <string_view>\n\n"
        << "__asm__(\".pushsection .rodata." << blob_symbol << ",\\\"a\\\",@progbits\\n\"\n"
        << "        \".balign 16\\n\"\n"
        << "        \".hidden " << blob_symbol << "\\n\"\n"
        << "        \".globl " << blob_symbol << "\\n\"\n"
        << "        \"" << blob_symbol << ":\\n\"\n"
        << "        \".incbin \\\"";
    for (char c : fs::absolute(blob).string()) {
        if (c == '"' || c == '\\') out << "\\\\\\";
        out << c;
    }
    out << "\\\"\\n\"\n"
        << "        \".byte 0\\n\"\n"  // keeps the symbol inside its section when the blob is empty
        << "        \".popsection\\n\");\n\n"
        << "extern \"C\" const std::uint8_t " << blob_symbol << "[];\n\n"
        << "namespace {\n\nusing namespace quorvel::shell::assets;\nusing namespace std::string_view_literals;\n\n";

    if (!phf.displacements.empty()) {
        out << "constexpr Displacement kDisplacements[] = {\n";
        for (const auto& d : phf.displacements) out << "    {" << d.d1 << "u, " << d.d2 << "u},\n";
        out << "};\n\n";
    }
    std::vector<std::size_t> offsets;
    std::size_t offset = 0;
    for (const auto& f : files) {
        offsets.push_back(offset);
        offset += f.stored.size();
    }
    if (!files.empty()) {
        out << "const AssetEntry kEntries[] = {\n";
        for (std::size_t index : phf.slots) {
            out << "    {" << literal(files[index].key) << "sv, {" << blob_symbol << " + " << offsets[index] << ", "
                << files[index].stored.size() << "}, " << files[index].raw.size() << "u, "
                << literal(entity_tag(files[index].raw)) << "sv},\n";
        }
        out << "};\n\n";
    }
    std::vector<std::string> globals;
    std::vector<std::pair<std::string, std::string>> pages;
    for (const auto& f : files) {
        if (is_script(f.key))
            globals.push_back(csp_sha256({reinterpret_cast<const char*>(f.raw.data()), f.raw.size()}));
        if (f.key.ends_with(".html")) {
            for (const auto& script : inline_scripts(f.raw)) pages.emplace_back(f.key, csp_sha256(script));
        }
    }
    if (!globals.empty()) {
        out << "constexpr std::string_view kGlobalScriptHashes[] = {\n";
        for (const auto& h : globals) out << "    " << literal(h) << "sv,\n";
        out << "};\n\n";
    }
    if (!pages.empty()) {
        out << "constexpr PageScriptHash kPageScriptHashes[] = {\n";
        for (const auto& [key, h] : pages) out << "    {" << literal(key) << "sv, " << literal(h) << "sv},\n";
        out << "};\n\n";
    }
    out << "}  // namespace\n\n"
        << "namespace quorvel::generated {\n\n"
        << "quorvel::shell::assets::AssetTableParts " << function << "() {\n"
        << "    return {" << phf.key << "ULL, " << (phf.displacements.empty() ? "{}" : "kDisplacements") << ", "
        << (files.empty() ? "{}" : "kEntries") << ", " << (globals.empty() ? "{}" : "kGlobalScriptHashes") << ", "
        << (pages.empty() ? "{}" : "kPageScriptHashes") << "};\n"
        << "}\n\n}  // namespace quorvel::generated\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: embed-assets PAGE_FOLDER OUT.cpp OUT.bin FUNCTION\n";
        return 2;
    }
    try {
        if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
        std::vector<File> files = collect(argv[1]);
        compress_all(files);
        std::vector<std::string> keys;
        for (const auto& f : files) keys.push_back(f.key);
        const PerfectHash phf = generate_perfect_hash(keys);

        std::string blob;
        for (const auto& f : files) blob.append(f.stored.begin(), f.stored.end());
        write_file(argv[3], blob);
        write_file(argv[2], table_source(files, phf, argv[3], argv[4]));
        std::size_t raw = 0;
        for (const auto& f : files) raw += f.raw.size();
        std::cout << "embedded " << files.size() << " files from " << argv[1] << ": " << raw << " bytes, "
                  << blob.size() << " stored\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "embed-assets: " << e.what() << '\n';
        return 1;
    }
}
