#pragma once
// The page's console: a script in every frame hands each console message to the shell, which writes
// it on standard error as one line of its own kind. The engine writes none itself, so no page or
// frame can write a line that reads as one of the kiosk's (a log record, "Error during update: ").

#include <string>
#include <string_view>

namespace quorvel::shell {

// The message handler the console's relay posts to. It lives in the script world kConsoleWorld, where
// page script cannot reach: no frame posts to it but through the relay, which bounds what it carries.
inline constexpr const char* kPageConsoleHandler = "quorvelConsole";
inline constexpr const char* kConsoleWorld = "quorvel-console";

// Injected at document start into every frame, in the page's world: the console's methods (and
// uncaught errors, unhandled rejections) hand `{"level", "top", "origin", "href", "text"}` as JSON,
// its text and addresses cut first, to the relay as a DOM event, then do what they did. Everything it
// uses is taken before page script runs.
std::string page_console_script();

// Injected at document start into every frame, in kConsoleWorld: posts each message the console
// script hands it to kPageConsoleHandler, cut to a bounded length whatever the frame's script
// dispatched.
std::string page_console_relay_script();

// "[page console][top quorvel://localhost/login][error] text" for the top frame,
// "[page console][frame null about:srcdoc][log] text" for a frame inside it, with the address and
// the text escaped onto the line (one_line) and cut to a bounded length. The frame is what the
// frame's own script says it is; a message that is not the script's, or longer than any of the
// relay's (not parsed at all), is written as it came, cut and marked "[?]". A level the console does
// not have is "log".
std::string page_console_line(std::string_view message);

}  // namespace quorvel::shell
