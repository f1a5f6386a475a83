// A headless kiosk that runs only the start-up update: update-probe FEED_URL PUBKEY VERSION.
// The configuration file is found as the kiosk finds it. When the update task ends without
// ending the process, the UI loop prints "still running" and the probe exits with status 7.
// A stop request (SIGTERM) ends its loop as it ends the kiosk window's, with status 0.

#include "quorvel/shell/console.hpp"
#include "quorvel/shell/headless_backend.hpp"
#include "quorvel/shell/plugins/updater_plugin.hpp"
#include "quorvel/updater/update_check.hpp"

#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: update-probe FEED_URL PUBKEY VERSION\n", stderr);
        return 2;
    }
    namespace shell = quorvel::shell;
    shell::AppContext context;
    context.config.product_name = "Quorvel";
    context.config.identifier = "com.quorvel.app";
    context.config.version = argv[3];
    context.config.updater.endpoints = {argv[1]};
    context.config.updater.pubkey = argv[2];
    context.config.updater.installer_args = {"/NS"};

    shell::Builder builder;
    builder.plugin(std::make_unique<shell::UpdaterPlugin>());
    builder.setup([](const shell::AppHandle& app) {
        shell::AppHandle copy = app;
        app.spawn([copy] {
            // As the kiosk's start-up task reports a failed update.
            try {
                quorvel::run_update_check(copy);
            } catch (const std::exception& e) {
                quorvel::shell::console::err_line(quorvel::update_failure_line(e.what()));
            }
            copy.run_on_ui([copy] {
                std::puts("still running");
                copy.exit(7);
            });
        });
    });
    // Blocked before any thread starts, so only the waiting thread below takes it.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    auto app = builder.build(std::move(context), std::make_unique<shell::HeadlessBackend>());
    std::thread([stop, handle = app->handle()] {
        int signal = 0;
        if (sigwait(&stop, &signal) == 0) handle.exit(0);
    }).detach();
    return app->run();
}
