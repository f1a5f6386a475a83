#pragma once
// One printer as the page and the native side exchange it.

#include "quorvel/shell/json.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

struct Printer {
    std::string id;
    std::string name;                       // the printer's own name: the share part of its path
    std::optional<std::string> share_name;  // listed and shown, never used to reach the printer
    bool is_shared = false;
    bool is_network = false;
    std::string address;  // the host of the printer, without leading backslashes

    bool operator==(const Printer&) const = default;
};

// All six keys in order, `shareName` null when there is none.
nlohmann::ordered_json to_json(const Printer& printer);

// Reads the `printer` argument; throws shell::DecodeError with the reader's reason.
Printer decode_printer_argument(const shell::Json& value);

// Reads one JSON text (a line of the printer query); the reason ends with its line and column.
Printer read_printer_text(std::string_view text);

}  // namespace quorvel
