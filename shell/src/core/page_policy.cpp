/*
 * Decides which addresses, frames and messages count as the program's own pages, and builds the
 * scripts that apply the same rules inside the page. A call starts at "invoke" in the bridge
 * script, passes as a "quorvel:invoke" event to the channel script, which adds the token and the
 * frame, and reaches parse_bridge_message in the shell; the answer returns as a "quorvel:reply"
 * event. Both ends must be given the same token. The camera rule is likewise split, between
 * media_guard_script for each frame and permission_granted for the engine's request.
 */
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
    // The parameter is an unsigned char because std::tolower is undefined for negative values,
    // which bytes above 0x7F would be as a signed char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

struct Parts {
    std::string scheme;     // lower case
    std::string authority;  // host[:port], as spelt
    bool hierarchical = false;
};

// Cuts the address as plain text and decodes nothing. The scheme "HTTPS" with "user@host:81"
// before the path gives "https" and "host:81". Without a colon all parts stay empty, and without
// "//" only the scheme is set, as for a "data:" address.
Parts split(std::string_view uri) {
    Parts p;
    const auto colon = uri.find(':');
    if (colon == std::string_view::npos) return p;
    p.scheme = lower(uri.substr(0, colon));
    std::string_view after = uri.substr(colon + 1);
    if (after.substr(0, 2) != "//") return p;
    p.hierarchical = true;
    after.remove_prefix(2);
    // The authority is cut off before the user name is looked for; otherwise an "@" in the path or
    // query would be taken for the end of one.
    std::string_view authority = after.substr(0, after.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    p.authority = std::string(authority);
    return p;
}

// The test of is_own_address for the bridge's scripts, as a JavaScript function of an address text.
std::string own_address_test_script() {
    // The JSON form of the text doubles as a quoted JavaScript string, so the prefix needs no
    // escaping by hand.
    const std::string root = std::string(kOwnOrigin) + "/";
    return "((href) => typeof href === 'string' && href.startsWith(" + nlohmann::json(root).dump() + "))";
}

}  // namespace

// The slash after the origin is required: without it, a longer host that merely begins with our
// origin's text would pass. The bare origin is refused too, and the comparison is exact in case.
// The first test guards the second, as substr throws when its start lies past the end.
// own_address_test_script repeats the rule in JavaScript, so both must change together.
bool is_own_address(std::string_view uri) {
    return uri.substr(0, kOwnOrigin.size()) == kOwnOrigin && uri.substr(kOwnOrigin.size(), 1) == "/";
}

// Gives the scheme and authority, or the text "null" for an address that has no authority, such as
// "about:" or "data:". Only the scheme is put in lower case; the authority keeps its spelling and
// port.
std::string origin_of(std::string_view uri) {
    if (is_own_address(uri)) return std::string(kOwnOrigin);
    const Parts p = split(uri);
    if (!p.hierarchical || p.authority.empty()) return "null";
    std::string origin = p.scheme + "://" + p.authority;
    // Our origin spelt with a user name: not ours, and no origin of its own either.
    return origin == kOwnOrigin ? "null" : origin;
}

// Sees the address but not the frame that wants it. The three extra schemes are therefore let
// through here, and the "navigate" listener in channel_script refuses them in the top frame.
bool navigation_allowed(std::string_view uri) {
    if (is_own_address(uri)) return true;
    const Parts p = split(uri);
    return p.scheme == "about" || p.scheme == "data" || p.scheme == "blob";
}

bool shows_our_page(std::string_view uri, const AssetResolver& assets) {
    const auto path = own_asset_path(uri);
    return path && assets.serves_page(*path);
}

// The type has to be exactly "text/html"; with a parameter such as a charset behind it, it does
// not match.
bool top_frame_may_show(std::string_view uri, std::string_view mime_type, const AssetResolver& assets) {
    return mime_type == "text/html" && shows_our_page(uri, assets);
}

