#pragma once
// The local application data folder: LOCALAPPDATA when set, else XDG_DATA_HOME, else
// $HOME/.local/share.

#include <filesystem>

namespace quorvel::shell {

// Throws ShellError when none of the three is set.
std::filesystem::path local_app_data_dir();

}  // namespace quorvel::shell
