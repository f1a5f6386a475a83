#pragma once
// What the scale commands take from their surroundings: the port listing, the configuration
// readers, the console and the timings. The kiosk uses `product_scale_environment()`; tests put a
// fake port list, their own settings and short time bounds in its place.

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

using std::chrono::milliseconds;

// One serial port as the system lists it.
struct PortInfo {
    std::string name;
    bool usb = false;
    std::optional<std::string> manufacturer;  // USB ports only, when the device reports one
};

struct ScaleTimings {
    milliseconds port_timeout{1000};    // bounds every read and write of the weighing and taring commands
    milliseconds probe_timeout{500};    // the availability probe's port
    milliseconds retry_wait{200};       // after every failed opening attempt
    milliseconds reply_wait{100};       // between a request and reading its reply; before the weight after a tare
    milliseconds simulation{1500};      // the simulated scale's answer time
    milliseconds weighing_bound{5000};  // a scale that sends no readable weight within this time fails
};

// USB manufacturer text of the FTDI adapters the scales ship with (a case-sensitive "contains").
inline constexpr const char* kScaleAdapterManufacturer = "FTDI";

struct ScaleEnvironment {
    std::function<std::vector<PortInfo>()> list_ports;               // throws std::exception with the listing's error
    std::function<std::optional<nlohmann::json>()> configured_port;  // the `scalePort` value
    std::function<bool()> debug;                                     // read before every diagnostic line
    std::function<bool()> development;                               // the scale simulation switch
    std::function<void(const std::string&)> console;                 // one whole line on standard output
    ScaleTimings timings;
    std::string adapter_manufacturer = kScaleAdapterManufacturer;
};

// The system's serial ports through libserialport; throws std::runtime_error when listing fails.
std::vector<PortInfo> list_system_serial_ports();

ScaleEnvironment product_scale_environment();

// Prints `line` only while the debug switch is set.
void debug_line(const ScaleEnvironment& env, const std::string& line);

}  // namespace quorvel
