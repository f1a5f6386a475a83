/*
 * Supplies the scale code with its real surroundings: the system's port list, the configuration
 * readers and the console. product_scale_environment() bundles them as callables, so settings are
 * asked for when a command needs them and not when the bundle is made. Timings and adapter text
 * keep the header's defaults.
 */
#include "scale_environment.hpp"

#include "quorvel/config/totem_config.hpp"
#include "quorvel/shell/console.hpp"

#include <libserialport.h>

#include <memory>
#include <stdexcept>

namespace quorvel {

namespace {

std::string last_listing_error() {
    // The library allocates this text, so it is copied before being freed.
    char* message = sp_last_error_message();
    std::string out = message != nullptr ? message : "unknown error";
    sp_free_error_message(message);
    return out;
}

}  // namespace

std::vector<PortInfo> list_system_serial_ports() {
    sp_port** ports = nullptr;
    if (sp_list_ports(&ports) != SP_OK) throw std::runtime_error(last_listing_error());
    // Owns the list from here on, so it is freed even if copying a name throws.
    std::unique_ptr<sp_port*, decltype(&sp_free_port_list)> owned(ports, &sp_free_port_list);
    std::vector<PortInfo> out;
    // The list ends with a null entry; no count is returned.
    for (sp_port** p = ports; *p != nullptr; ++p) {
        PortInfo info;
        if (const char* name = sp_get_port_name(*p)) info.name = name;
        info.usb = sp_get_port_transport(*p) == SP_TRANSPORT_USB;
        if (info.usb) {
            if (const char* maker = sp_get_port_usb_manufacturer(*p)) info.manufacturer = std::string(maker);
        }
        out.push_back(std::move(info));
    }
    return out;
}

ScaleEnvironment product_scale_environment() {
    ScaleEnvironment env;
    env.list_ports = list_system_serial_ports;
    env.configured_port = [] { return get_config_value("scalePort"); };
    env.debug = is_scale_debug;
    env.development = is_scale_development;
    env.console = [](const std::string& line) { shell::console::out_line(line); };
    return env;
}

void debug_line(const ScaleEnvironment& env, const std::string& line) {
    if (env.debug()) env.console(line);
}

}  // namespace quorvel
