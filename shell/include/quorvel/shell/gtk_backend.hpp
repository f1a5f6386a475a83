#pragma once
// The GTK 3 + WebKitGTK backend: one top-level window per manifest window, each hosting one web view
// on our own scheme, with the bridge object injected into our own top frame.

#include "quorvel/shell/app.hpp"

#include <memory>
#include <string>

namespace quorvel::shell {

struct GtkBackendOptions {
    // Lets a WebDriver session (WebKitWebDriver) drive the window: the web view is created controlled
    // by automation and handed to the session. Only the automation test build sets it.
    bool allow_automation = false;
    // Script our own top frame gets at document start, in the page's world after the bridge. Only
    // test builds set it (the start-up bench's watch for the login screen).
    std::string test_page_script;
};

// Throws ShellError when no display can be opened.
std::unique_ptr<Backend> make_gtk_backend(GtkBackendOptions options = {});

}  // namespace quorvel::shell
