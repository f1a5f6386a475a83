#pragma once
// Upper-casing for printed names.

#include <string>
#include <string_view>

namespace quorvel::text {

// Full Unicode upper-case mapping, independent of the locale ("ß" becomes "SS"); invalid bytes
// become U+FFFD first.
std::string to_upper(std::string_view utf8);

}  // namespace quorvel::text
