#pragma once
// Bodies of the scale commands; each opens and closes the port within the call.

namespace quorvel {

float get_scale_weight(bool check_removed);
float tare_scale();
bool is_scale_port_available();

}  // namespace quorvel
