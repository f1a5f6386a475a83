#pragma once
// UTF-8 for every caller: configuration values, scale replies, thermometer files, printer output
// and printed names. Well-formed means no overlong forms, no surrogates, nothing above U+10FFFF.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::text {

// Where a text stops being valid UTF-8: the byte index of the fault and the length of the broken
// sequence (0 when the text ends in the middle of a sequence).
struct Utf8Fault {
    std::size_t index = 0;
    std::size_t length = 0;
    bool operator==(const Utf8Fault&) const = default;
};

std::optional<Utf8Fault> find_utf8_fault(std::string_view text);
bool is_valid_utf8(std::string_view text);

// "invalid utf-8 sequence of 1 bytes from index 4" / "incomplete utf-8 byte sequence from index 4".
std::string describe(const Utf8Fault& fault);

// Decodes bytes as UTF-8, each invalid sequence replaced by U+FFFD (one per maximal bad subpart).
std::string utf8_lossy(std::string_view bytes);

// Removes Unicode white space (the White_Space property) at both ends, or at the end only.
std::string trim(std::string_view utf8);
std::string trim_end(std::string_view utf8);

// The number of Unicode scalar values (a bad sequence counts as one), and the first `count` of them.
std::size_t char_count(std::string_view utf8);
std::string first_chars(std::string_view utf8, std::size_t count);

}  // namespace quorvel::text
