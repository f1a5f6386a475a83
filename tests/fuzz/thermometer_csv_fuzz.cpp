// A data logger's CSV file: the last reading or the page's refusal text.

#include "quorvel/thermometer/thermometer.hpp"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        (void)quorvel::to_json(quorvel::read_thermometer_csv(in)).dump();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
