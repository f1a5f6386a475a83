/*
 * Builds an application on a headless backend and runs its loop on a second thread, so a test can
 * send commands from its own thread and wait for the answers. Construction finishes the build
 * before the loop starts; destruction asks the loop to quit and then joins it, so the thread never
 * outlives the object.
 */
#pragma once
// A headless application running its UI loop on a thread of its own, for bridge tests.

#include "quorvel/shell/headless_backend.hpp"

#include <chrono>
#include <memory>
#include <thread>

namespace quorvel::testing {

class RunningApp {
public:
    RunningApp(shell::Builder builder, shell::AppContext context = default_context())
        : app_(builder.build(std::move(context), std::make_unique<shell::HeadlessBackend>())),
          loop_([this] { app_->run(); }) {}
    RunningApp(const RunningApp&) = delete;
    RunningApp& operator=(const RunningApp&) = delete;
    ~RunningApp() {
        app_->backend().quit(0);
        loop_.join();
    }

    static shell::AppContext default_context() {
        shell::AppContext c;
        c.config.product_name = "Quorvel";
        c.config.version = "3.0.32";
        return c;
    }

    shell::Answer call(const std::string& command, shell::Payload payload = nlohmann::ordered_json::object(),
                       std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto future = send(command, std::move(payload));
        // A late answer becomes a failed one with a fixed text, so the test can report it like
        // other failures.
        if (future.wait_for(limit) != std::future_status::ready) return shell::Answer::failure("<no answer in time>");
        return future.get();
    }

    std::future<shell::Answer> send(const std::string& command,
                                    shell::Payload payload = nlohmann::ordered_json::object()) {
        return shell::send_command(*app_, command, std::move(payload));
    }

    shell::AppCore& core() { return *app_; }

private:
    // Declared before loop_ because members are initialised in declaration order and the new
    // thread uses app_ at once.
    std::shared_ptr<shell::AppCore> app_;
    std::thread loop_;
};

}  // namespace quorvel::testing
