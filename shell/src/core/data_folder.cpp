/*
 * Finds the per-user data folder from the environment, taking the first usable of LOCALAPPDATA,
 * XDG_DATA_HOME and HOME, the last with ".local/share" added.
 */
#include "quorvel/shell/data_folder.hpp"

#include "quorvel/shell/app.hpp"

#include <cstdlib>

namespace quorvel::shell {

std::filesystem::path local_app_data_dir() {
    for (const char* name : {"LOCALAPPDATA", "XDG_DATA_HOME"}) {
        const char* value = std::getenv(name);
        // A variable set to empty text counts as unset.
        if (value != nullptr && *value != '\0') return value;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share";
    throw ShellError("no local application data folder: neither LOCALAPPDATA, XDG_DATA_HOME nor HOME is set");
}

}  // namespace quorvel::shell
