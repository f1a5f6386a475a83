#pragma once
// The JSON reader's rules for command arguments and records: strict types, and the reader's own
// reason texts ("invalid type: string \"560\", expected an unsigned 32-bit number").

#include "quorvel/shell/json.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel::shell {

// A value that does not have the form the reader wanted; what() is the reason text.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kWantString = "a string";
inline constexpr const char* kWantBoolean = "a boolean";
inline constexpr const char* kWantU32 = "an unsigned 32-bit number";

// "null", "boolean `true`", "integer `-1`", "floating point `560.5`", "string \"x\"", "map", "sequence".
std::string describe_found(const Json& value);

[[noreturn]] void throw_invalid_type(const Json& found, const std::string& wanted);

std::string read_string(const Json& value);
bool read_bool(const Json& value);
std::uint32_t read_u32(const Json& value);

// Deeper nesting than any page message or configuration needs; the JSON library copies and
// compares values recursively, so a deeper text could exhaust the stack.
inline constexpr std::size_t kMaxJsonDepth = 256;

// Throws DecodeError "parse error at line <l>, column <c>: JSON nested deeper than 256 levels" when
// `text` opens more arrays and objects at once than `max_depth`. Strings are skipped; the text
// need not be valid JSON (the parser judges that).
void check_json_depth(std::string_view text, std::size_t max_depth = kMaxJsonDepth);

// A 32-bit float as the shortest decimal that reads back as the same float (12.3f as 12.3).
Json json_from_f32(float value);

}  // namespace quorvel::shell
