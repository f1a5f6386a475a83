#include "wristband_params.hpp"

#include "quorvel/shell/json_reader.hpp"

namespace quorvel {

WristBandParams decode_wristband_params_argument(const nlohmann::json& value) {
    if (!value.is_object()) shell::throw_invalid_type(value, "struct WristBandParams");
    WristBandParams w;
    w.name = shell::read_string(value.at("name"));
    return w;
}

}  // namespace quorvel
