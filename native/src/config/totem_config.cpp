#include "totem_config.hpp"

#include <stdexcept>

namespace quorvel {

nlohmann::json read_totem_config() { throw std::runtime_error("Failed to read the kiosk configuration: not available in this build"); }

}  // namespace quorvel
