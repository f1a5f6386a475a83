#include "thermometer.hpp"

#include <stdexcept>

namespace quorvel {

nlohmann::ordered_json to_json(const ThermometerData& data) {
    return {{"datetime", data.datetime}, {"temperature", data.temperature}, {"humidity", data.humidity}};
}

ThermometerData get_temperature(const std::string& /*folder*/) {
    throw std::runtime_error("Failed to read the thermometer: not available in this build");
}

}  // namespace quorvel
