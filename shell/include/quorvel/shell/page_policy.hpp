#pragma once
// What the web view may do, decided from addresses alone (no GTK here, so it is tested headless):
// which navigations stay, which requests our scheme serves, and the bridge script and messages.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::shell {

// "quorvel://localhost" for our own pages, "scheme://host[:port]" for others, "null" when the
// address has no host.
std::string origin_of(std::string_view uri);

// Our pages, and the blank, inline and in-memory documents the page itself makes (about:, data:,
// blob:). Everything else is refused.
bool navigation_allowed(std::string_view uri);

// The path (with its query, without the fragment) our scheme serves for `uri`; nothing for an
// address that is not on our origin.
std::optional<std::string> own_asset_path(std::string_view uri);

// The address the web view starts at for a window's `url`: "index.html" is the page's root.
std::string start_address(std::string_view window_url);

// Script injected at document start in our own top frame: defines `window.__QUORVEL__` with
// `invoke(cmd, args = {})` posting `{cmd, args, token}` to the message handler `quorvel` and
// unwrapping the `{ok, value|error}` envelope, then runs the plug-ins' scripts and freezes it.
std::string bridge_script(std::string_view token, std::string_view plugin_scripts);

// A permission the page asks for: the camera (user media, with what it wants) or the names of the
// media devices. Only our own pages get them, and of user media only the camera alone.
struct PermissionAsk {
    enum class Kind { UserMedia, DeviceInfo, Other } kind = Kind::Other;
    bool video = false;
    bool audio = false;
    bool display = false;
};
bool permission_granted(const PermissionAsk& ask, std::string_view page_uri);

struct BridgeMessage {
    std::string command;
    nlohmann::json args = nlohmann::json::object();  // `{}` when none
    bool from_bridge = false;  // carried our token
};

// Reads one posted message; nothing when it is not a bridge message at all.
std::optional<BridgeMessage> parse_bridge_message(std::string_view text, std::string_view token);

// A fresh random token (32 hex digits) that only our injected script knows.
std::string new_bridge_token();

}  // namespace quorvel::shell
