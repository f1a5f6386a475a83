// The table generated from fixture-page/ at build time, and hand-made tables for broken streams.

#include "quorvel/shell/assets/asset_table.hpp"
#include "quorvel/shell/assets/mime.hpp"
#include "quorvel/shell/assets/perfect_hash.hpp"
#include "quorvel/shell/assets/request_path.hpp"
#include "quorvel/shell/assets/table_resolver.hpp"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace quorvel::generated {
// Defined in the source that embed-assets writes; the last argument of that tool must be this
// name, or the test does not link.
shell::assets::AssetTableParts fixture_page();
}

namespace {

namespace fs = std::filesystem;
using namespace quorvel::shell::assets;
using quorvel::shell::AssetResponse;
using Bytes = std::vector<std::uint8_t>;

// The build passes the folder in as a macro. It has to be the folder the table was generated from,
// since the tests compare the two file by file.
const fs::path kFixture = QUORVEL_FIXTURE_PAGE;

Bytes read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes bytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Every file of the fixture folder under its rooted key, but the build tool's own records.
std::map<std::string, Bytes> fixture_files() {
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::recursive_directory_iterator(kFixture)) {
        const std::string key = "/" + e.path().lexically_relative(kFixture).generic_string();
        if (e.is_regular_file() && !key.starts_with("/.vite/")) files[key] = read_file(e.path());
    }
    return files;
}

// Built on first use and kept until the program ends, so the tests may hold pointers to entries
// and views of their tags across calls.
const AssetTable& fixture_table() {
    static const AssetTable table(quorvel::generated::fixture_page());
    return table;
}

// Compares the table with the folder on disk in both directions: equal counts rule out extra
// entries, and the loop finds each file by key, slot and content.
TEST(GeneratedTable, EveryFileRoundTripsByteExactInItsOwnSlot) {
    const auto files = fixture_files();
    const AssetTable& table = fixture_table();
    ASSERT_EQ(table.entries().size(), files.size());
    // One displacement pair serves up to five keys, rounded up: 5 files need 1 pair and 6 files
    // need 2.
    EXPECT_EQ(table.displacements().size(), (files.size() + 4) / 5);
    for (const auto& [key, content] : files) {
        const AssetEntry* entry = table.find(key);
        ASSERT_NE(entry, nullptr) << key;
        // The distance from the first entry is the entry's slot. It must equal the slot computed
        // here from the key, which shows that the generator and the look-up hash alike.
        EXPECT_EQ(entry - table.entries().data(),
                  static_cast<std::ptrdiff_t>(
                      slot_of(hash_key(table.hash_key(), key), table.displacements(), table.entries().size())));
        const auto got = table.get(key);
        ASSERT_TRUE(got) << key;
        EXPECT_EQ(*got, content) << key;
    }
    // The fixture's awkward members are there: an empty file, an incompressible one, UTF-8 and spaces.
    EXPECT_TRUE(table.get("/notes/empty")->empty());
    // Noise cannot shrink, so its stream is larger than the file; this proves that a stored size
    // above the raw size is handled.
    EXPECT_GT(table.find("/models/noise-shard1")->data.size(), files.at("/models/noise-shard1").size());
    EXPECT_NE(table.find("/docs/user guide/Manual de operação.txt"), nullptr);
    // The page build's manifest lies in the folder but is not the page's: it is not served.
    ASSERT_TRUE(fs::exists(kFixture / ".vite" / "manifest.json"));
    EXPECT_EQ(table.find("/.vite/manifest.json"), nullptr);
}

// Runs a shell command and returns its text output without trailing white space, so the newline
// that sha256sum or base64 prints does not spoil a comparison. If the pipe cannot be opened the
// result is empty.
std::string command_output(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string out;
    // A line longer than 255 characters arrives in several pieces, which the loop joins again.
    std::array<char, 256> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe)) out += buf.data();
    pclose(pipe);
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
    return out;
}

