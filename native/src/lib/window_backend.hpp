#pragma once
// The backend the kiosk window runs on.

#include "quorvel/shell/app.hpp"

#include <memory>

namespace quorvel {

std::unique_ptr<shell::Backend> make_window_backend();

}  // namespace quorvel
