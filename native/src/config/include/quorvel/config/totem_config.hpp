#pragma once
// The kiosk configuration file `Quorvel/totem.config.json` under the local application data folder:
// read and parsed anew on every use, never written. Errors are thrown as std::runtime_error carrying
// the text the page shows.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The page command: the whole document, whatever JSON value it is.
nlohmann::ordered_json read_totem_config();

// `<local application data>/Quorvel`: LOCALAPPDATA when set, else XDG_DATA_HOME, else
// $HOME/.local/share. Whether the folder exists is not checked.
std::filesystem::path config_dir();
std::string read_config_text();
nlohmann::ordered_json load_config_document();
// The file's text as a document; throws std::runtime_error "Failed to parse JSON: …".
nlohmann::ordered_json parse_config_document(std::string_view text);

// A copy of the top-level member `key`; absent on any error. Never throws.
std::optional<nlohmann::json> get_config_value(const std::string& key);

// Set when the value is JSON true or a string equal to "true" without regard to ASCII case.
bool config_flag_is_true(const std::optional<nlohmann::json>& value);
bool is_update_enabled();
bool is_scale_debug();
bool is_scale_development();

// The configured serial port of the scale: `scalePort` when it is a non-empty string, else "COM1".
std::string configured_scale_port();

}  // namespace quorvel
