#pragma once
// UTF-8 helpers for text that comes from other programs and for printed names.

#include <string>
#include <string_view>

namespace quorvel::text {

// Decodes bytes as UTF-8, each invalid sequence replaced by U+FFFD (one per maximal bad subpart).
std::string utf8_lossy(std::string_view bytes);

// Full Unicode upper-case mapping, independent of the locale ("ß" becomes "SS").
std::string to_upper(std::string_view utf8);

// Removes Unicode white space at both ends, or at the end only.
std::string trim(std::string_view utf8);
std::string trim_end(std::string_view utf8);

// The number of Unicode scalar values, and the first `count` of them.
std::size_t char_count(std::string_view utf8);
std::string first_chars(std::string_view utf8, std::size_t count);

}  // namespace quorvel::text
