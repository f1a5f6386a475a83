#pragma once
// The newest reading of the thermometer data logger.

#include <nlohmann/json.hpp>

#include <string>

namespace quorvel {

struct ThermometerData {
    std::string datetime;
    double temperature = 0;
    double humidity = 0;
};

nlohmann::ordered_json to_json(const ThermometerData& data);

ThermometerData get_temperature(const std::string& folder);

}  // namespace quorvel
