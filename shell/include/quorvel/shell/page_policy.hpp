#pragma once
// What the web view may do, decided from addresses alone (no GTK here, so it is tested headless):
// which navigations stay, which requests our scheme serves, and the bridge script and messages.

#include "quorvel/shell/asset_resolver.hpp"
#include "quorvel/shell/json.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::shell {

// Our address has one spelling, "quorvel://localhost/" followed by the rest of the path, the query
// and the fragment. The engine keeps the host as it is written, so "quorvel://LOCALHOST/" is
// another address, which we neither serve nor let a frame go to; so is our origin with no path
// ("quorvel://localhost?x"), which the engine keeps without one. The bridge's scripts test the same
// way, and are put only where the engine matches "quorvel://localhost/*".
bool is_own_address(std::string_view uri);

// "quorvel://localhost" for our own pages, "scheme://host[:port]" for others (the host as spelt),
// "null" when the address has no host.
std::string origin_of(std::string_view uri);

// Our pages, and the blank, inline and in-memory documents the page itself makes (about:, data:,
// blob:). Everything else is refused.
bool navigation_allowed(std::string_view uri);

// Whether `uri` is our address of a route the page itself (index.html) answers, not of another of
// our files, whatever its content type.
bool shows_our_page(std::string_view uri, const AssetResolver& assets);

// The top frame shows our page only (HTML from our address of a route of the page); the blank and
// in-memory documents are for frames inside it, and the other files of ours (scripts, styles,
// images, model weights served as HTML) serve the page without ever being shown as it. The shell
// refuses any other response for the top frame before it is shown, and checks again what commits.
bool top_frame_may_show(std::string_view uri, std::string_view mime_type, const AssetResolver& assets);

// The path (with its query, without the fragment) our scheme serves for `uri`; nothing for an
// address that is not on our origin.
std::optional<std::string> own_asset_path(std::string_view uri);

// The address the web view starts at for a window's `url`: "index.html" is the page's root.
std::string start_address(std::string_view window_url);

// The bridge lives in two scripts, both injected at document start in our own top frame only.
// The page's script (the page's own world) defines `window.__QUORVEL__` with `invoke(cmd, args = {})`
// and `os`, runs the plug-ins' scripts and freezes it; it holds no secret, and takes every built-in
// it uses before the page runs. It hands each call as a DOM event to the channel script, which runs
// in the script world `kBridgeWorld`, where page script cannot reach: only there is the message
// handler `quorvel` registered, and only there is the token. Its answer (the `{ok, value|error}`
// envelope) comes back the same way.
inline constexpr const char* kBridgeWorld = "quorvel-bridge";
// The channel script's message (in `kBridgeWorld` too), posted with its token by every document it
// starts in. One load of ours makes one document; a second with the same token, or one with a token
// that no committed load of ours had, was written without a load (document.open(), a javascript:
// address) and is not our page.
inline constexpr const char* kDocumentStartedHandler = "quorvel-document-started";
std::string page_bridge_script(std::string_view plugin_scripts);
std::string channel_script(std::string_view token);

// A permission the page asks for: the camera (user media, with what it wants) or the names of the
// media devices. Only our own pages get them, and of user media only the camera alone.
struct PermissionAsk {
    enum class Kind { UserMedia, DeviceInfo, Other } kind = Kind::Other;
    bool video = false;
    bool audio = false;
    bool display = false;
};
bool permission_granted(const PermissionAsk& ask, std::string_view page_uri);

// The engine does not say which frame asks for a device, only the view's address. This script,
// injected at document start into every frame in the page's world, decides by the frame's own
// origin: a frame of another origin (a sandboxed frame's is "null") has no media devices at all,
// our own frames may ask for the camera only (a request naming the microphone is refused before it
// reaches the engine). The shell's permission check stays behind it.
std::string media_guard_script();

struct BridgeMessage {
    std::string command;
    Json args = Json::object();  // `{}` when none
    bool from_bridge = false;    // carried our token, from a top frame showing our origin
};

// Reads one posted message; nothing when it is not a bridge message at all.
std::optional<BridgeMessage> parse_bridge_message(std::string_view text, std::string_view token);

// A fresh random token (32 hex digits) that only our injected script knows.
std::string new_bridge_token();

}  // namespace quorvel::shell
