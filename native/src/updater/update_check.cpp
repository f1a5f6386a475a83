#include "update_check.hpp"

namespace quorvel {

void run_update_check(const shell::AppHandle& /*app*/) {}

}  // namespace quorvel
