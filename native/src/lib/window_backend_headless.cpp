/*
 * Supplies a HeadlessBackend through the same factory function the GTK builds define.
 */
#include "window_backend.hpp"

#include "quorvel/shell/headless_backend.hpp"

namespace quorvel {

std::unique_ptr<shell::Backend> make_window_backend() { return std::make_unique<shell::HeadlessBackend>(); }

}  // namespace quorvel
