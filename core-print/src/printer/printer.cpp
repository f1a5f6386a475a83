#include "printer.hpp"

#include "quorvel/shell/json_reader.hpp"

namespace quorvel {

nlohmann::ordered_json to_json(const Printer& p) {
    nlohmann::ordered_json out;
    out["id"] = p.id;
    out["name"] = p.name;
    out["shareName"] = p.share_name ? nlohmann::ordered_json(*p.share_name) : nlohmann::ordered_json(nullptr);
    out["isShared"] = p.is_shared;
    out["isNetwork"] = p.is_network;
    out["address"] = p.address;
    return out;
}

Printer decode_printer_argument(const nlohmann::json& value) {
    if (!value.is_object()) shell::throw_invalid_type(value, "struct Printer");
    Printer p;
    p.id = shell::read_string(value.at("id"));
    p.name = shell::read_string(value.at("name"));
    return p;
}

}  // namespace quorvel