TEST(GeneratedTable, EachEntryKnowsItsSizeAndTheTagOfItsContent) {
    const AssetTable& table = fixture_table();
    std::set<std::string_view> tags;
    for (const auto& [key, content] : fixture_files()) {
        const AssetEntry* entry = table.find(key);
        ASSERT_NE(entry, nullptr) << key;
        EXPECT_EQ(entry->raw_size, content.size()) << key;
        // Sixteen digest bytes make 32 hex digits, and the two quotes that belong to the tag make
        // 34.
        EXPECT_EQ(entry->etag.size(), 34u) << key;
        tags.insert(entry->etag);
    }
    // This holds only while no two fixture files have the same content, because equal bytes give
    // equal tags. A copy of a file added to the fixture would fail here.
    EXPECT_EQ(tags.size(), table.entries().size()) << "different contents, different tags";
    // The tag is the start of the content's SHA-256, so a rebuild of the same file keeps it.
    const std::string sha = command_output("sha256sum '" + (kFixture / "img/logo.svg").string() + "'");
    // sha256sum prints the digest before the file name, so the first 32 characters are the first
    // 16 bytes in hex, the part that the generator keeps.
    EXPECT_EQ(table.find("/img/logo.svg")->etag, "\"" + sha.substr(0, 32) + "\"");
}

// A perfect hash sends any string to some slot, an unknown one too. These near misses show that
// the look-up also compares the key stored there.
TEST(GeneratedTable, AChangedOrUpperCasedKeyIsAbsent) {
    const auto files = fixture_files();
    const AssetTable& table = fixture_table();
    for (const auto& [key, content] : files) {
        // Each fixture key needs a lower-case ASCII letter, or its upper-case form would be the
        // key itself and would be found.
        std::string upper = key;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(table.find(upper), nullptr) << upper;
        for (std::size_t i = 0; i < key.size(); ++i) {
            std::string changed = key;
            // Flipping the lowest bit changes one byte as little as possible: 'a' becomes '`' and
            // '1' becomes '0'.
            changed[i] = static_cast<char>(changed[i] ^ 0x01);
            // The changed key may happen to name another real file, as shard1 turns into shard0,
            // and that one would rightly be found.
            if (!files.contains(changed)) {
                EXPECT_EQ(table.find(changed), nullptr) << changed;
            }
        }
        EXPECT_EQ(table.find(key.substr(1)), nullptr) << "without its leading slash: " << key;
        EXPECT_EQ(table.find(key + "/"), nullptr);
    }
}

// The digest goes to base64 as 32 raw bytes, not as hex text, since a script hash in a content
// security policy encodes the raw digest.
std::string openssl_sha256_base64(const fs::path& file) {
    return command_output("openssl dgst -sha256 -binary '" + file.string() + "' | base64");
}

TEST(GeneratedTable, ScriptHashesMatchOpenssl) {
    const AssetTable& table = fixture_table();
    const std::string bundle = "'sha256-" + openssl_sha256_base64(kFixture / "assets/app-Fx7q2LkA.js") + "'";
    // The opening quote and "sha256-" take 8 characters, the base64 of 32 bytes takes 44 and the
    // closing quote 1. Should openssl give nothing, only 9 would remain, so the failure shows here
    // first.
    EXPECT_EQ(bundle.size(), 53u);

    // The page's one inline script becomes a hash of that page only.
    const fs::path inline_body = fs::temp_directory_path() / "quorvel-inline-script.js";
    // The text must equal the script body in the fixture's index.html byte for byte, without a
    // final newline. The temporary stream closes at the end of this statement, so the file is
    // complete before openssl reads it.
    std::ofstream(inline_body, std::ios::binary) << "window.__startedAt = Date.now();";
    const std::string inline_hash = "'sha256-" + openssl_sha256_base64(inline_body) + "'";
    fs::remove(inline_body);

    // The order matters in this comparison: hashes of script files come first and hold for every
    // page, then those of the page's own inline scripts.
    EXPECT_EQ(table.script_hashes("/index.html"), (std::vector<std::string_view>{bundle, inline_hash}));
    EXPECT_EQ(table.script_hashes("/about.html"), (std::vector<std::string_view>{bundle}));
}

// One request with the answer expected for it. The file is a key of the fixture, so a fallback
// shows as a request and a file that differ.
struct Served {
    const char* request;
    int status;
    const char* mime;
    const char* file;  // the fixture file whose bytes come back
};

