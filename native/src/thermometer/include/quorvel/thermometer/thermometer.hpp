#pragma once
// The newest reading of the thermometer data logger.

#include <nlohmann/json.hpp>

#include <istream>
#include <string>

namespace quorvel {

struct ThermometerData {
    std::string datetime;
    double temperature = 0;
    double humidity = 0;
};

nlohmann::ordered_json to_json(const ThermometerData& data);

// The newest numbered CSV file of `folder`, read by read_thermometer_csv.
ThermometerData get_temperature(const std::string& folder);

// The last valid reading of a logger's CSV text; throws std::runtime_error with the page's text.
ThermometerData read_thermometer_csv(std::istream& in);

}  // namespace quorvel
