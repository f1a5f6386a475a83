/*
 * Turns JSON text into values by recursive descent. Every step works on the same text view and one
 * index that moves forward and is never set back, so each routine must consume exactly its own
 * part and leave the byte after it for its caller. Containers call back into the value reader with
 * a depth one higher, while strings, numbers and the three literal words are read by helpers. An
 * error throws at once with its line and column, so no partial value is returned. Which failing
 * routine is called depends on whether the offending byte was already consumed or only looked at.
 */
#include "json_text.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace quorvel::json_text {

namespace {

// The outermost container is read at depth 0 and the test is on depth + 1, so 128 nested
// containers are accepted and the 129th is refused. The bound keeps a deeply nested text from
// using up the call stack.
constexpr int kDepthLimit = 128;

bool is_blank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Appends one code point as one to four bytes, the lead byte carrying the top bits and each
// following byte six more. U+00E9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29). The caller joins
// surrogate pairs first, so no half of a pair arrives here.
void append_utf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::optional<char> TextReader::peek_after_blanks() {
    while (index_ < text_.size() && is_blank(text_[index_])) ++index_;
    // No byte at the end is an ordinary result, not an error: the caller knows which construct was
    // left open and words the failure accordingly.
    if (index_ == text_.size()) return std::nullopt;
    return text_[index_];
}

std::optional<char> TextReader::next() {
    // The index stays put at the end, so a failure raised afterwards is placed at the end of the
    // text and not beyond it.
    if (index_ == text_.size()) return std::nullopt;
    return text_[index_++];
}

void TextReader::fail_at(std::size_t index, const std::string& reason) const {
    const auto before = text_.substr(0, index);
    const auto last_break = before.rfind('\n');
    const std::size_t line_start = last_break == std::string_view::npos ? 0 : last_break + 1;
    std::size_t line = 1;
    for (std::size_t i = 0; i < line_start; ++i)
        if (text_[i] == '\n') ++line;
    throw shell::DecodeError(reason + " at line " + std::to_string(line) + " column " +
                             std::to_string(index - line_start));
}

void TextReader::fail_here(const std::string& reason) const { fail_at(index_, reason); }

// Adds one because the byte looked at is not yet counted in the index; at the end of the text
// there is no such byte, hence the cap.
void TextReader::fail_at_peek(const std::string& reason) const { fail_at(std::min(index_ + 1, text_.size()), reason); }

shell::Json TextReader::read_value() { return read_value(0); }

shell::Json TextReader::read_value(int depth) {
    const auto c = peek_after_blanks();
    if (!c) fail_at_peek("EOF while parsing a value");
    switch (*c) {
        case 'n':
            // The first letter has already decided the literal, so it is consumed here and only
            // the remaining letters are compared.
            eat();
            read_ident("ull");
            return nullptr;
        case 't':
            eat();
            read_ident("rue");
            return true;
        case 'f':
            eat();
            read_ident("alse");
            return false;
        case '"':
            return read_string();
        case '[': {
            // Tested before the bracket is consumed, so the error points at the bracket that goes
            // too deep.
            if (depth + 1 > kDepthLimit) fail_at_peek("recursion limit exceeded");
            eat();
            shell::Json out = shell::Json::array();
            auto p = peek_after_blanks();
            // An empty optional never equals a character, so the end of the text falls through to
            // the check below.
            if (p == ']') {
                eat();
                return out;
            }
            if (!p) fail_at_peek("EOF while parsing a list");
            for (;;) {
                out.push_back(read_value(depth + 1));
                p = peek_after_blanks();
                if (p == ']') {
                    eat();
                    return out;
                }
                if (!p) fail_at_peek("EOF while parsing a list");
                if (*p != ',') fail_at_peek("expected `,` or `]`");
                eat();
                // Without this look ahead, "[1,]" would be reported by the nested call as a
                // missing value. The end of the text after a comma is left to that call, which has
                // the right wording for it.
                if (peek_after_blanks() == ']') fail_at_peek("trailing comma");
            }
        }
        case '{': {
            if (depth + 1 > kDepthLimit) fail_at_peek("recursion limit exceeded");
            eat();
            shell::Json out = shell::Json::object();
            auto p = peek_after_blanks();
            if (p == '}') {
                eat();
                return out;
            }
            if (!p) fail_at_peek("EOF while parsing an object");
            // On each pass p holds the first non-blank byte after the opening brace or after a
            // comma. The empty object has already returned, so a closing brace seen at the top of
            // the loop can only follow a comma.
            for (;;) {
                if (!p) fail_at_peek("EOF while parsing a value");
                if (*p == '}') fail_at_peek("trailing comma");
                if (*p != '"') fail_at_peek("key must be a string");
                std::string key = read_string();
                p = peek_after_blanks();
                if (!p) fail_at_peek("EOF while parsing an object");
                if (*p != ':') fail_at_peek("expected `:`");
                eat();
                // A key given twice keeps its last value here; refusing duplicates is up to
                // callers that know their fields.
                out[key] = read_value(depth + 1);
                p = peek_after_blanks();
                if (p == '}') {
                    eat();
                    return out;
                }
                if (!p) fail_at_peek("EOF while parsing an object");
                if (*p != ',') fail_at_peek("expected `,` or `}`");
                eat();
                p = peek_after_blanks();
            }
        }
        default:
            if (*c == '-' || is_digit(*c)) return read_number();
            fail_at_peek("expected value");
    }
}

// Each byte is consumed before it is compared, so a mismatch is placed on the wrong letter itself.
// What follows the word is not examined; the caller meets it as its next byte.
void TextReader::read_ident(std::string_view rest) {
    for (char want : rest) {
        const auto c = next();
        if (!c) fail_here("EOF while parsing a value");
        if (*c != want) fail_here("expected ident");
    }
}

// Walks the JSON number grammar by hand to find where the number ends, then converts the bytes
// passed over. Whole numbers stay exact while they fit 64 bits; fractions, exponents and larger
// whole numbers become doubles.
shell::Json TextReader::read_number() {
    const std::size_t start = index_;
    bool integral = true;
    if (text_[index_] == '-') eat();
    const auto first = next();
    if (!first || !is_digit(*first)) fail_here("invalid number");
    if (*first == '0') {
        // A leading zero must stand alone: "0.5" passes, "01" fails at the 1.
        if (index_ < text_.size() && is_digit(text_[index_])) fail_at_peek("invalid number");
    } else {
        while (index_ < text_.size() && is_digit(text_[index_])) eat();
    }
    if (index_ < text_.size() && text_[index_] == '.') {
        integral = false;
        eat();
        if (index_ == text_.size()) fail_at_peek("EOF while parsing a value");
        if (!is_digit(text_[index_])) fail_at_peek("invalid number");
        while (index_ < text_.size() && is_digit(text_[index_])) eat();
    }
    if (index_ < text_.size() && (text_[index_] == 'e' || text_[index_] == 'E')) {
        integral = false;
        eat();
        if (index_ < text_.size() && (text_[index_] == '+' || text_[index_] == '-')) eat();
        const auto d = next();
        if (!d || !is_digit(*d)) fail_here("invalid number");
        while (index_ < text_.size() && is_digit(text_[index_])) eat();
    }
    // The copy supplies the terminating zero that strtod needs; the view may run on into the rest
    // of the document.
    const std::string digits(text_.substr(start, index_ - start));
    if (integral) {
        if (digits[0] == '-') {
            std::int64_t v = 0;
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
            if (r.ec == std::errc()) return v;
        } else {
            // 18446744073709551615 still fits here; one more overflows, from_chars reports it, and
            // control falls through to the double.
            std::uint64_t v = 0;
            const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
            if (r.ec == std::errc()) return v;
        }
    }
    errno = 0;
    const double v = std::strtod(digits.c_str(), nullptr);
    // An exponent that is too large, as in 1e999, makes strtod return infinity, which JSON cannot
    // express.
    if (!std::isfinite(v)) fail_here("number out of range");
    return v;
}

std::string TextReader::read_string() {
    eat();  // the opening quote
    std::string out;
    // Reads exactly four hexadecimal digits, the most significant first, in either case: "00e9"
    // gives 0xE9.
    auto hex4 = [this]() -> std::uint32_t {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const auto c = next();
            if (!c) fail_here("EOF while parsing a string");
            v <<= 4;
            if (is_digit(*c))
                v |= static_cast<std::uint32_t>(*c - '0');
            else if (*c >= 'a' && *c <= 'f')
                v |= static_cast<std::uint32_t>(*c - 'a' + 10);
            else if (*c >= 'A' && *c <= 'F')
                v |= static_cast<std::uint32_t>(*c - 'A' + 10);
            else
                fail_here("invalid escape");
        }
        return v;
    };
    for (;;) {
        const auto c = next();
        if (!c) fail_here("EOF while parsing a string");
        // Plain char may be signed; without the cast, the bytes of accented letters would be
        // negative and be refused as control characters.
        const auto byte = static_cast<unsigned char>(*c);
        if (*c == '"') return out;
        if (byte < 0x20) fail_here("control character (\\u0000-\\u001F) found while parsing a string");
        if (*c != '\\') {
            out += *c;
            continue;
        }
        const auto e = next();
        if (!e) fail_here("EOF while parsing a string");
        switch (*e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::uint32_t cp = hex4();
                // A low surrogate is valid only as the second half of a pair, and that half is
                // consumed below.
                if (cp >= 0xDC00 && cp <= 0xDFFF) fail_here("invalid unicode code point");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (next() != '\\' || next() != 'u') fail_here("lone leading surrogate in hex escape");
                    const std::uint32_t low = hex4();
                    if (low < 0xDC00 || low > 0xDFFF) fail_here("lone leading surrogate in hex escape");
                    // Each half carries ten bits above 0x10000: D83D and DE00 give 0x10000 + (0x3D
                    // << 10) + 0x200 = 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                append_utf8(out, cp);
                break;
            }
            default:
                fail_here("invalid escape");
        }
    }
}

}  // namespace quorvel::json_text
