#pragma once
// A backend without a display: a plain event loop on the thread that runs it, standing in for the
// UI thread. Tests and the invoke tool deliver page commands through it.

#include "quorvel/shell/app.hpp"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::shell {

class HeadlessBackend : public Backend {
public:
    int run(std::function<void()> ready) override;
    void post(std::function<void()> fn) override;
    void quit(int code) override;
    void create_window(const WindowConfig& window, const AppHandle& app) override;

    [[nodiscard]] std::vector<std::string> window_labels() const;

private:
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::optional<int> exit_code_;
    std::vector<std::string> windows_;
};

// Sends one command to a running app as the page would, from any thread; the future holds the answer.
std::future<Answer> send_command(AppCore& app, std::string command, Payload payload, std::string window = "main",
                                 std::string origin = "quorvel://localhost");

}  // namespace quorvel::shell
