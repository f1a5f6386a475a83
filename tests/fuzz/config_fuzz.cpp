// The kiosk configuration file's text: a document or the "Failed to parse JSON: " refusal.

#include "quorvel/config/totem_config.hpp"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto document =
            quorvel::parse_config_document(std::string_view(reinterpret_cast<const char*>(data), size));
        (void)document.dump();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
