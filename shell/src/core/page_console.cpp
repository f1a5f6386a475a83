/*
 * Carries a page's console output and uncaught errors to the shell as single log lines. The
 * console script wraps the page's console methods and sends each message as JSON text in a
 * "quorvel:console" event on the document; the relay script picks that event up and posts its text
 * to the shell, where page_console_line formats it. The event is the only link between the two
 * scripts, so its name and its text form must change in both together. Any script in the page can
 * dispatch the same event, so the shell checks and cuts everything again.
 */
#include "quorvel/shell/page_console.hpp"

#include "quorvel/shell/json_reader.hpp"
#include "quorvel/shell/one_line.hpp"

#include <algorithm>
#include <array>

namespace quorvel::shell {

namespace {

// Long enough for any message of the page's own; a frame that writes more is cut, not dropped. The
// console script cuts the text to as many UTF-16 code units before it builds the message.
constexpr std::size_t kMaxText = 8192;
// What the relay posts at most, in UTF-16 code units: a message of the console script, its text
// cut and every character of it escaped, stays well inside. A message the shell is handed that is
// longer than its UTF-8 form of these could be is not the relay's, and is not parsed.
constexpr std::size_t kMaxMessageUnits = 65536;
// A UTF-16 code unit takes at most three bytes in UTF-8, as a surrogate pair is two units for four
// bytes. The limit is thus 3 * 65536 = 196608 bytes.
constexpr std::size_t kMaxMessageBytes = 3 * kMaxMessageUnits;

// These are the values the console script sends; its "dir" calls arrive as "log". A level added to
// the script has to be added here, or it is written as "log".
constexpr std::array<std::string_view, 6> kLevels{"debug", "log", "info", "warn", "error", "trace"};

// An absent member and one that is not a text both read as empty, so page_console_line needs no
// type check for each.
std::string member(const Json& doc, const char* name) {
    const auto it = doc.find(name);
    return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The limits are spliced in as numbers, so the page and the shell cut at the same figures. A
// wrapped method sends its message first and then calls the original, so the engine's own console
// still gets it. Arguments are joined with spaces until the text passes the limit. A value that
// throws while being described becomes "[unprintable]", and a failed dispatch is swallowed, so the
// logging step does not make the page's console call fail.
std::string page_console_script() {
    return R"JS((() => {
  // Once a window: the engine runs this again for a document written over by document.open(), whose
  // console is the same one.
  if (Object.prototype.hasOwnProperty.call(window, 'quorvelConsole')) return;
  Object.defineProperty(window, 'quorvelConsole', { value: true });
  // Taken now, before any page script runs; the message is written by hand from strings, so no
  // toJSON the page sets on a prototype reaches it.
  const apply = Reflect.apply;
  const dispatch = EventTarget.prototype.dispatchEvent;
  const Event = CustomEvent;
  const doc = document;
  const stringify = JSON.stringify;
  const toText = String;
  const slice = String.prototype.slice;
  const kindOf = Object.prototype.toString;
  const place = location;
  const top = window.top === window;
  const maxText = )JS" +
           std::to_string(kMaxText) + R"JS(;
  const maxAddress = )JS" +
           std::to_string(kMaxAddressBytes) + R"JS(;
  // Cut before anything else is done with it: a frame may hand the console megabytes.
  const cut = (text, max) => (text.length > max ? apply(slice, text, [0, max]) : text);
  const origin = cut(toText(self.origin), maxAddress);
  const describe = (value) => {
    try {
      if (typeof value === 'string') return value;
      if (value === null || (typeof value !== 'object' && typeof value !== 'function')) return toText(value);
      if (apply(kindOf, value, []) === '[object Error]') {
        const stack = value.stack;
        return toText(value) + (typeof stack === 'string' && stack ? '\n' + stack : '');
      }
      const json = typeof value === 'object' ? stringify(value) : undefined;
      return typeof json === 'string' ? json : toText(value);
    } catch (e) {
      return '[unprintable]';
    }
  };
  const send = (level, args, first) => {
    let text = first === undefined ? '' : first;
    for (let i = 0; i < args.length && text.length <= maxText; i += 1) {
      text += (i > 0 || first !== undefined ? ' ' : '') + cut(describe(args[i]), maxText);
    }
    let href = '';
    try {
      href = cut(toText(place.href), maxAddress);
    } catch (e) {
      // a frame whose address cannot be read still has its message written
    }
    const message = '{"level":' + stringify(level) + ',"top":' + (top ? 'true' : 'false') + ',"origin":' +
      stringify(origin) + ',"href":' + stringify(href) + ',"text":' + stringify(cut(text, maxText)) + '}';
    try {
      apply(dispatch, doc, [new Event('quorvel:console', { detail: message })]);
    } catch (e) {
      // the console goes on
    }
  };
  const target = console;
  const levels = { debug: 'debug', log: 'log', info: 'info', warn: 'warn', error: 'error', trace: 'trace', dir: 'log' };
  for (const name in levels) {
    const original = target[name];
    if (typeof original !== 'function') continue;
    const level = levels[name];
    target[name] = function (...args) {
      send(level, args);
      return apply(original, target, args);
    };
  }
  const assert = target.assert;
  if (typeof assert === 'function') {
    target.assert = function (condition, ...args) {
      if (!condition) send('error', args, 'Assertion failed:');
      return apply(assert, target, arguments);
    };
  }
  // What the engine would otherwise have said on its console about the page's own failures.
  addEventListener('error', (event) => {
    if (event.message === undefined) return;
    const where = event.filename ? ` (${event.filename}:${event.lineno}:${event.colno})` : '';
    send('error', [event.error !== undefined && event.error !== null ? event.error : event.message], 'Uncaught' + where + ':');
  });
  addEventListener('unhandledrejection', (event) => send('error', [event.reason], 'Unhandled promise rejection:'));
})();
)JS";
}

