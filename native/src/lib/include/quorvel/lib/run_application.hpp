#pragma once
// Start-up: plug-ins in their fixed order, the command dispatcher, the start-up hook.

#include "quorvel/shell/app.hpp"
#include "quorvel/shell/asset_resolver.hpp"

#include <functional>
#include <memory>

namespace quorvel {

// Steps shared by the kiosk and the invoke tool: the five plug-ins and the dispatcher, in order.
shell::Builder make_builder();

void setup_hook(const shell::AppHandle& app);
void startup_update_task(const shell::AppHandle& app);

// Runs the kiosk; comes back only on failure, with the process's exit status.
int run_application();
// The same with the page's files from elsewhere than the embedded table (test pages).
int run_application(const std::function<std::shared_ptr<const shell::AssetResolver>()>& build_assets);

}  // namespace quorvel
