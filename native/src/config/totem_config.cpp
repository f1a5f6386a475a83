#include "totem_config.hpp"

#include <stdexcept>

namespace quorvel {

namespace {
[[noreturn]] void not_built() { throw std::runtime_error("Failed to read the kiosk configuration: not available in this build"); }
}  // namespace

nlohmann::json read_totem_config() { return load_config_document(); }
std::filesystem::path config_dir() { not_built(); }
std::string read_config_text() { not_built(); }
nlohmann::json load_config_document() { not_built(); }
std::optional<nlohmann::json> get_config_value(const std::string&) { return std::nullopt; }
bool config_flag_is_true(const std::optional<nlohmann::json>&) { return false; }
bool is_update_enabled() { return false; }
bool is_scale_debug() { return false; }
bool is_scale_development() { return false; }

}  // namespace quorvel
