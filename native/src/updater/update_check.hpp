#pragma once
// The start-up self-update routine.

#include "quorvel/shell/app.hpp"

namespace quorvel {

// Does nothing unless the configuration asks for updates; throws on failure. Installing an
// update ends the process inside this call.
void run_update_check(const shell::AppHandle& app);

}  // namespace quorvel
