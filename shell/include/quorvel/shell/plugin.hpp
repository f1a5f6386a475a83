#pragma once
// A shell plug-in: initialised in registration order, may answer its own commands
// ("plugin:<name>|<command>").

#include "quorvel/shell/invocation.hpp"

#include <string>

namespace quorvel::shell {

class AppHandle;

class Plugin {
public:
    virtual ~Plugin() = default;
    [[nodiscard]] virtual std::string name() const = 0;
    // Called once by the shell, in registration order, before the event loop starts.
    virtual void initialize(const AppHandle& /*app*/) {}
    // Script the page gets at document start (may be empty), in our own top frame only. It runs
    // where `bridge` names the object the page sees as `window.__QUORVEL__` (with `invoke` and
    // `os`) before that object is frozen.
    [[nodiscard]] virtual std::string page_script() const { return {}; }
    // Takes one of the plug-in's own commands (the part after '|'); false when it has no such command.
    virtual bool handle(const std::string& /*command*/, Invocation& /*call*/) { return false; }
    // Called once by the shell, in registration order, when the event loop has ended.
    virtual void finish() {}
};

}  // namespace quorvel::shell
