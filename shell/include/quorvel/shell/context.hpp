#pragma once
// Everything the shell needs before it can create the window.

#include "quorvel/shell/asset_resolver.hpp"
#include "quorvel/shell/invocation.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::shell {

struct WindowConfig {
    std::string label = "main";
    std::string url = "index.html";
    std::string title;
    bool fullscreen = false;
    int width = 800;
    int height = 600;
    bool resizable = true;
    bool incognito = false;
    bool zoom_hotkeys_enabled = false;
};

struct UpdaterConfig {
    std::vector<std::string> endpoints;
    std::string pubkey;  // minisign public key text, Base64 of both lines
    std::string install_mode = "quiet";
    std::vector<std::string> installer_args;
};

struct AppConfig {
    std::string product_name;
    std::string version;
    std::string identifier;
    std::vector<WindowConfig> windows;
    UpdaterConfig updater;
};

// Decides whether a shell or plug-in command may run for a call; the program's own commands are
// checked by `own_command_admitted`. Both return an error text when refused.
struct AccessControl {
    std::function<std::optional<std::string>(const Invocation&)> plugin_command_refusal;
    std::function<std::optional<std::string>(const Invocation&)> own_command_refusal;
};

struct AppContext {
    AppConfig config;
    std::shared_ptr<const AssetResolver> assets;
    AccessControl access;
};

}  // namespace quorvel::shell
