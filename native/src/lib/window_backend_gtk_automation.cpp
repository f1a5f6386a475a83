#include "window_backend.hpp"

#include "quorvel/shell/gtk_backend.hpp"

namespace quorvel {

// The automation test build: the same window, which a WebDriver session may drive.
std::unique_ptr<shell::Backend> make_window_backend() {
    return shell::make_gtk_backend(shell::GtkBackendOptions{.allow_automation = true});
}

}  // namespace quorvel
