#include "scale_commands.hpp"

#include <stdexcept>

namespace quorvel {

float get_scale_weight(bool /*check_removed*/) { throw std::runtime_error("Failed to read the scale: not available in this build"); }
float tare_scale() { throw std::runtime_error("Failed to tare the scale: not available in this build"); }
bool is_scale_port_available() { return false; }

}  // namespace quorvel
