#pragma once
// Decoding of a command's named arguments, one after the other, with the bridge's texts.

#include "quorvel/shell/invocation.hpp"
#include "quorvel/shell/json_reader.hpp"

#include "quorvel/shell/json.hpp"

#include <optional>
#include <stdexcept>
#include <string>

namespace quorvel {

// The invalid-arguments text, ready for the page.
class ArgumentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandArgs {
public:
    CommandArgs(std::string command, const shell::Payload& payload);

    // `read` turns the JSON value into the argument (throws shell::DecodeError with the reason).
    template <class Read>
    auto required(const std::string& key, Read read) const -> decltype(read(std::declval<const shell::Json&>())) {
        const shell::Json& value = lookup(key, true);
        try {
            return read(value);
        } catch (const shell::DecodeError& e) {
            fail(key, e.what());
        }
    }

    template <class Read>
    auto optional(const std::string& key, Read read) const
        -> std::optional<decltype(read(std::declval<const shell::Json&>()))> {
        const shell::Json& value = lookup(key, false);
        if (value.is_null()) return std::nullopt;
        try {
            return read(value);
        } catch (const shell::DecodeError& e) {
            fail(key, e.what());
        }
    }

private:
    const shell::Json& lookup(const std::string& key, bool required) const;
    [[noreturn]] void fail(const std::string& key, const std::string& reason) const;

    std::string command_;
    const shell::Payload& payload_;
};

}  // namespace quorvel
