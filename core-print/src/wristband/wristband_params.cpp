/*
 * Turns the page's JSON argument into wristband parameters: a table of field names and types
 * drives the record reader, and the values it returns are then taken out by position.
 */
#include "quorvel/core-print/wristband/wristband_params.hpp"

#include "json/record_reader.hpp"

#include <array>

namespace quorvel {

namespace {

using json_record::FieldType;

// The row order must match the indexes in decode_wristband_params_argument: birth is the sixth row
// and is read there as f[5]. Moving or inserting a row means renumbering that call.
constexpr std::array<json_record::FieldSpec, 8> kFields{{
    {"name", FieldType::text},
    {"eye", FieldType::text},
    {"surgeryTypeName", FieldType::text},
    {"surgeryTypeObsLabel", FieldType::optional_text},
    {"surgeryTypeObsValue", FieldType::optional_text},
    {"birth", FieldType::text},
    {"observation", FieldType::optional_text},
    {"qrCode", FieldType::text},
}};
constexpr json_record::RecordShape kShape{"WristBandParams", kFields};

}  // namespace

WristBandParams decode_wristband_params_argument(const shell::Json& value) {
    auto f = json_record::read_record(kShape, value);
    using json_record::take_optional_text;
    using json_record::take_text;
    return WristBandParams{take_text(f[0]),          take_text(f[1]),          take_text(f[2]),
                           take_optional_text(f[3]), take_optional_text(f[4]), take_text(f[5]),
                           take_optional_text(f[6]), take_text(f[7])};
}

}  // namespace quorvel
