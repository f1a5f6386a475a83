// Whatever a scale sends back: a weight or nothing.

#include "scale/weighing.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto weight = quorvel::parse_weight_reply(std::string_view(reinterpret_cast<const char*>(data), size))) {
        (void)quorvel::format_weight(*weight);
    }
    return 0;
}