TEST(TableResolver, FollowsTheFallbackChainAndTypesTheContent) {
    const TableResolver resolver(fixture_table());
    const auto files = fixture_files();
    // Shows each link of the chain: "/about" finds "/about.html", "/guide" finds
    // "/guide/index.html", and what matches nothing gets the page with status 200. An incomplete
    // escape such as "/about%2" stays as written, so it matches no key and gets the page too.
    const Served cases[] = {
        {"", 200, "text/html", "/index.html"},
        {"/", 200, "text/html", "/index.html"},
        {"/index.html", 200, "text/html", "/index.html"},
        {"/home", 200, "text/html", "/index.html"},
        {"/home/anything", 200, "text/html", "/index.html"},
        {"/login?next=%2Fhome#top", 200, "text/html", "/index.html"},
        {"/INDEX.HTML", 200, "text/html", "/index.html"},
        {"/about", 200, "text/html", "/about.html"},
        {"/about/", 200, "text/html", "/about.html"},
        {"/guide", 200, "text/html", "/guide/index.html"},
        {"/guide/", 200, "text/html", "/guide/index.html"},
        {"/assets/app-Fx7q2LkA.js?v=3", 200, "text/javascript", "/assets/app-Fx7q2LkA.js"},
        {"/assets/style-D3kq9ZtE.css", 200, "text/css", "/assets/style-D3kq9ZtE.css"},  // starts with a BOM
        {"/assets/missing.js", 200, "text/html", "/index.html"},
        {"/img/logo.svg", 200, "image/svg+xml", "/img/logo.svg"},
        {"/img/pixel%20a%C3%A7%C3%A3o.png", 200, "image/png", "/img/pixel ação.png"},
        {"/img/pixel ação.png", 200, "image/png", "/img/pixel ação.png"},
        {"/docs/user%20guide/Manual%20de%20opera%C3%A7%C3%A3o.txt", 200, "text/plain",
         "/docs/user guide/Manual de operação.txt"},
        {"/docs/user%20guide/Manual%20de%20opera%c3%a7%c3%a3o.txt", 200, "text/plain",
         "/docs/user guide/Manual de operação.txt"},
        {"/models/noise-shard1", 200, "text/html", "/models/noise-shard1"},
        {"/notes/empty", 200, "text/html", "/notes/empty"},
        {"/%69ndex.html", 200, "text/html", "/index.html"},
        {"/about%", 200, "text/html", "/index.html"},
        {"/about%2", 200, "text/html", "/index.html"},
        {"/about%zz", 200, "text/html", "/index.html"},
    };
    for (const auto& c : cases) {
        const AssetResponse r = resolver.resolve(c.request);
        EXPECT_EQ(r.status, c.status) << c.request;
        EXPECT_EQ(r.mime, c.mime) << c.request;
        // The body is compared with the file on disk, so it must come back decoded. A misspelt
        // file name in a case makes at() throw rather than pass.
        EXPECT_EQ(r.body, files.at(c.file)) << c.request;
    }
}

TEST(TableResolver, OnlyHashedAssetsMayBeKept) {
    const TableResolver resolver(fixture_table());
    // The long age is 365 days in seconds. The policy follows the file that is served, not the
    // name that was asked for.
    const std::pair<const char*, const char*> cases[] = {
        {"/assets/app-Fx7q2LkA.js?v=3", "max-age=31536000, immutable"},
        {"/assets/style-D3kq9ZtE.css", "max-age=31536000, immutable"},
        // A missing asset is answered with the page, which must not be kept under that name.
        {"/assets/missing.js", "no-cache"},
        {"/", "no-cache"},
        {"/home", "no-cache"},
        {"/img/logo.svg", "no-cache"},
    };
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(resolver.resolve(request).cache_control, expected) << request;
}

