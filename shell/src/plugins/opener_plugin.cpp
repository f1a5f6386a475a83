/*
 * Lets the page open links in the system's own handler. The injected script turns clicks on
 * new-target links into the `open` command; handle decodes the path, has opener_refusal check it,
 * and passes a task to the application that runs xdg-open and answers the page. The application is
 * held weakly throughout, so neither the plugin nor a waiting task keeps it alive.
 */
#include "quorvel/shell/json_reader.hpp"
#include "quorvel/shell/one_line.hpp"
#include "quorvel/shell/plugins/standard_plugins.hpp"
#include "quorvel/shell/process.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>

namespace quorvel::shell {

namespace {

// The system handler hands the address on and returns at once; one that hangs is stopped.
constexpr std::chrono::milliseconds kOpenTimeLimit{30'000};

// Runs `program` (looked up on PATH) with `args` and waits for it. Returns an error text, or
// nothing when it exited with status 0.
std::optional<std::string> run_handler(const std::string& program, const std::vector<std::string>& args) {
    // Output is capped at 65536 bytes per stream and not looked at; only the way the program ended
    // counts.
    auto result = process::run(program, args, process::Limits{kOpenTimeLimit, 64u << 10});
    if (auto* failure = std::get_if<process::StartFailure>(&result))
        return "could not start " + program + ": " + failure->text;
    const auto& finished = std::get<process::Finished>(result);
    if (finished.timed_out)
        return program + " did not finish within " + process::describe_duration(kOpenTimeLimit) + " and was stopped";
    if (finished.status.success()) return std::nullopt;
    if (finished.status.exited) return program + " ended with status " + std::to_string(finished.status.code);
    return program + " was stopped by signal " + std::to_string(finished.status.code);
}

std::string lower(std::string_view text) {
    std::string out(text);
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

// Returns the reason for refusing, or nothing when the address may be opened. handle depends on
// this check even for clicks the script has filtered, since a page can invoke the command
// directly.
std::optional<std::string> opener_refusal(std::string_view address) {
    const auto colon = address.find(':');
    const std::string scheme = lower(address.substr(0, colon == std::string_view::npos ? 0 : colon));
    constexpr std::array<std::string_view, 4> allowed{"http", "https", "mailto", "tel"};
    if (std::find(allowed.begin(), allowed.end(), scheme) == allowed.end()) {
        return "only web, mail and telephone addresses may be opened, not `" + one_line_address(address) + "`";
    }
    // Compared as unsigned char, so the bytes of UTF-8 characters, 0x80 and up, pass instead of
    // counting as negative.
    const bool clean =
        std::none_of(address.begin(), address.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
    if (!clean) return "the address to open holds blanks or control characters";
    // "https:example.org" is refused here; mailto and tel addresses have no slashes and skip this
    // test.
    if ((scheme == "http" || scheme == "https") && address.substr(colon + 1, 2) != "//") {
        return "the web address to open has no host: `" + one_line_address(address) + "`";
    }
    return std::nullopt;
}

void OpenerPlugin::initialize(const AppHandle& app) { app_ = app.weak(); }

// The listener runs in the capture phase, ahead of handlers on the link itself. It reads
// link.href, which the browser has already resolved to an absolute address, so a relative link is
// tested with the page's scheme.
std::string OpenerPlugin::page_script() const {
    // A click on a link that would open a new target goes to the system's handler instead.
    return R"JS(document.addEventListener('click', (event) => {
  if (event.defaultPrevented || event.button !== 0) return;
  const link = event.target instanceof Element ? event.target.closest('a[href]') : null;
  if (!link || link.target !== '_blank') return;
  if (!/^(https?|mailto|tel):/i.test(link.href)) return;
  event.preventDefault();
  bridge.invoke('plugin:shell|open', { path: link.href }).catch((e) => console.error(e));
}, true);)JS";
}

// Returns false only for a command other than `open`; in every other case the call is answered
// here or by the task.
bool OpenerPlugin::handle(const std::string& command, Invocation& call) {
    if (command != "open") return false;
    const auto* args = std::get_if<Json>(&call.payload);
    if (args == nullptr || !args->is_object() || !args->contains("path")) {
        call.responder.reject("invalid args `path` for command `open`: command open missing required key path");
        return true;
    }
    std::string address;
    try {
        address = read_string(args->at("path"));
    } catch (const DecodeError& e) {
        call.responder.reject(std::string("invalid args `path` for command `open`: ") + e.what());
        return true;
    }
    // May be empty when the application is already gone; log then does nothing.
    const auto core = app_.lock();
    const auto log = [&core](LogLevel level, std::string message, std::string kind) {
        if (core) core->log(LogRecord{level, "opener", std::move(message), std::move(kind)});
    };
    if (auto refusal = opener_refusal(address)) {
        log(LogLevel::Warn, *refusal, "refused opening");
        call.responder.reject(*refusal);
        return true;
    }
    log(LogLevel::Info, "opening " + one_line_address(address) + " with the system's handler", "opening");
    // Captures copies, since the task can outlive this call and its references.
    auto task = [address, responder = call.responder, weak = app_] {
        // The address goes as one argument with no shell between, and as it starts with an allowed
        // scheme it can't be taken for an option.
        if (auto failure = run_handler("xdg-open", {address})) {
            const std::string text = "could not open " + one_line_address(address) + ": " + *failure;
            if (auto alive = weak.lock()) alive->log(LogRecord{LogLevel::Warn, "opener", text, "could not open"});
            responder.reject(text);
        } else {
            responder.resolve(nullptr);
        }
    };
    // Running the handler can take up to 30 seconds, hence the spawn. Without a core the task runs
    // right here and the caller waits.
    if (core) {
        AppHandle(core).spawn(std::move(task));
    } else {
        task();
    }
    return true;
}

}  // namespace quorvel::shell
