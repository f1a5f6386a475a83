/*
 * Decides which port the scale is on and opens it. A recognised USB adapter wins over the
 * configured port, which wins over the default. open_scale_communication() chains the search and
 * the retried opening for weighing and taring, while is_scale_port_available() makes a single
 * attempt and closes the port again. Details of a failure go to the debug lines; callers get a
 * short general text.
 */
#include "scale_link.hpp"

#include <algorithm>
#include <cctype>
#include <exception>
#include <stdexcept>
#include <thread>

namespace quorvel {

namespace {

std::string lower_ascii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool is_scale_adapter(const ScaleEnvironment& env, const PortInfo& port) {
    if (!port.usb || !port.manufacturer) return false;
    const std::string& maker = *port.manufacturer;
    // The configured adapter text must match in case, while "prolific" matches in any case.
    return maker.find(env.adapter_manufacturer) != std::string::npos ||
           lower_ascii(maker).find("prolific") != std::string::npos;
}

}  // namespace

std::string configured_or_default_port(const ScaleEnvironment& env) {
    const auto value = env.configured_port();
    // A missing, non-string or empty value falls through to the default, so a number such as 3 is
    // not used as a port.
    if (value && value->is_string() && !value->get_ref<const std::string&>().empty()) {
        const std::string port = value->get<std::string>();
        debug_line(env, "Using port specified in config: " + port);
        return port;
    }
    debug_line(env, std::string("No port specified in config, using default port: ") + kDefaultScalePort);
    return kDefaultScalePort;
}

std::string find_scale_port(const ScaleEnvironment& env) {
    std::vector<PortInfo> ports;
    try {
        ports = env.list_ports();
    } catch (const std::exception& e) {
        debug_line(env, std::string("Error finding ports: ") + e.what());
        // A failed listing is not fatal: the configured or default port is still tried.
        return configured_or_default_port(env);
    }
    for (const auto& port : ports) {
        if (is_scale_adapter(env, port)) return port.name;
    }
    return configured_or_default_port(env);
}

SerialPort open_port_with_retries(const ScaleEnvironment& env, const std::string& port, std::uint8_t attempts) {
    // The counter is wider than `attempts`; a std::uint8_t would wrap at 255 and the loop would
    // not end.
    for (unsigned attempt = 1; attempt <= attempts; ++attempt) {
        try {
            return SerialPort(port, env.timings.port_timeout);
        } catch (const SerialError& e) {
            debug_line(env, "Attempt " + std::to_string(attempt) + ": Failed to open port " + port + ": " + e.what());
            // Also runs after the last attempt, so three failures with the default 200 ms add 600
            // ms of waiting.
            std::this_thread::sleep_for(env.timings.retry_wait);
        }
    }
    throw std::runtime_error("Failed to open port " + port + " after " + std::to_string(attempts) + " attempts");
}

SerialPort open_scale_communication(const ScaleEnvironment& env) {
    debug_line(env, "Opening scale communication...");
    const std::string port = find_scale_port(env);
    try {
        SerialPort open = open_port_with_retries(env, port, kScaleOpenAttempts);
        debug_line(env, "Successfully opened port: " + port);
        debug_line(env, "Finished open_scale_communication.");
        return open;
    } catch (const std::runtime_error& e) {
        debug_line(env, "Failed to open port " + port + ": " + e.what());
        debug_line(env, "Finished open_scale_communication.");
        throw std::runtime_error("Failed to open port.");
    }
}

bool is_scale_port_available(const ScaleEnvironment& env) {
    try {
        // The probe closes as the function returns. A port locked by another opener, such as a
        // weighing in progress, also counts as unavailable.
        const SerialPort probe(find_scale_port(env), env.timings.probe_timeout);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace quorvel