// Keeps the leading slash and the query but drops the fragment: what follows the origin as
// "/a.html?x=1#top" gives "/a.html?x=1". An address that is not ours gives nullopt, which
// shows_our_page takes as a no.
std::optional<std::string> own_asset_path(std::string_view uri) {
    if (!is_own_address(uri)) return std::nullopt;
    std::string_view rest = uri.substr(kOwnOrigin.size());
    return std::string(rest.substr(0, rest.find('#')));
}

bool permission_granted(const PermissionAsk& ask, std::string_view page_uri) {
    if (!is_own_address(page_uri)) return false;
    switch (ask.kind) {
        case PermissionAsk::Kind::UserMedia:
            // The camera alone is granted. A request that also wants the microphone or the display
            // is refused whole, not reduced to the camera.
            return ask.video && !ask.audio && !ask.display;
        case PermissionAsk::Kind::DeviceInfo:
            return true;
        case PermissionAsk::Kind::Other:
            return false;
    }
    // Reached only by a value outside the cases above, which is refused.
    return false;
}

// Leading slashes are dropped so that exactly one follows the origin: "a.html" and "//a.html" give
// the same address. The result always begins with our origin and a slash, and so passes
// is_own_address. "/index.html" misses the shortcut and keeps its file name.
std::string start_address(std::string_view window_url) {
    std::string base = std::string(kOwnOrigin) + "/";
    if (window_url == "index.html" || window_url.empty()) return base;
    while (!window_url.empty() && window_url.front() == '/') window_url.remove_prefix(1);
    return base + std::string(window_url);
}

