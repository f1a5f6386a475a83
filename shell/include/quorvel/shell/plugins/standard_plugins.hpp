#pragma once
// The shell's plug-ins the kiosk registers: operating-system information, opening with the system
// handler, file system, logging and self-updating.

#include "quorvel/shell/app.hpp"
#include "quorvel/shell/context.hpp"
#include "quorvel/shell/plugin.hpp"
#include "quorvel/shell/plugins/updater_plugin.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::shell {

// Publishes a read-only description of the operating system in the page (`bridge.os`).
class OsInfoPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "os"; }
    [[nodiscard]] std::string page_script() const override;
};

// What the page learns of the operating system.
struct OsInfo {
    std::string platform;  // "linux"
    std::string family;    // "unix"
    std::string type;      // "linux"
    std::string version;   // kernel release
    std::string arch;      // "x86_64"
    std::string eol;       // "\n"
    std::string exe_extension;
};
OsInfo current_os_info();

// Opens web, mail and telephone addresses with the system's handler (`xdg-open`, found on PATH, run
// with an argument vector). Its page script hands clicks on links that open a new target to
// `plugin:shell|open` with `{path}`.
class OpenerPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "shell"; }
    void initialize(const AppHandle& app) override;
    [[nodiscard]] std::string page_script() const override;
    bool handle(const std::string& command, Invocation& call) override;

private:
    std::weak_ptr<AppCore> app_;  // the core owns this plug-in: a strong handle would be a cycle
};

// Why `address` may not be opened, or nothing when it may: only http, https, mailto and tel
// addresses without control characters or blanks.
std::optional<std::string> opener_refusal(std::string_view address);

class FsPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "fs"; }
};

// Carries the shell's and the plug-ins' own log records to standard output and to a size-capped
// file `<product>/logs/<product>.log` under the local application data folder.
class LogTargets;

class LogPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "log"; }
    void initialize(const AppHandle& app) override;
    void finish() override;  // writes what the throttle still counts

private:
    std::shared_ptr<LogTargets> targets_;
};

// Where the logging plug-in writes for the product `product`; throws ShellError without a data folder.
std::filesystem::path log_file_path(const std::string& product);

}  // namespace quorvel::shell
