/*
 * Describes the operating system to the page: current_os_info combines fixed Linux values with
 * what uname reports, and page_script copies them into bridge.os.
 */
#include "quorvel/shell/plugins/standard_plugins.hpp"

#include <sys/utsname.h>

#include <nlohmann/json.hpp>

namespace quorvel::shell {

OsInfo current_os_info() {
    OsInfo info{"linux", "unix", "linux", "", "", "\n", ""};
    struct utsname name {};
    // If uname fails, version and arch keep their initial values.
    if (::uname(&name) == 0) {
        info.version = name.release;
        info.arch = name.machine;
    }
    return info;
}

std::string OsInfoPlugin::page_script() const {
    const OsInfo info = current_os_info();
    const nlohmann::json os = {{"platform", info.platform},         {"family", info.family}, {"type", info.type},
                               {"version", info.version},           {"arch", info.arch},     {"eol", info.eol},
                               {"exeExtension", info.exe_extension}};
    // A JSON dump is also a valid script literal; the line feed in eol comes out escaped.
    return "Object.assign(bridge.os, " + os.dump() + ");";
}

}  // namespace quorvel::shell
