#pragma once
// The scale's request and reply protocol and the weighing and taring commands.

#include "scale_environment.hpp"
#include "serial_port.hpp"

#include <optional>
#include <string_view>

namespace quorvel {

inline constexpr const char* kWeightRequestHex = "43430000";
inline constexpr const char* kTareRequestHex = "45420000";
inline constexpr std::size_t kReplyBufferSize = 100;

// The weight in a reply that starts with "S": the run from the first to the last digit, point or
// minus sign, read as a 32-bit float. Absent when the reply carries no readable weight.
std::optional<float> parse_weight_reply(std::string_view reply);

// Asks for the weight until a reply reads as one; throws std::runtime_error with the page's text.
float read_scale_weight(const ScaleEnvironment& env, SerialPort& port);

float get_scale_weight(const ScaleEnvironment& env, bool check_removed);
float tare_scale(const ScaleEnvironment& env);

// The weight as the console shows it: shortest decimal form without exponent (12.0 as "12").
std::string format_weight(float weight);

}  // namespace quorvel
