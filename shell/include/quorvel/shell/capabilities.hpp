#pragma once
// Which shell and plug-in commands a page may call. Capability files name windows and permissions;
// permission catalogues say which commands each permission holds. Resolving both gives a flat table
// of allowed commands, each with the grants that allow it; the access check consults only the table.

#include "quorvel/shell/context.hpp"

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::shell {

class CapabilityError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AccessGrant {
    std::string command;                // "plugin:<plugin>|<command>"
    bool local = true;                  // granted to our own pages (the only context there is)
    std::string capability;             // "default"
    std::string permission;             // "allow-version"
    std::vector<std::string> windows;   // label patterns ("main", "*")
    std::vector<std::string> webviews;  // label patterns (none)
};

struct AccessTable {
    std::map<std::string, std::vector<AccessGrant>, std::less<>> allowed;
    std::map<std::string, std::vector<AccessGrant>, std::less<>> denied;
    // Every permission of the catalogues by the commands it holds, for refusal texts.
    std::map<std::string, std::vector<std::string>, std::less<>> permissions_of_command;
};

// "bundle_type" -> "allow-bundle-type".
std::string allow_permission_name(std::string_view command);

// `catalogues`: a JSON object of catalogues by name ("core:app", "shell", ...), each with its
// "commands" (every command has the permission "allow-<kebab>" holding it alone) and its named
// "sets" of permission references (a bare name within the catalogue, or "<catalogue>:<name>").
// `capabilities`: the capability files' JSON texts. Throws CapabilityError on anything malformed or
// unknown: an access table is built from constants and must be exact.
AccessTable resolve_capabilities(std::string_view catalogues, const std::vector<std::string_view>& capabilities);

// Glob of window labels: '*' any run, '?' one character.
bool label_matches(std::string_view pattern, std::string_view label);

// The access check the shell applies to every page call: plug-in commands only when the table
// grants them to the calling window on our own origin; the program's own commands for our own
// origin only.
AccessControl make_access_control(AccessTable table);

}  // namespace quorvel::shell
