#include "quorvel/shell/page_policy.hpp"

#include "quorvel/shell/json_reader.hpp"

#include "quorvel/shell/app.hpp"
#include "quorvel/shell/origin.hpp"

#include <sys/random.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvel::shell {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

struct Parts {
    std::string scheme;
    std::string authority;  // host[:port], lower case
    std::string rest;       // path, query and fragment
    bool hierarchical = false;
};

Parts split(std::string_view uri) {
    Parts p;
    const auto colon = uri.find(':');
    if (colon == std::string_view::npos) return p;
    p.scheme = lower(uri.substr(0, colon));
    std::string_view after = uri.substr(colon + 1);
    if (after.substr(0, 2) != "//") {
        p.rest = std::string(after);
        return p;
    }
    p.hierarchical = true;
    after.remove_prefix(2);
    const auto end = after.find_first_of("/?#");
    std::string_view authority = after.substr(0, end);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    p.authority = lower(authority);
    p.rest = end == std::string_view::npos ? "" : std::string(after.substr(end));
    return p;
}

bool is_own(const Parts& p) { return p.hierarchical && p.scheme == kOwnScheme && p.authority == kOwnHost; }

}  // namespace

std::string origin_of(std::string_view uri) {
    const Parts p = split(uri);
    if (!p.hierarchical || p.authority.empty()) return "null";
    return p.scheme + "://" + p.authority;
}

bool navigation_allowed(std::string_view uri) {
    const Parts p = split(uri);
    if (is_own(p)) return true;
    return p.scheme == "about" || p.scheme == "data" || p.scheme == "blob";
}

std::optional<std::string> own_asset_path(std::string_view uri) {
    const Parts p = split(uri);
    if (!is_own(p)) return std::nullopt;
    std::string path = p.rest.substr(0, p.rest.find('#'));
    if (path.empty() || path.front() != '/') path.insert(0, "/");
    return path;
}

bool permission_granted(const PermissionAsk& ask, std::string_view page_uri) {
    if (origin_of(page_uri) != kOwnOrigin) return false;
    switch (ask.kind) {
        case PermissionAsk::Kind::UserMedia: return ask.video && !ask.audio && !ask.display;
        case PermissionAsk::Kind::DeviceInfo: return true;
        case PermissionAsk::Kind::Other: return false;
    }
    return false;
}

std::string start_address(std::string_view window_url) {
    std::string base = std::string(kOwnOrigin) + "/";
    if (window_url == "index.html" || window_url.empty()) return base;
    while (!window_url.empty() && window_url.front() == '/') window_url.remove_prefix(1);
    return base + std::string(window_url);
}

std::string bridge_script(std::string_view token, std::string_view plugin_scripts) {
    const nlohmann::json token_literal = std::string(token);
    std::string script = R"JS((() => {
  if (window.top !== window || location.protocol !== 'quorvel:' || location.host !== 'localhost') return;
  const handlers = window.webkit && window.webkit.messageHandlers;
  if (!handlers || !handlers.quorvel) return;
  const channel = handlers.quorvel;
  const post = channel.postMessage.bind(channel);
  const token = )JS";
    script += token_literal.dump();
    script += R"JS(;
  const bridge = {
    invoke(cmd, args = {}) {
      let message;
      try {
        message = JSON.stringify({ cmd: String(cmd), args: args === undefined ? {} : args, token });
      } catch (e) {
        return Promise.reject(`the arguments of ${cmd} cannot be sent: ${e && e.message ? e.message : e}`);
      }
      return post(message).then(
        (reply) => {
          const envelope = JSON.parse(reply);
          if (envelope.ok) return envelope.value;
          throw String(envelope.error);
        },
        (e) => { throw String(e && e.message ? e.message : e); });
    },
    os: {},
  };
  try {
)JS";
    script += plugin_scripts;
    script += R"JS(
  } catch (e) {
    console.error('a plug-in script failed:', e);
  }
  Object.freeze(bridge.os);
  Object.defineProperty(window, '__QUORVEL__', { value: Object.freeze(bridge), enumerable: false });
})();
)JS";
    return script;
}

std::optional<BridgeMessage> parse_bridge_message(std::string_view text, std::string_view token) {
    nlohmann::json doc;
    try {
        check_json_depth(text);
        doc = nlohmann::json::parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("cmd") || !doc.at("cmd").is_string()) return std::nullopt;
    BridgeMessage message;
    message.command = doc.at("cmd").get<std::string>();
    if (doc.contains("args")) message.args = doc.at("args");
    message.from_bridge = !token.empty() && doc.contains("token") && doc.at("token").is_string() &&
                          doc.at("token").get<std::string>() == token;
    return message;
}

std::string new_bridge_token() {
    std::array<unsigned char, 16> bytes{};
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::getrandom(bytes.data() + got, bytes.size() - got, 0);
        if (n <= 0) throw ShellError("no random bytes for the bridge token");
        got += static_cast<std::size_t>(n);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += kHex[b >> 4];
        out += kHex[b & 0xf];
    }
    return out;
}

}  // namespace quorvel::shell
