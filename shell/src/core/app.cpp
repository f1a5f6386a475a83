/*
 * Drives the application from start to exit and routes the page's commands. Builder hands its
 * parts to AppCore, whose run initializes the plugins, lets the backend loop create the windows
 * and call the setup hook, then finishes the plugins and clears the exit folders. AppHandle
 * forwards to the core. deliver asks the access hooks first, then plugins or the application's
 * handler, and turns exceptions into rejections. The exit folders are shared separately, so tokens
 * and the deadline thread need not keep the core alive.
 */
#include "quorvel/shell/app.hpp"

#include "quorvel/shell/console.hpp"
#include "quorvel/shell/one_line.hpp"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace quorvel::shell {

namespace {

// A refusal names the command refused; it is cut like a name, with room for its reason.
constexpr std::size_t kMaxRefusalBytes = 2 * kMaxNameBytes + 256;

std::string not_found(const std::string& command) { return "Command " + command + " not found"; }

// For a command that access grants but nothing here handles.
std::string not_supported(const std::string& command) { return command + " is not supported here"; }

// The shell's own commands (the core groups app, window, ...): only the version query has a body.
bool handle_core_command(const std::string& group, const std::string& command, const Invocation& call,
                         const AppContext& context) {
    if (group == "app" && command == "version") {
        call.responder.resolve(context.config.version);
        return true;
    }
    return false;
}

// argv of this process, read back for a restart.
std::vector<std::string> own_arguments() {
    // The kernel separates the arguments with zero bytes, so spaces and line breaks inside an
    // argument survive.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> args;
    std::string arg;
    while (std::getline(in, arg, '\0')) args.push_back(arg);
    return args;
}

}  // namespace

void AppHandle::spawn(TaskPool::Task task) const { core_->tasks().spawn(std::move(task)); }

void AppHandle::run_on_ui(std::function<void()> fn) const { core_->backend().post(std::move(fn)); }

void AppHandle::exit(int code) const { core_->backend().quit(code); }

// Replaces the running program in place with the same arguments. On success nothing after execv
// runs, and neither destructors nor the clean-up at the end of run take place.
void AppHandle::restart() const {
    std::vector<std::string> args = own_arguments();
    // These pointers refer into args, which must stay unchanged until execv; the closing null
    // marks the end of the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // Text still in stdio buffers would be lost when the process image is replaced.
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argv.data());
    // execv returns only on failure.
    std::fprintf(stderr, "restart failed: %s\n", std::strerror(errno));
    std::_Exit(1);
}

const AppContext& AppHandle::context() const { return core_->context(); }

const std::string& AppHandle::version() const { return core_->context().config.version; }

void AppHandle::deliver(Invocation call) const { core_->deliver(std::move(call)); }

std::string AppHandle::page_scripts() const { return core_->page_scripts(); }

void AppHandle::log(LogLevel level, std::string target, std::string message, std::string kind) const {
    core_->log(LogRecord{level, std::move(target), std::move(message), std::move(kind)});
}

void AppHandle::set_log_sink(LogSink sink) const { core_->set_log_sink(std::move(sink)); }

// Registers the folder for removal at exit and returns a token for that registration. Releasing
// the last copy of the token only takes the folder off the list; it does not delete it. The
// pointer held is null, yet shared_ptr still runs its deleter.
std::shared_ptr<void> AppHandle::remove_on_exit(std::filesystem::path folder) const {
    const std::uint64_t id = core_->exit_folders()->add(std::move(folder));
    // A weak reference lets the token outlive the list, in which case there is nothing left to
    // drop.
    return std::shared_ptr<void>(nullptr, [weak = std::weak_ptr<ExitFolders>(core_->exit_folders()), id](void*) {
        if (auto folders = weak.lock()) folders->drop(id);
    });
}

void AppHandle::end_process_within(std::chrono::milliseconds limit, int code) const {
    // Detached, it holds nothing of the application but the folders; a process that ends first
    // takes it along.
    std::thread([folders = core_->exit_folders(), limit, code] {
        std::this_thread::sleep_for(limit);
        // Must come before _Exit, which would skip the removal done at the end of run.
        folders->remove_all();
        // No stdio and no destructors: the UI thread may hold their locks where it is stuck.
        std::_Exit(code);
    }).detach();
}

std::uint64_t ExitFolders::add(std::filesystem::path folder) {
    const std::lock_guard lock(mutex_);
    // Each registration gets a fresh id, so a folder added twice has two entries and dropping one
    // leaves the other.
    folders_.emplace(++next_, std::move(folder));
    return next_;
}

void ExitFolders::drop(std::uint64_t id) {
    const std::lock_guard lock(mutex_);
    // An id that is already gone, for instance after remove_all, is ignored.
    folders_.erase(id);
}

// May be called from both run and the deadline thread: the lock makes the second caller wait, and
// it then finds an empty list. A folder that cannot be removed does not stop the others.
void ExitFolders::remove_all() {
    const std::lock_guard lock(mutex_);
    for (const auto& [id, folder] : folders_) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    folders_.clear();
}

AppCore::AppCore(AppContext context, std::vector<std::unique_ptr<Plugin>> plugins, InvokeHandler handler,
                 SetupHook setup, std::unique_ptr<Backend> backend)
    : context_(std::move(context)),
      plugins_(std::move(plugins)),
      handler_(std::move(handler)),
      setup_(std::move(setup)),
      backend_(std::move(backend)) {}

