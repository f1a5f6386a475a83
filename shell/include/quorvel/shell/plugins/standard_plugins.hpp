#pragma once
// The shell's plug-ins the kiosk registers: operating-system information, opening with the system
// handler, file system, logging and self-updating.

#include "quorvel/shell/context.hpp"
#include "quorvel/shell/plugin.hpp"

#include <memory>

namespace quorvel::shell {

class OsInfoPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "os"; }
};

class OpenerPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "opener"; }
};

class FsPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "fs"; }
};

class LogPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "log"; }
};

class UpdaterPlugin : public Plugin {
public:
    [[nodiscard]] std::string name() const override { return "updater"; }
    void initialize(const AppHandle& app) override;
    [[nodiscard]] const UpdaterConfig& settings() const { return settings_; }

private:
    UpdaterConfig settings_;
};

}  // namespace quorvel::shell
