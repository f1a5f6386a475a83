#pragma once
// The application: builder, running core, the handle usable from any thread, and the backend seam
// (GTK window or headless loop) it runs on.

#include "quorvel/shell/context.hpp"
#include "quorvel/shell/invocation.hpp"
#include "quorvel/shell/log.hpp"
#include "quorvel/shell/plugin.hpp"
#include "quorvel/shell/task_pool.hpp"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel::shell {

class ShellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AppCore;

// The folders to remove on the application's way out; shared, so that a forced end removes them
// even after the application is gone. Safe to use from several threads.
class ExitFolders {
public:
    [[nodiscard]] std::uint64_t add(std::filesystem::path folder);
    void drop(std::uint64_t id);
    void remove_all();

private:
    std::mutex mutex_;
    std::map<std::uint64_t, std::filesystem::path> folders_;
    std::uint64_t next_ = 0;
};

// Shares the running application; cheap to copy, usable from any thread.
class AppHandle {
public:
    explicit AppHandle(std::shared_ptr<AppCore> core) : core_(std::move(core)) {}

    void spawn(TaskPool::Task task) const;           // a task on the asynchronous runtime
    void run_on_ui(std::function<void()> fn) const;  // queued to the UI thread
    void exit(int code) const;                       // ends the event loop with `code`
    [[noreturn]] void restart() const;               // replaces the process by a fresh start
    [[nodiscard]] const AppContext& context() const;
    [[nodiscard]] const std::string& version() const;
    // For backends: hands one page command to the shell (UI thread only), and the plug-ins' scripts.
    void deliver(Invocation call) const;
    [[nodiscard]] std::string page_scripts() const;
    // A record of the shell or a plug-in for the logging plug-in; dropped while none is installed.
    // `kind` names what a page can make the shell write again and again (see LogRecord).
    void log(LogLevel level, std::string target, std::string message, std::string kind = {}) const;
    void set_log_sink(LogSink sink) const;  // the logging plug-in, when it initialises

    // A folder a task is filling, removed on the application's way out (its event loop ended by a
    // stop signal or the window's close) unless the returned token is dropped before. A process
    // that is killed removes nothing.
    [[nodiscard]] std::shared_ptr<void> remove_on_exit(std::filesystem::path folder) const;

    // For a stop asked by the system: whatever the UI thread is held in (a dialog's loop of its own,
    // a task that does not finish), the process ends within `limit` from now with `code`, after the
    // folders to remove on exit are gone. An ordinary way out that is quicker ends it first.
    void end_process_within(std::chrono::milliseconds limit, int code) const;

    // A handle that does not keep the application alive: for what the application itself owns
    // (plug-ins), which would otherwise keep it from ever being destroyed.
    [[nodiscard]] std::weak_ptr<AppCore> weak() const { return core_; }

private:
    std::shared_ptr<AppCore> core_;
};

using InvokeHandler = std::function<bool(Invocation&, const AppHandle&)>;
using SetupHook = std::function<void(const AppHandle&)>;

class Backend {
public:
    virtual ~Backend() = default;
    // Runs the event loop on the calling thread (which becomes the UI thread) until `quit`;
    // calls `ready` on that thread once the loop runs. Returns the exit code.
    virtual int run(std::function<void()> ready) = 0;
    virtual void post(std::function<void()> fn) = 0;
    virtual void quit(int code) = 0;
    // Creates one window of the manifest on the UI thread; throws ShellError on failure.
    virtual void create_window(const WindowConfig& window, const AppHandle& app) = 0;
};

class AppCore : public std::enable_shared_from_this<AppCore> {
public:
    AppCore(AppContext context, std::vector<std::unique_ptr<Plugin>> plugins, InvokeHandler handler, SetupHook setup,
            std::unique_ptr<Backend> backend);
    AppCore(const AppCore&) = delete;
    AppCore& operator=(const AppCore&) = delete;
    ~AppCore();

    // Hands one page command to the access check, the plug-ins or the invoke handler. UI thread.
    void deliver(Invocation call);
    // Script injected at document start: plug-ins' scripts, in registration order.
    [[nodiscard]] std::string page_scripts() const;
    void log(LogRecord record) const;
    void set_log_sink(LogSink sink);

    [[nodiscard]] const AppContext& context() const { return context_; }
    [[nodiscard]] Backend& backend() { return *backend_; }
    [[nodiscard]] TaskPool& tasks() { return tasks_; }
    [[nodiscard]] AppHandle handle() { return AppHandle(shared_from_this()); }

    int run();

    // See AppHandle::remove_on_exit.
    [[nodiscard]] const std::shared_ptr<ExitFolders>& exit_folders() const { return exit_folders_; }

private:
    AppContext context_;
    std::vector<std::unique_ptr<Plugin>> plugins_;
    InvokeHandler handler_;
    SetupHook setup_;
    std::unique_ptr<Backend> backend_;
    mutable std::mutex log_mutex_;
    LogSink log_sink_;
    std::shared_ptr<ExitFolders> exit_folders_ = std::make_shared<ExitFolders>();
    TaskPool tasks_;  // declared last: destroyed first, so running tasks finish while all else lives
};

class Builder {
public:
    Builder& plugin(std::unique_ptr<Plugin> p);
    Builder& invoke_handler(InvokeHandler handler);
    Builder& setup(SetupHook hook);
    // Throws ShellError when the context cannot carry an application (no window, no assets).
    [[nodiscard]] std::shared_ptr<AppCore> build(AppContext context, std::unique_ptr<Backend> backend);

    [[nodiscard]] const std::vector<std::unique_ptr<Plugin>>& plugins() const { return plugins_; }

private:
    std::vector<std::unique_ptr<Plugin>> plugins_;
    InvokeHandler handler_;
    SetupHook setup_;
};

}  // namespace quorvel::shell
