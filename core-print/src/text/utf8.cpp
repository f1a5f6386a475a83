/*
 * Repairs, upper-cases, trims, counts and cuts UTF-8 text by code point rather than by byte.
 * utf8_lossy makes arbitrary bytes valid, and to_upper applies it to its own input. The trimming,
 * counting and cutting functions step through the text with next_char and repair nothing, so they
 * expect text that is already valid.
 */
#include "utf8.hpp"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <vector>

namespace quorvel::text {

namespace {

// Unicode's White_Space property.
bool is_white_space(UChar32 c) { return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE); }

// Decodes one scalar at i (valid UTF-8 expected); returns it and advances i.
UChar32 next_char(std::string_view s, std::size_t& i) {
    UChar32 c = 0;
    auto index = static_cast<std::int32_t>(i);
    // Moves index past the whole sequence, so i ends at the start of the next character. The
    // caller must ensure i is below s.size().
    U8_NEXT(reinterpret_cast<const std::uint8_t*>(s.data()), index, static_cast<std::int32_t>(s.size()), c);
    i = static_cast<std::size_t>(index);
    return c;
}

}  // namespace

std::string utf8_lossy(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const auto length = static_cast<std::int32_t>(bytes.size());
    std::int32_t i = 0;
    while (i < length) {
        const std::int32_t start = i;
        UChar32 c = 0;
        // An ill-formed sequence gives a negative c but still advances i, so the loop ends. The
        // bytes 61 FF 62 come out as 61 EF BF BD 62.
        U8_NEXT(data, i, length, c);
        if (c < 0) out += "\xEF\xBF\xBD";
        else out.append(bytes.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
    return out;
}

std::string to_upper(std::string_view utf8) {
    const std::string valid = utf8_lossy(utf8);
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t wide_length = 0;
    u_strFromUTF8(nullptr, 0, &wide_length, valid.data(), static_cast<std::int32_t>(valid.size()), &status);
    // The extra unit leaves room for the terminator and keeps the buffer non-empty for empty text.
    std::vector<UChar> wide(static_cast<std::size_t>(wide_length) + 1);
    status = U_ZERO_ERROR;
    u_strFromUTF8(wide.data(), static_cast<std::int32_t>(wide.size()), &wide_length, valid.data(),
                  static_cast<std::int32_t>(valid.size()), &status);
    // Upper-casing may lengthen the text ("ß" gives "SS"): at most three units for one.
    std::vector<UChar> upper(static_cast<std::size_t>(wide_length) * 3 + 1);
    status = U_ZERO_ERROR;
    const std::int32_t upper_length = u_strToUpper(upper.data(), static_cast<std::int32_t>(upper.size()),
                                                   wide.data(), wide_length, "", &status);
    if (U_FAILURE(status)) return valid;
    std::string out(static_cast<std::size_t>(upper_length) * 3 + 1, '\0');
    std::int32_t out_length = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<std::int32_t>(out.size()), &out_length, upper.data(), upper_length, &status);
    if (U_FAILURE(status)) return valid;
    out.resize(static_cast<std::size_t>(out_length));
    return out;
}

// Scans forward and remembers where the last non-space character ended: "a b  " leaves end at 3.
// Text that is all white space leaves it at 0 and gives an empty string.
std::string trim_end(std::string_view utf8) {
    std::size_t end = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const UChar32 c = next_char(utf8, i);
        if (!is_white_space(c)) end = i;
    }
    return std::string(utf8.substr(0, end));
}

std::string trim(std::string_view utf8) {
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Decoding moves a trial index, so i stays on the first character to keep when the loop
        // breaks.
        std::size_t j = i;
        if (!is_white_space(next_char(utf8, j))) break;
        i = j;
    }
    return trim_end(utf8.substr(i));
}

// Counts code points, not bytes or visible characters: "é" as a single code point counts 1
// although it takes two bytes, while "e" plus a combining accent counts 2.
std::size_t char_count(std::string_view utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < utf8.size(); ++n) next_char(utf8, i);
    return n;
}

// The cut falls between code points, so one character of "é1" returns both bytes of "é". A count
// beyond the length returns the whole text.
std::string first_chars(std::string_view utf8, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < utf8.size(); ++n) next_char(utf8, i);
    return std::string(utf8.substr(0, i));
}

}  // namespace quorvel::text
