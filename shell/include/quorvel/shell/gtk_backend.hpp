#pragma once
// The GTK 3 + WebKitGTK backend: one top-level window per manifest window, each hosting one web view
// on our own scheme, with the bridge object injected into our own top frame.

#include "quorvel/shell/app.hpp"

#include <memory>

namespace quorvel::shell {

// Throws ShellError when no display can be opened.
std::unique_ptr<Backend> make_gtk_backend();

}  // namespace quorvel::shell
