/*
 * Assembles the application and runs it. make_builder() registers the plug-ins and dispatcher,
 * run_application() adds the setup hook, context and window backend, and the hook spawns the
 * update check as a task of its own. An exception from building or running becomes a line on
 * standard error and exit status 101.
 */
#include "quorvel/lib/run_application.hpp"

#include "command_dispatcher.hpp"
#include "quorvel/lib/embedded_assets.hpp"
#include "quorvel/manifest/app_manifest.hpp"
#include "quorvel/shell/console.hpp"
#include "quorvel/shell/plugins/standard_plugins.hpp"
#include "quorvel/updater/update_check.hpp"
#include "window_backend.hpp"

#include <cstdio>
#include <exception>
#include <string>

namespace quorvel {

shell::Builder make_builder() {
    shell::Builder builder;
    builder.plugin(std::make_unique<shell::OsInfoPlugin>());
    builder.plugin(std::make_unique<shell::OpenerPlugin>());
    builder.plugin(std::make_unique<shell::FsPlugin>());
    builder.plugin(std::make_unique<shell::LogPlugin>());
    builder.invoke_handler(command_dispatcher);
    builder.plugin(std::make_unique<shell::UpdaterPlugin>());
    return builder;
}

// Catches everything, so a failed update check ends as one console line and no exception leaves
// the spawned task.
void startup_update_task(const shell::AppHandle& app) {
    try {
        run_update_check(app);
    } catch (const std::exception& e) {
        shell::console::err_line(update_failure_line(e.what()));
    } catch (...) {
        shell::console::err_line(update_failure_line("unknown error"));
    }
}

void setup_hook(const shell::AppHandle& app) {
    // The task may run after this call returns, so it captures its own copy of the handle and not
    // the reference.
    shell::AppHandle copy = app;
    app.spawn([copy] { startup_update_task(copy); });
}

int run_application() { return run_application(make_asset_resolver); }

int run_application(const std::function<std::shared_ptr<const shell::AssetResolver>()>& build_assets) {
    shell::Builder builder = make_builder();
    // Set here and not in make_builder(), so other users of that builder do not start an update
    // check.
    builder.setup(setup_hook);
    auto assets = build_assets();
    shell::AppContext context = context_builder_thread(std::move(assets));
    try {
        auto app = builder.build(std::move(context), make_window_backend());
        return app->run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error while running ostrel application: %s\n", e.what());
    } catch (...) {
        std::fputs("error while running ostrel application: unknown error\n", stderr);
    }
    std::fflush(stderr);
    return 101;
}

}  // namespace quorvel
