/*
 * Runs each scale command on a product_scale_environment() built afresh for that call, through the
 * overload that takes an environment.
 */
#include "quorvel/scale/scale_commands.hpp"

#include "scale_link.hpp"
#include "weighing.hpp"

namespace quorvel {

float get_scale_weight(bool check_removed) { return get_scale_weight(product_scale_environment(), check_removed); }
float tare_scale() { return tare_scale(product_scale_environment()); }
bool is_scale_port_available() { return is_scale_port_available(product_scale_environment()); }

}  // namespace quorvel
