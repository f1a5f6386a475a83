#pragma once
// Start-up: plug-ins in their fixed order, the command dispatcher, the start-up hook.

#include "quorvel/shell/app.hpp"

namespace quorvel {

// Steps shared by the kiosk and the invoke tool: the five plug-ins and the dispatcher, in order.
shell::Builder make_builder();

void setup_hook(const shell::AppHandle& app);
void startup_update_task(const shell::AppHandle& app);

// Runs the kiosk; comes back only on failure, with the process's exit status.
int run_application();

}  // namespace quorvel
