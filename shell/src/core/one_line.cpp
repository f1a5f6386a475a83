#include "quorvel/shell/one_line.hpp"

#include <algorithm>
#include <cstdio>

namespace quorvel::shell {

namespace {

unsigned char byte_at(std::string_view text, std::size_t i) { return static_cast<unsigned char>(text[i]); }

bool continues(std::string_view text, std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return i < text.size() && byte_at(text, i) >= low && byte_at(text, i) <= high;
}

// The length of the well-formed UTF-8 sequence at `i` (no overlong forms, surrogates or code points
// above U+10FFFF), 0 when the byte there starts none.
std::size_t sequence_length(std::string_view text, std::size_t i) {
    const unsigned char lead = byte_at(text, i);
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return continues(text, i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continues(text, i + 1, low, high) && continues(text, i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continues(text, i + 1, low, high) && continues(text, i + 2) && continues(text, i + 3) ? 4 : 0;
    }
    return 0;
}

char32_t code_point(std::string_view text, std::size_t i, std::size_t length) {
    if (length == 1) return byte_at(text, i);
    char32_t c = byte_at(text, i) & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte_at(text, i + k) & 0x3F);
    return c;
}

bool breaks_line(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// The bidirectional marks, embeddings, overrides and isolates, which reorder the text after them on
// screen, so the line would read otherwise than it was written.
bool reorders_line(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string one_line(std::string_view text, std::size_t max) {
    std::string out;
    out.reserve(std::min(text.size(), max));
    char code[sizeof "\\uffff"];  // the longest escape written below
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequence_length(text, i);
        std::string_view piece;
        if (length == 0) {
            std::snprintf(code, sizeof code, "\\x%02x", byte_at(text, i));
            piece = code;
        } else if (const char32_t c = code_point(text, i, length); c == '\n') {
            piece = "\\n";
        } else if (c == '\r') {
            piece = "\\r";
        } else if (c == '\t') {
            piece = "\\t";
        } else if (breaks_line(c) || reorders_line(c)) {
            // Only code points of the Basic Multilingual Plane are escaped, so four hex digits hold
            // every one written here.
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(static_cast<char16_t>(c)));
            piece = code;
        } else {
            piece = text.substr(i, length);
        }
        if (out.size() + piece.size() > max) return out + "…";
        out.append(piece);
        i += length == 0 ? 1 : length;
    }
    return out;
}

std::string one_line(std::string_view text) { return one_line(text, std::string::npos); }

std::string one_line_address(std::string_view uri) { return one_line(uri, kMaxAddressBytes); }

std::string one_line_name(std::string_view name) { return one_line(name, kMaxNameBytes); }

}  // namespace quorvel::shell
