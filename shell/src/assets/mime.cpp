/*
 * Picks a MIME type from a file's leading bytes and, where those do not settle it, from the
 * extension in its path. mime_for joins the two steps, and since the extension step falls back to
 * text/html, it has an answer for every input.
 */
#include "quorvel/shell/assets/mime.hpp"

#include <array>
#include <cstring>

namespace quorvel::shell::assets {

namespace {

// The size test comes first so that memcmp stays inside the content; a file too short for the
// magic simply does not match.
bool starts_with(std::span<const std::uint8_t> content, std::string_view magic, std::size_t at = 0) {
    return content.size() >= at + magic.size() && std::memcmp(content.data() + at, magic.data(), magic.size()) == 0;
}

// The magic must stand exactly offset bytes into the file. Values are written as sv literals
// because several contain zero bytes, at which a conversion from a plain C string would stop.
struct Signature {
    std::string_view magic;
    std::size_t offset;
    std::string_view mime;
};

using namespace std::string_view_literals;

// Ordered: the first match wins.
constexpr std::array kSignatures{
    Signature{"\x89PNG\r\n\x1a\n"sv, 0, "image/png"sv},
    Signature{"\xff\xd8\xff"sv, 0, "image/jpeg"sv},
    Signature{"GIF87a"sv, 0, "image/gif"sv},
    Signature{"GIF89a"sv, 0, "image/gif"sv},
    Signature{"WEBP"sv, 8, "image/webp"sv},
    Signature{"BM"sv, 0, "image/bmp"sv},
    Signature{"\x00\x00\x01\x00"sv, 0, "image/vnd.microsoft.icon"sv},
    Signature{"II*\x00"sv, 0, "image/tiff"sv},
    Signature{"MM\x00*"sv, 0, "image/tiff"sv},
    Signature{"ftypavif"sv, 4, "image/avif"sv},
    Signature{"ID3"sv, 0, "audio/mpeg"sv},
    Signature{"\xff\xfb"sv, 0, "audio/mpeg"sv},
    Signature{"\xff\xf3"sv, 0, "audio/mpeg"sv},
    Signature{"\xff\xf2"sv, 0, "audio/mpeg"sv},
    Signature{"OggS"sv, 0, "audio/ogg"sv},
    Signature{"fLaC"sv, 0, "audio/x-flac"sv},
    Signature{"WAVE"sv, 8, "audio/x-wav"sv},
    Signature{"ftyp"sv, 4, "video/mp4"sv},
    Signature{"\x1a\x45\xdf\xa3"sv, 0, "video/webm"sv},
    Signature{"%PDF"sv, 0, "application/pdf"sv},
    Signature{"PK\x03\x04"sv, 0, "application/zip"sv},
    Signature{"\x1f\x8b"sv, 0, "application/gzip"sv},
    Signature{"\x00\x61\x73\x6d"sv, 0, "application/wasm"sv},
    Signature{"wOFF"sv, 0, "application/font-woff"sv},
    Signature{"wOF2"sv, 0, "application/font-woff"sv},
    Signature{"\x00\x01\x00\x00\x00"sv, 0, "application/font-sfnt"sv},
    Signature{"OTTO"sv, 0, "application/font-sfnt"sv},
    Signature{"\xef\xbb\xbf"sv, 0, "text/plain"sv},
    Signature{"\xff\xfe"sv, 0, "text/plain"sv},
    Signature{"\xfe\xff"sv, 0, "text/plain"sv},
};

struct Extension {
    std::string_view ext;
    std::string_view mime;
};

// Compared exactly and in lower case, without the dot.
constexpr std::array kExtensions{
    Extension{"html", "text/html"},
    Extension{"js", "text/javascript"},
    Extension{"mjs", "text/javascript"},
    Extension{"css", "text/css"},
    Extension{"json", "application/json"},
    Extension{"svg", "image/svg+xml"},
    Extension{"ico", "image/vnd.microsoft.icon"},
    Extension{"txt", "text/plain"},
    Extension{"csv", "text/csv"},
    Extension{"bin", "application/octet-stream"},
};

}  // namespace

std::optional<std::string_view> sniff_mime(std::span<const std::uint8_t> content) {
    for (const auto& s : kSignatures) {
        // The RIFF containers carry their kind at offset 8.
        if (s.offset == 8 && !starts_with(content, "RIFF")) continue;
        // Order settles overlaps: "ftypavif" is listed before the shorter "ftyp" at the same
        // offset, otherwise an AVIF image would be reported as video/mp4.
        if (starts_with(content, s.magic, s.offset)) return s.mime;
    }
    return std::nullopt;
}

std::string_view mime_from_extension(std::string_view path) {
    // Searches the whole path, not just its last segment: "/lib/app.min.js" gives "js", while
    // "/v1.2/page" gives "2/page", which matches no entry and ends as text/html.
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos) return "text/html";
    const std::string_view ext = path.substr(dot + 1);
    for (const auto& e : kExtensions) {
        if (e.ext == ext) return e.mime;
    }
    return "text/html";
}

std::string_view mime_for(std::string_view path, std::span<const std::uint8_t> content) {
    if (!path.ends_with(".svg")) {
        // In the table, text/plain comes only from a byte order mark, which does not tell what
        // sort of text follows. The extension decides then, so a style sheet that begins with such
        // a mark is still text/css.
        if (auto sniffed = sniff_mime(content); sniffed && *sniffed != "text/plain") return *sniffed;
    }
    return mime_from_extension(path);
}

}  // namespace quorvel::shell::assets
