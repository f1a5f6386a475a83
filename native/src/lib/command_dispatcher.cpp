/*
 * Routes a page command by name to a function that decodes its arguments, does the work and
 * returns JSON. One table holds the name, the function and whether it runs as a task or directly
 * on the delivering thread. Either way the call goes through answer, which sends the result or the
 * error text to the responder. Argument errors and failures of the work itself therefore reach the
 * page by the same path.
 */
#include "command_dispatcher.hpp"

#include "command_args.hpp"
#include "greet.hpp"
#include "quorvel/config/totem_config.hpp"
#include "quorvel/print/print_commands.hpp"
#include "quorvel/scale/scale_commands.hpp"
#include "quorvel/thermometer/thermometer.hpp"

#include <array>
#include <exception>
#include <functional>

namespace quorvel {

namespace {

// Results keep their members' order (records in declaration order, the configuration file as written).
using json = nlohmann::ordered_json;

// A command's decoding and body: decodes the arguments in order, runs the body, returns its result.
using Run = json (*)(const CommandArgs&);

struct Command {
    std::string_view name;
    bool in_task;  // false: runs on the delivering (UI) thread
    Run run;
};

json run_greet(const CommandArgs& args) { return greet(args.required("name", shell::read_string)); }

json run_get_scale_weight(const CommandArgs& args) {
    // An absent or null checkRemoved counts as false.
    const bool check_removed = args.optional("checkRemoved", shell::read_bool).value_or(false);
    return shell::json_from_f32(get_scale_weight(check_removed));
}

json run_tare_scale(const CommandArgs&) { return shell::json_from_f32(tare_scale()); }

json run_is_scale_port_available(const CommandArgs&) { return is_scale_port_available(); }

json run_get_temperature(const CommandArgs& args) {
    return json(to_json(get_temperature(args.required("filePath", shell::read_string))));
}

json run_read_totem_config(const CommandArgs&) { return read_totem_config(); }

json run_list_printers(const CommandArgs& args) {
    const auto print_server = args.optional("printServer", shell::read_string);
    // Starts as an array so that an empty printer list gives [] and not null.
    json out = json::array();
    for (const auto& printer : list_printers(print_server)) out.push_back(json(to_json(printer)));
    return out;
}

json run_print_zpl(const CommandArgs& args) {
    // Arguments are decoded in separate statements, so the first bad one in this order decides the
    // error text, and nothing is printed until all of them have been read.
    const Printer printer = args.required("printer", decode_printer_argument);
    const std::string image = args.required("base64Image", shell::read_string);
    const std::uint32_t width = args.required("labelWidth", shell::read_u32);
    const std::uint32_t height = args.required("labelHeight", shell::read_u32);
    const auto print_server = args.optional("printServer", shell::read_string);
    print_zpl(printer, image, width, height, print_server);
    return nullptr;
}

json run_print_wristband(const CommandArgs& args) {
    const Printer printer = args.required("printer", decode_printer_argument);
    const WristBandParams params = args.required("params", decode_wristband_params_argument);
    const auto print_server = args.optional("printServer", shell::read_string);
    print_wristband(printer, params, print_server);
    return nullptr;
}

// A new command needs a row here and a larger array size. Too many rows fail to compile, but a
// size larger than the list leaves rows with an empty name and a null function.
constexpr std::array<Command, 9> kCommands{{
    {"greet", false, run_greet},
    {"get_scale_weight", true, run_get_scale_weight},
    {"tare_scale", true, run_tare_scale},
    {"is_scale_port_available", false, run_is_scale_port_available},
    {"get_temperature", false, run_get_temperature},
    {"read_totem_config", false, run_read_totem_config},
    {"list_printers", true, run_list_printers},
    {"print_zpl", true, run_print_zpl},
    {"print_wristband", true, run_print_wristband},
}};

// The command boundary: whatever the decoding or the body throws becomes the page's error text.
void answer(const Command& command, const shell::Payload& payload, const shell::Responder& responder) {
    try {
        // CommandArgs keeps a reference to the payload, so the payload must stay alive until the
        // command returns.
        const CommandArgs args(std::string(command.name), payload);
        responder.resolve(command.run(args));
    } catch (const std::exception& e) {
        responder.reject(e.what());
    } catch (...) {
        responder.reject("Failed to run " + std::string(command.name));
    }
}

}  // namespace

const std::vector<std::string_view>& command_names() {
    // Built once, on the first call. The views point at string literals in the table, so they stay
    // valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        for (const auto& c : kCommands) out.push_back(c.name);
        return out;
    }();
    return names;
}

bool command_dispatcher(shell::Invocation& call, const shell::AppHandle& app) {
    for (const auto& command : kCommands) {
        if (call.command != command.name) continue;
        if (!command.in_task) {
            answer(command, call.payload, call.responder);
        } else {
            // The task may outlive this call, so it owns the payload and its own copy of the
            // responder. Capturing the command by reference is fine because the table has static
            // storage. The payload is moved out, so the caller can't use it afterwards.
            app.spawn([&command, payload = std::move(call.payload), responder = call.responder] {
                answer(command, payload, responder);
            });
        }
        // True means the command was taken, not that it has finished or succeeded: a task may
        // still be running.
        return true;
    }
    // No row has this name; the responder is left unanswered and the payload untouched for the
    // caller.
    return false;
}

}  // namespace quorvel
