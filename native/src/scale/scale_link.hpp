#pragma once
// Finding the scale's port and opening it.

#include "scale_environment.hpp"
#include "serial_port.hpp"

#include <cstdint>
#include <string>

namespace quorvel {

inline constexpr const char* kDefaultScalePort = "COM1";
inline constexpr std::uint8_t kScaleOpenAttempts = 3;

// The first listed USB port of a recognised adapter, else the configured or default port.
std::string find_scale_port(const ScaleEnvironment& env);

// `scalePort` when it is a non-empty string (taken as written), else "COM1".
std::string configured_or_default_port(const ScaleEnvironment& env);

// Throws std::runtime_error("Failed to open port {} after {} attempts") when every attempt fails.
SerialPort open_port_with_retries(const ScaleEnvironment& env, const std::string& port, std::uint8_t attempts);

// Throws std::runtime_error("Failed to open port.") when the scale's port does not open.
SerialPort open_scale_communication(const ScaleEnvironment& env);

// True when the scale's port opens just now (one attempt); never fails. Prints only the port
// search's lines.
bool is_scale_port_available(const ScaleEnvironment& env);

}  // namespace quorvel
