#include "window_backend.hpp"

#include "quorvel/shell/gtk_backend.hpp"

#include <utility>

namespace quorvel {

// The automation test build: the same window, which a WebDriver session may drive.
std::unique_ptr<shell::Backend> make_window_backend() {
    shell::GtkBackendOptions options;
    options.allow_automation = true;
    return shell::make_gtk_backend(std::move(options));
}

}  // namespace quorvel
