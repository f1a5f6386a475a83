#pragma once
// Everything the shell needs before it can create the window.

#include "quorvel/shell/asset_resolver.hpp"
#include "quorvel/shell/invocation.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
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
    bool closable = true;
    bool decorations = true;
    bool visible = true;
    bool focus = true;
    bool maximized = false;
    bool always_on_top = false;
    bool center = false;
    bool incognito = false;
    bool zoom_hotkeys_enabled = false;
    bool devtools = false;
};

struct UpdaterConfig {
    std::vector<std::string> endpoints;
    std::string pubkey;  // minisign public key text, Base64 of both lines
    std::string install_mode = "quiet";
    std::vector<std::string> installer_args;
};

struct SecurityConfig {
    std::optional<std::string> csp;  // none: served pages carry no policy
    bool freeze_prototype = false;
    bool asset_protocol_enabled = false;
};

struct AppConfig {
    std::string product_name;
    std::string version;
    std::string identifier;
    std::vector<WindowConfig> windows;
    SecurityConfig security;
    UpdaterConfig updater;
};

struct SemVer {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    friend bool operator==(const SemVer&, const SemVer&) = default;
};

struct PackageInfo {
    std::string name;
    SemVer version;
    std::string authors;
    std::string description;
    std::string package_name;
};

// Straight RGBA rows, referenced in place (the pixels live in the program's constant data).
struct Icon {
    std::span<const std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

// Decides whether a shell or plug-in command may run for a call; the program's own commands are
// checked by `own_command_admitted`. Both return an error text when refused.
struct AccessControl {
    std::function<std::optional<std::string>(const Invocation&)> plugin_command_refusal;
    std::function<std::optional<std::string>(const Invocation&)> own_command_refusal;
    // Whether a plug-in command is granted at all: an admitted command that no plug-in answers is
    // then "not supported here" rather than unknown.
    std::function<bool(const std::string& command)> grants;
};

struct AppContext {
    AppConfig config;
    std::shared_ptr<const AssetResolver> assets;
    Icon default_window_icon;
    PackageInfo package;
    AccessControl access;
};

}  // namespace quorvel::shell
