/*
 * Converts a Printer to and from its JSON record. The two readers, one for a parsed value and one
 * for raw text, check their input against the same shape table and then build the struct from the
 * resulting values by position.
 */
#include "quorvel/core-print/printer/printer.hpp"

#include "json/record_reader.hpp"

#include <array>

namespace quorvel {

namespace {

using json_record::FieldType;

// The row order is tied to from_fields, which picks values by index: shareName is f[2], address is
// f[5]. Swapping the two boolean rows alone would still compile and exchange their meanings.
constexpr std::array<json_record::FieldSpec, 6> kFields{{
    {"id", FieldType::text},
    {"name", FieldType::text},
    {"shareName", FieldType::optional_text},
    {"isShared", FieldType::boolean},
    {"isNetwork", FieldType::boolean},
    {"address", FieldType::text},
}};
constexpr json_record::RecordShape kShape{"Printer", kFields};

Printer from_fields(std::vector<json_record::FieldValue> f) {
    return Printer{json_record::take_text(f[0]), json_record::take_text(f[1]), json_record::take_optional_text(f[2]),
                   json_record::take_bool(f[3]), json_record::take_bool(f[4]), json_record::take_text(f[5])};
}

}  // namespace

nlohmann::ordered_json to_json(const Printer& p) {
    nlohmann::ordered_json out;
    out["id"] = p.id;
    out["name"] = p.name;
    // An absent share name is written as an explicit null, so the key is always present.
    out["shareName"] = p.share_name ? nlohmann::ordered_json(*p.share_name) : nlohmann::ordered_json(nullptr);
    out["isShared"] = p.is_shared;
    out["isNetwork"] = p.is_network;
    out["address"] = p.address;
    return out;
}

Printer decode_printer_argument(const shell::Json& value) {
    return from_fields(json_record::read_record(kShape, value));
}

Printer read_printer_text(std::string_view text) { return from_fields(json_record::read_record_text(kShape, text)); }

}  // namespace quorvel
