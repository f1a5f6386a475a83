#pragma once
// Outside text placed in a log record or an error line, written so it stays on its line and cannot
// drive a terminal, whatever bytes it holds.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::shell {

// `text` with every character that could end a line or steer a terminal written as an escape:
// "\n", "\r", "\t"; the other C0 controls, DEL, the C1 controls (U+0080 to U+009F, such as NEL and
// CSI), the line and paragraph separators U+2028 and U+2029 and the bidirectional controls (U+061C,
// U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069, which would reorder the rest of the line) as
// "\u001b", "\u0085", "\u2028", "\u202e"; a byte that is not part of well-formed UTF-8 as "\x9b".
// Everything else is kept as it is.
std::string one_line(std::string_view text);

// The same, shortened to at most `max` bytes of whole characters and escapes, followed by "…" when
// it was cut.
std::string one_line(std::string_view text, std::size_t max);

// An address from a page or frame, as log records and console lines show it: one line, at most
// kMaxAddressBytes (then "…"), however long the address it was given.
inline constexpr std::size_t kMaxAddressBytes = 256;
std::string one_line_address(std::string_view uri);

// A name from a page (a command's, a window's), as log records show it: one line, at most
// kMaxNameBytes (then "…").
inline constexpr std::size_t kMaxNameBytes = 256;
std::string one_line_name(std::string_view name);

}  // namespace quorvel::shell
