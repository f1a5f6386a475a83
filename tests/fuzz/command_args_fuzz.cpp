// A page message as the web view hands it over, then every argument the nine commands decode.
// Only the decoders' own refusals may come out; anything else is a finding.

#include "lib/command_args.hpp"
#include "quorvel/core-print/printer/printer.hpp"
#include "quorvel/core-print/wristband/wristband_params.hpp"
#include "quorvel/shell/page_policy.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

template <class Decode>
void attempt(Decode decode) {
    try {
        (void)decode();
    } catch (const quorvel::ArgumentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace shell = quorvel::shell;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto message = shell::parse_bridge_message(text, "");
    if (!message) return 0;
    const shell::Payload payload = std::move(message->args);
    const quorvel::CommandArgs args(message->command, payload);
    attempt([&] { return args.required("name", shell::read_string); });
    attempt([&] { return args.optional("checkRemoved", shell::read_bool); });
    attempt([&] { return args.required("labelWidth", shell::read_u32); });
    attempt([&] { return args.required("printer", quorvel::decode_printer_argument); });
    attempt([&] { return args.required("params", quorvel::decode_wristband_params_argument); });
    attempt([&] { return args.optional("printServer", shell::read_string); });
    return 0;
}
