#pragma once
// One printer as the page and the native side exchange it.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace quorvel {

struct Printer {
    std::string id;
    std::string name;
    std::optional<std::string> share_name;
    bool is_shared = false;
    bool is_network = false;
    std::string address;
};

nlohmann::ordered_json to_json(const Printer& printer);

// Reads the `printer` argument; throws shell::DecodeError with the reader's reason.
Printer decode_printer_argument(const nlohmann::json& value);

}  // namespace quorvel
