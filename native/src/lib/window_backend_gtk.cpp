/*
 * Supplies the kiosk's GTK window backend, created without passing any options.
 */
#include "window_backend.hpp"

#include "quorvel/shell/gtk_backend.hpp"

namespace quorvel {

std::unique_ptr<shell::Backend> make_window_backend() { return shell::make_gtk_backend(); }

}  // namespace quorvel
