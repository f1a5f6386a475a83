#pragma once
// The ZPL program of a patient wristband: the fixed template filled with the patient's data.

#include "quorvel/core-print/wristband/wristband_params.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

extern const std::string_view WRISTBAND_TEMPLATE;

// Trimmed and upper-cased; over 24 characters cut to 21 (trailing white space removed) and "...".
std::string format_patient_name(std::string_view name);

// "^FO30,1150^A0R,25,25^FDOBS.: <OBSERVATION>^FS", or empty when there is nothing to say.
std::string observation_line(const std::optional<std::string>& observation);

// "^FO40,610^A0R,25,25^FD<LABEL>: <VALUE>^FS" when both are present and not empty, else empty.
std::string surgery_type_obs_line(const std::optional<std::string>& label, const std::optional<std::string>& value);

// The value as field data: upper-cased, every caret and tilde turned into a blank.
std::string fill_wristband_placeholder(std::string_view placeholder, std::string_view value);

// The whole program; the template's line ends stay, and the label selects UTF-8 (^CI28) so that
// accented names print as written.
std::string build_wristband_zpl(const WristBandParams& params);

}  // namespace quorvel
