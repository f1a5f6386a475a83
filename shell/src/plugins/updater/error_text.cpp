/*
 * Quotes after shortening, so the closing quote is never cut.
 */
#include "error_text.hpp"

namespace quorvel::shell {

std::string shown(std::string_view text, std::size_t max) { return "\"" + one_line(text, max) + "\""; }

}  // namespace quorvel::shell
