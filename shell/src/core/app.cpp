#include "quorvel/shell/app.hpp"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace quorvel::shell {

namespace {

std::string not_found(const std::string& command) { return "Command " + command + " not found"; }

// argv of this process, read back for a restart.
std::vector<std::string> own_arguments() {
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

void AppHandle::restart() const {
    std::vector<std::string> args = own_arguments();
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argv.data());
    std::fprintf(stderr, "restart failed: %s\n", std::strerror(errno));
    std::_Exit(1);
}

const AppContext& AppHandle::context() const { return core_->context(); }

const std::string& AppHandle::version() const { return core_->context().config.version; }

AppCore::AppCore(AppContext context, std::vector<std::unique_ptr<Plugin>> plugins, InvokeHandler handler,
                 SetupHook setup, std::unique_ptr<Backend> backend)
    : context_(std::move(context)),
      plugins_(std::move(plugins)),
      handler_(std::move(handler)),
      setup_(std::move(setup)),
      backend_(std::move(backend)) {}

AppCore::~AppCore() = default;

void AppCore::deliver(Invocation call) {
    const Responder responder = call.responder;
    try {
        constexpr std::string_view prefix = "plugin:";
        if (call.command.rfind(prefix, 0) == 0) {
            if (context_.access.plugin_command_refusal) {
                if (auto refusal = context_.access.plugin_command_refusal(call)) {
                    responder.reject(*refusal);
                    return;
                }
            }
            const std::string rest = call.command.substr(prefix.size());
            const auto bar = rest.find('|');
            if (bar != std::string::npos) {
                const std::string plugin_name = rest.substr(0, bar);
                const std::string command = rest.substr(bar + 1);
                for (auto& plugin : plugins_) {
                    if (plugin->name() == plugin_name) {
                        if (plugin->handle(command, call)) return;
                        break;
                    }
                }
            }
            responder.reject(not_found(call.command));
            return;
        }
        if (context_.access.own_command_refusal) {
            if (auto refusal = context_.access.own_command_refusal(call)) {
                responder.reject(*refusal);
                return;
            }
        }
        if (!handler_ || !handler_(call, handle())) responder.reject(not_found(call.command));
    } catch (const std::exception& e) {
        responder.reject(e.what());
    } catch (...) {
        responder.reject("the command failed");
    }
}

std::string AppCore::page_scripts() const {
    std::ostringstream out;
    for (const auto& plugin : plugins_) {
        const std::string script = plugin->page_script();
        if (!script.empty()) out << script << '\n';
    }
    return out.str();
}

int AppCore::run() {
    AppHandle self = handle();
    for (auto& plugin : plugins_) plugin->initialize(self);
    return backend_->run([this, self] {
        for (const auto& window : context_.config.windows) backend_->create_window(window, self);
        if (setup_) setup_(self);
    });
}

Builder& Builder::plugin(std::unique_ptr<Plugin> p) {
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
    if (!backend) throw ShellError("no backend to run the application on");
    return std::make_shared<AppCore>(std::move(context), std::move(plugins_), std::move(handler_),
                                     std::move(setup_), std::move(backend));
}

}  // namespace quorvel::shell
