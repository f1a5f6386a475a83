#pragma once
// Starting a verified update package as the installer.

#include <string>
#include <vector>

namespace quorvel::shell {

// Writes `package` to a private folder, starts it with `args` (argument vector, no shell, standard
// input from /dev/null, in a session of its own so it outlives the kiosk) and ends this process
// with status 0. Throws std::runtime_error, having started nothing, when that cannot be done.
[[noreturn]] void launch_installer(const std::string& package, const std::vector<std::string>& args);

}  // namespace quorvel::shell
