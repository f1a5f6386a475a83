#pragma once
// Outside text (feed values, addresses, transfer errors) placed in an update error, so the error
// stays one line of reasonable length whatever the feed holds.

#include <string>
#include <string_view>

namespace quorvel::shell {

// Control characters written as escapes (\n, \r, \t, \x1b): the text can no longer break a line.
std::string one_line(std::string_view text);

// `text` in double quotes, made one line and shortened to `max` bytes (whole characters) with "…".
std::string shown(std::string_view text, std::size_t max = 80);

}  // namespace quorvel::shell