// A tag is compared with that of the file at the end of the fallback chain, so the chain has to be
// resolved before a 304 can be given.
TEST(TableResolver, RevalidatesByTheTagOfTheFileItWouldServe) {
    const TableResolver resolver(fixture_table());
    const std::string logo(fixture_table().find("/img/logo.svg")->etag);
    const std::string page(fixture_table().find("/index.html")->etag);
    struct Case {
        std::string request;
        std::string if_none_match;
        int status;
        std::string_view served;  // the key whose tag comes back
    };
    // The condition may be a weak tag, a list or a star with blanks around it, and one match is
    // enough. The first 20 characters of a tag do not match, so a common prefix is not taken for
    // equality.
    const Case cases[] = {
        {"/img/logo.svg", logo, 304, "/img/logo.svg"},
        {"/img/logo.svg", "W/" + logo, 304, "/img/logo.svg"},
        {"/img/logo.svg", "\"other\", " + logo, 304, "/img/logo.svg"},
        {"/img/logo.svg", " * ", 304, "/img/logo.svg"},
        {"/img/logo.svg", "\"other\"", 200, "/img/logo.svg"},
        {"/img/logo.svg", page, 200, "/img/logo.svg"},
        {"/img/logo.svg", "", 200, "/img/logo.svg"},
        {"/img/logo.svg", logo.substr(0, 20), 200, "/img/logo.svg"},
        // A route is served the page, so it is revalidated as the page.
        {"/home", page, 304, "/index.html"},
        {"/home", logo, 200, "/index.html"},
        {"/about", page, 200, "/about.html"},
        {"/assets/app-Fx7q2LkA.js?v=3", std::string(fixture_table().find("/assets/app-Fx7q2LkA.js")->etag), 304,
         "/assets/app-Fx7q2LkA.js"},
    };
    for (const auto& c : cases) {
        const AssetResponse r = resolver.resolve(c.request, c.if_none_match);
        EXPECT_EQ(r.status, c.status) << c.request << " " << c.if_none_match;
        EXPECT_EQ(r.etag, fixture_table().find(c.served)->etag) << c.request;
        // A 304 must carry the same cache policy as the full answer, here fetched by the same
        // request without a condition.
        EXPECT_EQ(r.cache_control, resolver.resolve(c.request).cache_control) << c.request;
        if (c.status == 304) {
            EXPECT_TRUE(r.body.empty()) << c.request;
            EXPECT_EQ(r.mime, "") << c.request;
        } else {
            // This relies on the files in the cases having content; an empty fixture file would be
            // served with 200 and fail here.
            EXPECT_FALSE(r.body.empty()) << c.request;
        }
    }
}

// Checks the exact header list including its order. An empty type or tag leaves its header out,
// while the cache policy appears in all three answers.
TEST(AssetResponse, HeadersCarryTheContentTypeTheCachePolicyAndTheTag) {
    using Headers = std::vector<std::pair<std::string, std::string>>;
    const AssetResponse wasm{200, "application/wasm", "max-age=31536000, immutable", "\"0a1b\"", {0, 'a', 's', 'm'}};
    EXPECT_EQ(wasm.headers(), (Headers{{"Content-Type", "application/wasm"},
                                       {"Cache-Control", "max-age=31536000, immutable"},
                                       {"ETag", "\"0a1b\""}}));
    // A 304 has no body to describe, so its type is empty and no Content-Type is sent.
    const AssetResponse kept{304, "", "no-cache", "\"0a1b\"", {}};
    EXPECT_EQ(kept.headers(), (Headers{{"Cache-Control", "no-cache"}, {"ETag", "\"0a1b\""}}));
    // A response with nothing set still has a type and a policy, but no ETag.
    EXPECT_EQ(AssetResponse{}.headers(), (Headers{{"Content-Type", "text/plain"}, {"Cache-Control", "no-cache"}}));
}

TEST(RequestPath, CandidateKeysInOrder) {
    using V = std::vector<std::string>;
    // The root is turned into "/index.html" before the suffixes are added, so the page's key comes
    // both first and last. The duplicate is kept and does no harm, as the first match ends the
    // search.
    EXPECT_EQ(candidate_keys("/"), (V{"/index.html", "/index.html.html", "/index.html/index.html", "/index.html"}));
    EXPECT_EQ(candidate_keys("/home/"), (V{"/home", "/home.html", "/home/index.html", "/index.html"}));
    // Only one trailing slash is dropped, before decoding.
    EXPECT_EQ(candidate_keys("/a//")[0], "/a/");
    // The slash appears only through decoding, after the trailing slash was dropped, so it stays
    // in the key.
    EXPECT_EQ(candidate_keys("/a%2F")[0], "/a/");
    // The first three escapes give "A", "z" and "%". The rest, "%%4%g1%", holds no percent sign
    // followed by two hex digits and is copied unchanged.
    EXPECT_EQ(percent_decode("%41%7a%25%%4%g1%"), "Az%%%4%g1%");
}