// "invoke" numbers each call and stores its resolve and reject under that number until a reply
// carries it back; a reply with an unknown number is ignored, so a second answer does nothing. The
// envelope is JSON text inside JSON text, hence the two parses. The script runs only in the top
// frame, on one of our addresses.
std::string page_bridge_script(std::string_view plugin_scripts) {
    std::string script = R"JS((() => {
  if (window.top !== window || !)JS" +
                         own_address_test_script() + R"JS((location.href)) return;
  // Run again for a document written over by document.open(): the window, and the frozen bridge on
  // it, stay.
  if (Object.prototype.hasOwnProperty.call(window, '__QUORVEL__')) return;
  // Everything the shim uses is taken now, before any page script runs, so a page script that
  // replaces a built-in later changes nothing here.
  const doc = document;
  const apply = Reflect.apply;
  const stringify = JSON.stringify;
  const parse = JSON.parse;
  const Event = CustomEvent;
  const PromiseOf = Promise;
  const toText = String;
  const dispatch = EventTarget.prototype.dispatchEvent;
  const listen = EventTarget.prototype.addEventListener;
  const detailOf = Object.getOwnPropertyDescriptor(CustomEvent.prototype, 'detail').get;
  const pending = new Map();
  const pendingGet = Map.prototype.get;
  const pendingSet = Map.prototype.set;
  const pendingDelete = Map.prototype.delete;
  let next = 0;
  const onReply = (event) => {
    let id;
    let envelope;
    try {
      [id, envelope] = parse(apply(detailOf, event, []));
      envelope = parse(envelope);
    } catch (e) {
      return;
    }
    const call = apply(pendingGet, pending, [id]);
    if (!call) return;
    apply(pendingDelete, pending, [id]);
    if (envelope && envelope.ok) call.resolve(envelope.value);
    else call.reject(toText(envelope ? envelope.error : 'no answer'));
  };
  apply(listen, doc, ['quorvel:reply', onReply]);
  const bridge = {
    invoke(cmd, args = {}) {
      let request;
      const id = ++next;
      try {
        // Only the page's own arguments pass through stringify (and whatever toJSON the page set).
        const argsText = stringify(args === undefined ? {} : args);
        request = '[' + id + ',' + stringify(toText(cmd)) + ',' + (typeof argsText === 'string' ? argsText : '{}') + ']';
      } catch (e) {
        return PromiseOf.reject(`the arguments of ${cmd} cannot be sent: ${e && e.message ? e.message : e}`);
      }
      return new PromiseOf((resolve, reject) => {
        apply(pendingSet, pending, [id, { resolve, reject }]);
        // document.open() drops the document's listeners: the same one again, so the answer (a
        // refusal, for a written document) still arrives.
        apply(listen, doc, ['quorvel:reply', onReply]);
        apply(dispatch, doc, [new Event('quorvel:invoke', { detail: request })]);
      });
    },
    os: {},
  };
  try {
)JS";
    // The plug-in scripts are spliced in as source, so they see "bridge" as a local name and can
    // add to it. They have to stand before the freeze below. The surrounding try catches what they
    // throw while running, but a syntax error in them would keep the whole script from starting,
    // so the text must be valid JavaScript.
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

// Builds the side of the bridge that holds the token and talks to the shell's message handler. It
// stops at once outside the top frame, on a foreign address or without the handler. A post that
// fails is answered with an envelope whose "ok" is false, so the page's promise is rejected
// instead of left waiting. The token goes into the messages to the shell and is left out of the
// reply event, which the page can read.
std::string channel_script(std::string_view token) {
    const std::string own = own_address_test_script();
    std::string script = R"JS((() => {
  const own = )JS" + own +
                         R"JS(;
  if (window.top !== window || !own(location.href)) return;
  const handlers = window.webkit && window.webkit.messageHandlers;
  if (!handlers || !handlers.quorvel) return;
  const channel = handlers.quorvel;
  // The top frame stays on our pages. Blank and in-memory documents are allowed for frames inside
  // them, and the web view's navigation policy cannot tell the top frame from those, so the top
  // frame's own navigation event refuses them here, before the page is replaced.
  if (window.navigation) {
    window.navigation.addEventListener('navigate', (event) => {
      if (!own(event.destination.url) && event.cancelable) event.preventDefault();
    });
  }
  const token = )JS";
    // Written through the JSON library so that the token arrives as a quoted, escaped string;
    // joined in plainly, a quote inside it would end the literal.
    script += nlohmann::json(std::string(token)).dump();
    script += R"JS(;
  // Each document this script starts in says so, with its token. The shell knows the one document a
  // load of ours made with that token; any other (a document written over by document.open(), or by
  // a javascript: address, which the engine makes without a load) is not a page we served, whatever
  // it shows, and the shell puts our page back.
  const started = handlers[)JS";
    // The name is a quoted key in brackets, so it need not be an identifier. This handler may be
    // missing; the start notice is then skipped and calls still work.
    script += nlohmann::json(std::string(kDocumentStartedHandler)).dump();
    script += R"JS(];
  if (started) started.postMessage(token);
  document.addEventListener('quorvel:invoke', (event) => {
    let id;
    let cmd;
    let args;
    try {
      [id, cmd, args] = JSON.parse(event.detail);
    } catch (e) {
      return;
    }
    const reply = (envelope) =>
      document.dispatchEvent(new CustomEvent('quorvel:reply', { detail: JSON.stringify([id, envelope]) }));
    const frame = { top: window.top === window, href: location.href };
    const message = { cmd: String(cmd), args: args === undefined ? {} : args, token, frame };
    channel.postMessage(JSON.stringify(message))
      .then(reply, (e) => reply(JSON.stringify({ ok: false, error: String(e && e.message ? e.message : e) })));
  });
})();
)JS";
    return script;
}

