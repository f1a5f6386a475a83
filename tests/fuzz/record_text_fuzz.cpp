// One output line of the printer query, read as a printer record.

#include "quorvel/core-print/printer/printer.hpp"
#include "quorvel/shell/json_reader.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)quorvel::to_json(quorvel::read_printer_text(std::string_view(reinterpret_cast<const char*>(data), size)));
    } catch (const quorvel::shell::DecodeError&) {
    }
    return 0;
}