TEST(Mime, SignatureFirstThenExtensionThenHtml) {
    struct Case {
        const char* path;
        std::string_view content;
        std::string_view mime;
    };
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes inside the contents, which a plain C string would end at.
    // Some literals are split because a hex escape takes in every hex digit after it: "\x00asm"
    // would read the 'a' as part of the number. The last cases show that extensions are
    // case-sensitive, that a dot in a folder name does not count, and that an empty .png gets
    // text/html.
    const Case cases[] = {
        {"/img/a.png", "\x89PNG\r\n\x1a\n...."sv, "image/png"},
        {"/img/a.bin", "\x89PNG\r\n\x1a\n...."sv, "image/png"},
        {"/img/face.jpg", "\xff\xd8\xff\xe0..JFIF"sv, "image/jpeg"},
        {"/assets/ajax-loader.gif", "GIF89a...."sv, "image/gif"},
        {"/sounds/beep.mp3", "ID3\x04\x00...."sv, "audio/mpeg"},
        {"/pdf/catalogue.pdf", "%PDF-1.7\n"sv, "application/pdf"},
        {"/fonts/a.woff2", "wOF2...."sv, "application/font-woff"},
        {"/img/pic.webp", "RIFF\x10\x00\x00\x00WEBPVP8 "sv, "image/webp"},
        {"/assets/tfjs-backend-wasm.wasm",
         "\x00"
         "asm\x01\x00\x00\x00"sv,
         "application/wasm"},                                            // streamed compilation refuses any other type
        {"/img/trick.svg", "\x89PNG\r\n\x1a\n...."sv, "image/svg+xml"},  // never sniffed
        {"/a.css",
         "\xef\xbb\xbf"
         "body{}"sv,
         "text/css"},  // plain-text signature ignored
        {"/a.txt",
         "\xef\xbb\xbf"
         "hello"sv,
         "text/plain"},
        {"/a.js", "export {}"sv, "text/javascript"},
        {"/a.mjs", "export {}"sv, "text/javascript"},
        {"/a.json", "{}"sv, "application/json"},
        {"/favicon.ico", "<not an icon>"sv, "image/vnd.microsoft.icon"},
        {"/a.csv", "a;b"sv, "text/csv"},
        {"/a.bin", "\x01\x02"sv, "application/octet-stream"},
        {"/a.html", "<!doctype html>"sv, "text/html"},
        {"/models/tiny-shard1", "\x01\x02\x03"sv, "text/html"},
        {"/a.JS", "x"sv, "text/html"},
        {"/v1.2/notes", "x"sv, "text/html"},
        {"/a.woff", "x"sv, "text/html"},
        {"/empty.png", ""sv, "text/html"},
    };
    for (const auto& c : cases) {
        const auto* p = reinterpret_cast<const std::uint8_t*>(c.content.data());
        EXPECT_EQ(mime_for(c.path, {p, c.content.size()}), c.mime) << c.path;
    }
}

// A table made by hand over streams of our choosing.
struct HandTable {
    // The entries view the strings and streams held here instead of owning them. Both vectors must
    // therefore be full before the first entry is made, because growing them could move what the
    // entries point to, and the object must outlive the use of its tables.
    std::vector<std::string> keys;
    std::vector<Bytes> streams;
    PerfectHash phf;
    std::vector<AssetEntry> entries;

    explicit HandTable(std::vector<std::pair<std::string, Bytes>> files) {
        for (auto& [k, s] : files) {
            keys.push_back(k);
            streams.push_back(std::move(s));
        }
        phf = generate_perfect_hash(keys);
        // Entries are laid out in slot order, as the look-up goes straight to the hashed slot;
        // slots gives for each slot the index of its key. The raw size is left unset and the tag
        // empty.
        for (std::size_t index : phf.slots) entries.push_back({keys[index], streams[index], std::nullopt, {}});
    }
    AssetTable table() const { return AssetTable({phf.key, phf.displacements, entries, {}, {}}); }
};

// The size goes in as the room in the buffer and comes back as the length of the stream, so the
// buffer is cut to it afterwards.
Bytes brotli(std::string_view text) {
    std::size_t size = BrotliEncoderMaxCompressedSize(text.size());
    Bytes out(size);
    BrotliEncoderCompress(11, 22, BROTLI_MODE_TEXT, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()),
                          &size, out.data());
    out.resize(size);
    return out;
}

