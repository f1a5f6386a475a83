#pragma once
// Outside text placed in a log record or an error line, written so it stays on its line and cannot
// drive a terminal, whatever bytes it holds.

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::shell {

// `text` with every character that could end a line or steer a terminal written as an escape:
// "\n", "\r", "\t"; the other C0 controls, DEL, the C1 controls (U+0080 to U+009F, such as NEL and
// CSI) and the line and paragraph separators U+2028 and U+2029 as "\u001b", "\u0085", "\u2028";
// a byte that is not part of well-formed UTF-8 as "\x9b". Everything else is kept as it is.
std::string one_line(std::string_view text);

// The same, shortened to at most `max` bytes of whole characters and escapes, followed by "…" when
// it was cut.
std::string one_line(std::string_view text, std::size_t max);

}  // namespace quorvel::shell