AppCore::~AppCore() = default;

namespace {

// A refused page command, for the log: what was asked, by whom, and why not.
// Each text from the page is cut before the record is built.
void log_refusal(const AppCore& core, const Invocation& call, const std::string& refusal) {
    // Command, origin, window and reason all pass through the one-line helpers, so page text
    // cannot spread the record over several lines.
    core.log(LogRecord{LogLevel::Warn, "shell",
                       "refused " + one_line_name(call.command) + " from " + one_line_address(call.origin) +
                           " (window " + one_line_name(call.window) + "): " + one_line(refusal, kMaxRefusalBytes),
                       "refused command"});
}

}  // namespace

void AppCore::deliver(Invocation call) {
    // Kept outside the try block so the handlers below can still answer. Copies share one state,
    // so whichever answer comes first counts.
    const Responder responder = call.responder;
    try {
        constexpr std::string_view prefix = "plugin:";
        if (call.command.rfind(prefix, 0) == 0) {
            if (context_.access.plugin_command_refusal) {
                // Asked before the name is taken apart, so a refused command reaches neither a
                // plugin nor the core commands.
                if (auto refusal = context_.access.plugin_command_refusal(call)) {
                    log_refusal(*this, call, *refusal);
                    responder.reject(*refusal);
                    return;
                }
            }
            const std::string rest = call.command.substr(prefix.size());
            const auto bar = rest.find('|');
            // "plugin:app|version" splits into the group "app" and the command "version". Without
            // a bar nobody is asked and the command goes straight to the rejection below.
            if (bar != std::string::npos) {
                const std::string plugin_name = rest.substr(0, bar);
                const std::string command = rest.substr(bar + 1);
                for (auto& plugin : plugins_) {
                    if (plugin->name() == plugin_name) {
                        // False means the plugin does not know the command; the core command of
                        // the same group then gets its chance.
                        if (plugin->handle(command, call)) return;
                        break;
                    }
                }
                if (handle_core_command(plugin_name, command, call, context_)) return;
            }
            const bool granted = context_.access.grants && context_.access.grants(call.command);
            responder.reject(granted ? not_supported(call.command) : not_found(call.command));
            return;
        }
        if (context_.access.own_command_refusal) {
            if (auto refusal = context_.access.own_command_refusal(call)) {
                log_refusal(*this, call, *refusal);
                responder.reject(*refusal);
                return;
            }
        }
        // Commands without the prefix belong to the application. False from its handler means an
        // unknown name, so the page still gets an answer.
        if (!handler_ || !handler_(call, handle())) responder.reject(not_found(call.command));
    } catch (const std::exception& e) {
        // Has no effect if the command had already answered before it threw.
        responder.reject(e.what());
    } catch (...) {
        responder.reject("the command failed");
    }
}

void AppCore::log(LogRecord record) const {
    LogSink sink;
    {
        const std::lock_guard lock(log_mutex_);
        // Copied under the lock but called after its release, so a sink may itself log or replace
        // the sink without deadlock.
        sink = log_sink_;
    }
    if (sink) sink(record);
}

void AppCore::set_log_sink(LogSink sink) {
    const std::lock_guard lock(log_mutex_);
    log_sink_ = std::move(sink);
}

std::string AppCore::page_scripts() const {
    std::ostringstream out;
    for (const auto& plugin : plugins_) {
        const std::string script = plugin->page_script();
        // The line break keeps a script that ends in a line comment from swallowing the next one.
        if (!script.empty()) out << script << '\n';
    }
    return out.str();
}

int AppCore::run() {
    AppHandle self = handle();
    for (auto& plugin : plugins_) plugin->initialize(self);
    const int code = backend_->run([this, self] {
        try {
            // Windows come before the setup hook, which can therefore count on them.
            for (const auto& window : context_.config.windows) backend_->create_window(window, self);
        } catch (const std::exception& e) {
            // Nothing can go on without the window: stop the loop with the run-failure status.
            console::err_line(std::string("Failed to setup app: ") + e.what());
            log(LogRecord{LogLevel::Error, "shell", std::string("Failed to setup app: ") + e.what()});
            // The loop is asked to end with status 101, and the return below skips the setup hook.
            backend_->quit(101);
            return;
        }
        if (setup_) setup_(self);
    });
    // Runs once the backend's loop has returned, in the order the plugins were registered.
    for (auto& plugin : plugins_) plugin->finish();
    // Tasks may still be running; what they leave in folders goes now, while the process can.
    exit_folders_->remove_all();
    return code;
}

Builder& Builder::plugin(std::unique_ptr<Plugin> p) {
    // Registration order matters: plugins are initialized in it, and the first with a matching
    // name receives a command.
    plugins_.push_back(std::move(p));
    return *this;
}

Builder& Builder::invoke_handler(InvokeHandler handler) {
    handler_ = std::move(handler);
    return *this;
}

Builder& Builder::setup(SetupHook hook) {
    setup_ = std::move(hook);
    return *this;
}

std::shared_ptr<AppCore> Builder::build(AppContext context, std::unique_ptr<Backend> backend) {
    // AppCore uses its backend without checking for null, so a missing one is refused here.
    if (!backend) throw ShellError("no backend to run the application on");
    // Plugins, handler and hook are moved out, so a builder serves for one build.
    return std::make_shared<AppCore>(std::move(context), std::move(plugins_), std::move(handler_), std::move(setup_),
                                     std::move(backend));
}

}  // namespace quorvel::shell
