#pragma once
// The kiosk configuration file, read anew on every use and never written.

#include <nlohmann/json.hpp>

namespace quorvel {

// The file's JSON value; throws std::runtime_error with the text the page shows.
nlohmann::json read_totem_config();

}  // namespace quorvel
