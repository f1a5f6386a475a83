#pragma once
// A positioned reader of one JSON text: the reader's own syntax texts ("expected `,` or `}`",
// "EOF while parsing an object") and every error placed as " at line <l> column <c>".

#include "quorvel/shell/json_reader.hpp"

#include "quorvel/shell/json.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::json_text {

class TextReader {
public:
    explicit TextReader(std::string_view text) : text_(text) {}

    // Skips blanks, tabs, line feeds and carriage returns; the next byte, or none at the end.
    std::optional<char> peek_after_blanks();
    void eat() { ++index_; }

    // Reads one whole value (for skipping and for scalar fields).
    shell::Json read_value();
    std::string read_string();  // the next byte must be the opening quote

    // Fails at the last byte consumed (errors met after reading something).
    [[noreturn]] void fail_here(const std::string& reason) const;
    // Fails at the byte looked at but not consumed.
    [[noreturn]] void fail_at_peek(const std::string& reason) const;

private:
    shell::Json read_value(int depth);
    shell::Json read_number();
    void read_ident(std::string_view rest);
    std::optional<char> next();
    [[noreturn]] void fail_at(std::size_t index, const std::string& reason) const;

    std::string_view text_;
    std::size_t index_ = 0;
};

}  // namespace quorvel::json_text
