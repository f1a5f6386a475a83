/*
 * Runs posted callables in order on the thread that calls run(), and keeps windows only as labels.
 * One mutex guards queue, exit code and labels. send_command() goes through the same queue and
 * returns a future for the answer.
 */
#include "quorvel/shell/headless_backend.hpp"

namespace quorvel::shell {

int HeadlessBackend::run(std::function<void()> ready) {
    post(std::move(ready));
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return exit_code_.has_value() || !queue_.empty(); });
        if (queue_.empty()) return *exit_code_;
        auto fn = std::move(queue_.front());
        queue_.pop_front();
        // Released because fn may itself call post(), quit() or create_window(), which lock this
        // mutex.
        lock.unlock();
        fn();
        lock.lock();
        // Queued work drains first: if the first of three tasks calls quit(2), the other two still
        // run before 2 is returned.
        if (exit_code_ && queue_.empty()) return *exit_code_;
    }
}

void HeadlessBackend::post(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(fn));
    }
    wake_.notify_one();
}

void HeadlessBackend::quit(int code) {
    {
        std::lock_guard lock(mutex_);
        // The first code wins: quit(1) then quit(0) ends with 1.
        if (!exit_code_) exit_code_ = code;
    }
    wake_.notify_one();
}

void HeadlessBackend::create_window(const WindowConfig& window, const AppHandle& /*app*/) {
    std::lock_guard lock(mutex_);
    windows_.push_back(window.label);
}

std::vector<std::string> HeadlessBackend::window_labels() const {
    std::lock_guard lock(mutex_);
    return windows_;
}

std::future<Answer> send_command(AppCore& app, std::string command, Payload payload, std::string window,
                                 std::string origin) {
    auto promise = std::make_shared<std::promise<Answer>>();
    auto future = promise->get_future();
    Invocation call{std::move(command), std::move(payload),
                    Responder([promise](Answer a) { promise->set_value(std::move(a)); }), std::move(window),
                    std::move(origin)};
    // `app` is held by reference, so it must outlive the queued call. Waiting on the future in
    // run()'s thread would block the loop that delivers it.
    app.backend().post([&app, call = std::move(call)]() mutable { app.deliver(std::move(call)); });
    return future;
}

}  // namespace quorvel::shell