// Covers four ways for a stream to be bad: no brotli at all, cut in the middle, followed by an
// extra byte, and empty.
TEST(TableResolver, AStreamThatDoesNotDecompressCountsAsAbsent) {
    const std::string page = "<!doctype html><title>Quorvel</title><div id=root></div>" + std::string(500, ' ');
    Bytes cut = brotli(std::string(4000, 'x') + "tail of a long file that gets cut short");
    // Half of a valid stream starts well and runs out, so the fault shows only when the decoder
    // asks for more input.
    cut.resize(cut.size() / 2);
    Bytes trailing = brotli("fine");
    // The stream itself is complete here; only the byte left over after its end makes it bad.
    trailing.push_back(0x42);
    const HandTable hand({{"/index.html", brotli(page)},
                          {"/broken.html", bytes("this is no brotli stream")},
                          {"/cut.html", cut},
                          {"/trailing.html", trailing},
                          {"/none.html", {}}});
    const AssetTable table = hand.table();
    for (const char* key : {"/broken.html", "/cut.html", "/trailing.html", "/none.html"}) {
        // The key is found while its content is not, so a null entry and a failed decode remain
        // two separate results.
        EXPECT_NE(table.find(key), nullptr) << key;
        EXPECT_FALSE(table.get(key)) << key;
    }
    const TableResolver resolver(table);
    // "/broken" reaches "/broken.html" as a candidate, cannot decode it and goes on to
    // "/index.html", so the client gets the page and not an error.
    for (const char* request : {"/broken", "/broken.html", "/cut", "/trailing", "/none"}) {
        const AssetResponse r = resolver.resolve(request);
        EXPECT_EQ(r.status, 200) << request;
        EXPECT_EQ(r.body, bytes(page)) << request;
    }
}

// Without "/index.html" the chain has no last resort, so an unknown route ends in a 404 with
// neither body nor tag.
TEST(TableResolver, NotFoundWithoutThePage) {
    const HandTable hand({{"/a.js", brotli("export {}")}});
    const TableResolver resolver(hand.table());
    EXPECT_EQ(resolver.resolve("/a.js").status, 200);
    const AssetResponse r = resolver.resolve("/home");
    EXPECT_EQ(r.status, 404);
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(r.etag, "");

    const TableResolver empty(AssetTable({}));
    EXPECT_EQ(empty.resolve("/").status, 404);
    // A table without entries has no slot to reduce a hash to, so the look-up has to answer null
    // before it computes one.
    EXPECT_EQ(AssetTable({}).find("/index.html"), nullptr);
}

TEST(PerfectHash, PlacesEveryKeyInItsOwnSlotForManySizes) {
    // The sizes lie around the group limit of five keys: 5 keys give 1 displacement pair, 6 give
    // 2, 43 give 9 and 200 give 40.
    for (std::size_t n : {1u, 2u, 5u, 6u, 43u, 200u}) {
        std::vector<std::string> keys;
        for (std::size_t i = 0; i < n; ++i) keys.push_back("/assets/chunk-" + std::to_string(i) + ".js");
        const PerfectHash phf = generate_perfect_hash(keys);
        ASSERT_EQ(phf.displacements.size(), (n + 4) / 5);
        std::set<std::size_t> seen(phf.slots.begin(), phf.slots.end());
        // The set drops repeats, so a size of n means that no key index was placed in two slots.
        ASSERT_EQ(seen.size(), n);
        for (std::size_t slot = 0; slot < n; ++slot) {
            EXPECT_EQ(slot_of(hash_key(phf.key, keys[phf.slots[slot]]), phf.displacements, n), slot);
        }
        // The search for a hash key must not depend on chance, or two builds of the same page
        // would differ.
        EXPECT_EQ(generate_perfect_hash(keys).key, phf.key) << "the same keys give the same table";
    }
    // Equal keys hash to the same slot under whatever hash key is tried, so no placement exists
    // and the generator must refuse them.
    EXPECT_THROW((void)generate_perfect_hash(std::vector<std::string>{"/a", "/b", "/a"}), std::invalid_argument);
    EXPECT_TRUE(generate_perfect_hash({}).displacements.empty());
}

}  // namespace
