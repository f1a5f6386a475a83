/*
 * Reads plain values out of parsed JSON and reports a wrong type or range as a DecodeError that
 * names both the value found and the type wanted. Each reader tests the type first and hands a
 * mismatch to throw_invalid_type, which words it through describe_found. check_json_depth works on
 * raw text and belongs ahead of the parser, as page_console_line uses it.
 */
#include "quorvel/shell/json_reader.hpp"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace quorvel::shell {

std::string describe_found(const Json& value) {
    // A message about a bad value must not fail itself on a text that is not UTF-8.
    const auto shown = [&] { return value.dump(-1, ' ', false, Json::error_handler_t::replace); };
    using T = Json::value_t;
    switch (value.type()) {
        case T::null:
            return "null";
        case T::boolean:
            return std::string("boolean `") + (value.get<bool>() ? "true" : "false") + "`";
        case T::number_integer:
        case T::number_unsigned:
            return "integer `" + shown() + "`";
        case T::number_float:
            return "floating point `" + shown() + "`";
        case T::string:
            return "string " + shown();
        case T::object:
            return "map";
        case T::array:
            return "sequence";
        default:
            return "bytes";
    }
}

void throw_invalid_type(const Json& found, const std::string& wanted) {
    throw DecodeError("invalid type: " + describe_found(found) + ", expected " + wanted);
}

std::string read_string(const Json& value) {
    if (!value.is_string()) throw_invalid_type(value, kWantString);
    return value.get<std::string>();
}

bool read_bool(const Json& value) {
    if (!value.is_boolean()) throw_invalid_type(value, kWantBoolean);
    return value.get<bool>();
}

std::uint32_t read_u32(const Json& value) {
    constexpr auto max = std::numeric_limits<std::uint32_t>::max();
    // The JSON library stores integers as signed or unsigned. A parsed 7 arrives here, while -1,
    // or a 7 set from a signed int, takes the branch below, where the negative one is refused.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > max) throw DecodeError("invalid value: " + describe_found(value) + ", expected " + kWantU32);
        return static_cast<std::uint32_t>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < 0 || static_cast<std::uint64_t>(v) > max)
            throw DecodeError("invalid value: " + describe_found(value) + ", expected " + kWantU32);
        return static_cast<std::uint32_t>(v);
    }
    throw_invalid_type(value, kWantU32);
}

// Counts open brackets outside strings without building anything, so deep input is refused before
// a parser makes a tree of it. Syntax is not checked: "]" also closes "{", and surplus closers
// leave the depth at 0. With a limit of 2, "[[[" throws at column 3.
void check_json_depth(std::string_view text, std::size_t max_depth) {
    std::size_t depth = 0, line = 1, column = 0;
    bool in_string = false, escaped = false;
    for (const char c : text) {
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        }
        if (in_string) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > max_depth)
                throw DecodeError("parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                                  ": JSON nested deeper than " + std::to_string(max_depth) + " levels");
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

// to_chars writes the shortest digits that identify the float, and these are read back as a
// double. So 0.1f becomes 0.1; a direct widening would show as 0.10000000149011612.
Json json_from_f32(float value) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return Json(std::strtod(std::string(buf, res.ptr).c_str(), nullptr));
}

}  // namespace quorvel::shell
