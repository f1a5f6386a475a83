#pragma once
// The kiosk configuration file `Quorvel/totem.config.json` under the local application data folder:
// read and parsed anew on every use, never written. Errors are thrown as std::runtime_error carrying
// the text the page shows.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace quorvel {

// The page command: the whole document, whatever JSON value it is.
nlohmann::json read_totem_config();

std::filesystem::path config_dir();
std::string read_config_text();
nlohmann::json load_config_document();

// A copy of the top-level member `key`; absent on any error. Never throws.
std::optional<nlohmann::json> get_config_value(const std::string& key);

bool config_flag_is_true(const std::optional<nlohmann::json>& value);
bool is_update_enabled();
bool is_scale_debug();
bool is_scale_development();

}  // namespace quorvel
