#pragma once
// Outside text (feed values, addresses, transfer errors) placed in an update error, so the error
// stays one line of reasonable length whatever the feed holds.

#include "quorvel/shell/one_line.hpp"

#include <string>
#include <string_view>

namespace quorvel::shell {

// `text` in double quotes, made one line and shortened to `max` bytes (whole characters and escapes)
// with "…".
std::string shown(std::string_view text, std::size_t max = 80);

}  // namespace quorvel::shell
