#pragma once
// The patient data printed on a wristband.

#include "quorvel/shell/json.hpp"

#include <optional>
#include <string>

namespace quorvel {

struct WristBandParams {
    std::string name;
    std::string eye;
    std::string surgery_type_name;
    std::optional<std::string> surgery_type_obs_label;
    std::optional<std::string> surgery_type_obs_value;
    std::string birth;
    std::optional<std::string> observation;
    std::string qr_code;

    bool operator==(const WristBandParams&) const = default;
};

// Reads the `params` argument; throws shell::DecodeError with the reader's reason.
WristBandParams decode_wristband_params_argument(const shell::Json& value);

}  // namespace quorvel