// The handler's name is spliced in behind a dot, so kPageConsoleHandler must be a valid JavaScript
// identifier. Without that handler the script does nothing. A message over the limit is sliced,
// which normally leaves broken JSON; page_console_line then writes its beginning as raw text.
std::string page_console_relay_script() {
    return R"JS((() => {
  const handlers = window.webkit && window.webkit.messageHandlers;
  const channel = handlers && handlers.)JS" +
           std::string(kPageConsoleHandler) + R"JS(;
  if (!channel) return;
  // Again for a document written over by document.open(), which dropped the listener.
  document.addEventListener('quorvel:console', (event) => {
    const message = event.detail;
    if (typeof message !== 'string') return;
    try {
      channel.postMessage(message.length > )JS" +
           std::to_string(kMaxMessageUnits) + R"JS( ? message.slice(0, )JS" + std::to_string(kMaxMessageUnits) +
           R"JS() : message);
    } catch (e) {
      // the shell is gone; the console goes on
    }
  });
})();
)JS";
}

// A well-formed message becomes "[page console][top <address>][warn] text", or "[page
// console][frame <origin> <address>][warn] text" for an inner frame. One that cannot be parsed, or
// has no "text" string, is still written, with "?" for the frame and the level "log".
std::string page_console_line(std::string_view message) {
    if (message.size() > kMaxMessageBytes) return "[page console][?][log] " + one_line(message, kMaxText);
    Json doc;
    try {
        check_json_depth(message);
        doc = Json::parse(message);
    } catch (const std::exception&) {
        // A null document fails the object test below, so text that does not parse and JSON of the
        // wrong shape share one path.
        doc = nullptr;
    }
    if (!doc.is_object() || !doc.contains("text") || !doc.at("text").is_string()) {
        return "[page console][?][log] " + one_line(message, kMaxText);
    }
    std::string level = member(doc, "level");
    // An unknown level becomes "log", so a page cannot place words of its own between the level's
    // brackets.
    if (std::find(kLevels.begin(), kLevels.end(), level) == kLevels.end()) level = "log";
    const auto top = doc.find("top");
    // Only the JSON value true marks the top frame; 1 or the text "true" does not. Origin and
    // address are the message's own claims, so they are escaped and cut like the text.
    std::string frame =
        top != doc.end() && *top == true ? "top " : "frame " + one_line_address(member(doc, "origin")) + " ";
    frame += one_line_address(member(doc, "href"));
    return "[page console][" + frame + "][" + level + "] " + one_line(member(doc, "text"), kMaxText);
}

}  // namespace quorvel::shell