// Takes the capture functions away frame by frame. Frames of another origin lose "mediaDevices"
// itself; our own keep a "getUserMedia" that rejects any request for audio and passes on nothing
// but the video constraint. The replacement is defined as not configurable, and that same flag
// tells a second run that the work is done, so the wrapper is not wrapped again.
std::string media_guard_script() {
    std::string script = R"JS((() => {
  // The engine asks the shell for the camera without saying which frame wants it, so each frame is
  // decided here, as it starts and before its own script runs.
  const drop = (owner, name) => {
    try {
      delete owner[name];
    } catch (e) {
      // not there
    }
  };
  drop(Navigator.prototype, 'getUserMedia');
  drop(Navigator.prototype, 'webkitGetUserMedia');
  if (self.origin !== )JS";
    script += nlohmann::json(std::string(kOwnOrigin)).dump();
    script += R"JS() {
    // A frame of another origin (a sandboxed frame is "null", so is an in-memory page) gets no
    // capture devices and learns none of their names.
    drop(Navigator.prototype, 'mediaDevices');
    if (self.MediaDevices) {
      for (const name of ['getUserMedia', 'getDisplayMedia', 'enumerateDevices']) drop(MediaDevices.prototype, name);
    }
    return;
  }
  if (!self.MediaDevices) return;
  const own = Object.getOwnPropertyDescriptor(MediaDevices.prototype, 'getUserMedia');
  // Not there, or already ours: the engine runs this again when a page script opens the document anew.
  if (!own || typeof own.value !== 'function' || !own.configurable) return;
  // Our own frames: the camera only. The engine is handed constraints of our own making, so what it
  // reads is what was checked here.
  const ask = own.value;
  const apply = Reflect.apply;
  const Refusal = DOMException;
  const PromiseOf = Promise;
  drop(MediaDevices.prototype, 'getDisplayMedia');
  Object.defineProperty(MediaDevices.prototype, 'getUserMedia', {
    configurable: false,
    writable: false,
    value: function getUserMedia(constraints) {
      const audio = constraints ? constraints.audio : undefined;
      const video = constraints ? constraints.video : undefined;
      if (audio) return PromiseOf.reject(new Refusal('This kiosk gives no microphone.', 'NotAllowedError'));
      return apply(ask, this, [{ video }]);
    },
  });
})();
)JS";
    return script;
}

// nullopt means the text is no message at all: it does not parse, or has no "cmd" string. A
// message with a wrong token or frame is still returned, with from_bridge false, so the caller has
// to look at that flag before acting on the command.
std::optional<BridgeMessage> parse_bridge_message(std::string_view text, std::string_view token) {
    Json doc;
    try {
        check_json_depth(text);
        doc = Json::parse(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!doc.is_object() || !doc.contains("cmd") || !doc.at("cmd").is_string()) return std::nullopt;
    BridgeMessage message;
    message.command = doc.at("cmd").get<std::string>();
    // The arguments may be of any JSON type and are not checked here; when they are absent, the
    // member keeps its default.
    if (doc.contains("args")) message.args = doc.at("args");
    // An empty expected token matches nothing. Without that test, a message carrying an empty
    // token would count as genuine before a token was set.
    const bool has_token = !token.empty() && doc.contains("token") && doc.at("token").is_string() &&
                           doc.at("token").get<std::string>() == token;
    const auto frame = doc.find("frame");
    // "top" must be the JSON value true and "href" a text under our origin. The order matters:
    // each test makes sure that the following "at" finds its member, as "at" throws on a missing
    // one. The frame is described by the sender itself, so it counts only together with the token.
    const bool from_our_top_frame = frame != doc.end() && frame->is_object() && frame->contains("top") &&
                                    frame->at("top") == true && frame->contains("href") &&
                                    frame->at("href").is_string() &&
                                    is_own_address(frame->at("href").get<std::string>());
    message.from_bridge = has_token && from_our_top_frame;
    return message;
}

// Gives 16 random bytes as 32 hex digits, the high half of each byte first, so 0xA7 becomes "a7".
std::string new_bridge_token() {
    std::array<unsigned char, 16> bytes{};
    std::size_t got = 0;
    // getrandom may deliver fewer bytes than asked for, so each round fills in behind those
    // already there. A failure throws, since going on would leave zero bytes in the token and make
    // it easier to guess.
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
