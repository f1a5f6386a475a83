/*
 * Turns permission catalogues and capability files, both JSON text, into a table of the windows
 * that may call each plug-in command, and wraps that table in the checks run on a call.
 * resolve_capabilities first parses the catalogues into a Resolver, then expands each capability's
 * permission references into command keys and records a grant for every command reached.
 * make_access_control moves the finished table into shared constant storage that its closures
 * read. Malformed or unknown input throws CapabilityError while the table is being built, so the
 * caller gets a whole table or none.
 */
#include "quorvel/shell/capabilities.hpp"

#include "quorvel/shell/origin.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace quorvel::shell {

namespace {

using nlohmann::json;

// Table keys have the form "plugin:<plug-in>|<command>" and are looked up by the command text of a
// call unchanged, so both must be spelt alike.
constexpr std::string_view kPluginPrefix = "plugin:";

json parse_document(std::string_view text, const std::string& what) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        throw CapabilityError(what + " is not valid JSON: " + e.what());
    }
}

// A missing key gives an empty list, the same as a key holding an empty one. A value of another
// type, or a single item that is not a text, throws, so a mistyped entry is reported instead of
// dropped.
std::vector<std::string> string_list(const json& doc, const char* key, const std::string& what) {
    std::vector<std::string> out;
    if (!doc.contains(key)) return out;
    const json& list = doc.at(key);
    if (!list.is_array()) throw CapabilityError(what + ": `" + key + "` is not a list");
    for (const auto& item : list) {
        if (!item.is_string()) throw CapabilityError(what + ": `" + key + "` holds a value that is not a text");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// "core:app" -> "app"; plug-in catalogues are named after their plug-in.
std::string plugin_of_catalogue(std::string_view catalogue) {
    constexpr std::string_view core = "core:";
    // With position 0, rfind can match only at the start, so this is a prefix test; a name with
    // "core:" further in is returned whole.
    if (catalogue.rfind(core, 0) == 0) return std::string(catalogue.substr(core.size()));
    return std::string(catalogue);
}

// Commands are kept by their bare names. Sets hold references as they were written, resolved only
// when expand reaches them, so a wrong reference in a set that no capability uses goes unreported.
struct Catalogue {
    std::set<std::string, std::less<>> commands;
    std::map<std::string, std::vector<std::string>, std::less<>> sets;
};

class Resolver {
public:
    explicit Resolver(std::string_view text) {
        const json doc = parse_document(text, "the permission catalogues");
        if (!doc.is_object()) throw CapabilityError("the permission catalogues are not an object");
        for (const auto& [name, entry] : doc.items()) {
            const std::string what = "catalogue `" + name + "`";
            if (!entry.is_object()) throw CapabilityError(what + " is not an object");
            Catalogue c;
            for (auto& command : string_list(entry, "commands", what)) c.commands.insert(std::move(command));
            if (entry.contains("sets")) {
                if (!entry.at("sets").is_object()) throw CapabilityError(what + ": `sets` is not an object");
                for (const auto& [set, refs] : entry.at("sets").items()) {
                    // string_list reads a key of an object, so the set's value is wrapped in one;
                    // this gives sets the same type checks and messages as the command list.
                    c.sets[set] = string_list(json{{"refs", refs}}, "refs", what + " set `" + set + "`");
                }
            }
            catalogues_.emplace(name, std::move(c));
        }
    }

    // Every command the permission reference reaches, with the permission that holds it directly.
    void expand(const std::string& reference, const std::string& default_catalogue,
                std::vector<std::pair<std::string, std::string>>& out, int depth = 0) const {
        // A set that reaches itself would recurse without end; the limit turns that into an error.
        // The reference in the capability file is depth 0, so depth 9 is the first one refused.
        if (depth > 8) throw CapabilityError("permission sets nest too deeply at `" + reference + "`");
        std::string catalogue = default_catalogue;
        std::string name = reference;
        // The split is at the last colon because a catalogue name can hold one itself:
        // "core:app:allow-version" gives catalogue "core:app" and name "allow-version". Without a
        // colon the name belongs to the default catalogue.
        if (const auto colon = reference.rfind(':'); colon != std::string::npos) {
            catalogue = reference.substr(0, colon);
            name = reference.substr(colon + 1);
        }
        const auto found = catalogues_.find(catalogue);
        if (found == catalogues_.end()) throw CapabilityError("unknown permission `" + reference + "`");
        const Catalogue& c = found->second;
        // Sets are looked up before commands, so a set hides a command's permission of the same
        // name. Its inner references take this catalogue as their default, not the one the caller
        // passed in.
        if (const auto set = c.sets.find(name); set != c.sets.end()) {
            for (const auto& inner : set->second) expand(inner, catalogue, out, depth + 1);
            return;
        }
        for (const auto& command : c.commands) {
            // The permission name is derived from each command and compared, because the command
            // cannot be recovered from the permission: "a_b" and "a-b" both become "allow-a-b".
            if (allow_permission_name(command) == name) {
                out.emplace_back(std::string(kPluginPrefix) + plugin_of_catalogue(catalogue) + "|" + command, name);
                return;
            }
        }
        throw CapabilityError("unknown permission `" + reference + "`");
    }

    // Records which permission would grant each command, whether or not a capability uses it;
    // refusal quotes this when nothing grants the command. The command "get_name" of "core:app"
    // gets the key "plugin:app|get_name" and the entry "core:app:allow-get-name".
    void index_permissions(AccessTable& table) const {
        for (const auto& [name, c] : catalogues_) {
            for (const auto& command : c.commands) {
                table.permissions_of_command[std::string(kPluginPrefix) + plugin_of_catalogue(name) + "|" + command]
                    .push_back(name + ":" + allow_permission_name(command));
            }
        }
    }

private:
    std::map<std::string, Catalogue, std::less<>> catalogues_;
};

bool origin_is_own(const Invocation& call) { return call.origin == kOwnOrigin; }

std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// Words the message only; the caller has already decided. It tells three cases apart: no grant
// although a permission holds the command, no grant and no such permission, and grants that exist
// but did not admit this call.
std::string refusal(const AccessTable& table, const Invocation& call) {
    const auto grants = table.allowed.find(call.command);
    if (grants == table.allowed.end()) {
        std::string text = call.command + " not allowed: no capability grants it";
        if (const auto perms = table.permissions_of_command.find(call.command);
            perms != table.permissions_of_command.end()) {
            text += "; permissions that hold it: " + join(perms->second);
        } else {
            text += "; no permission holds such a command";
        }
        return text;
    }
    std::vector<std::string> by;
    for (const auto& g : grants->second) {
        by.push_back("capability `" + g.capability + "` (permission " + g.permission + ", windows " + join(g.windows) +
                     ", our own pages)");
    }
    return call.command + " not allowed on window `" + call.window + "` for a page of " + call.origin +
           "; allowed by " + join(by);
}

}  // namespace

// "get_user_name" becomes "allow-get-user-name". expand and index_permissions both go through
// here, so the permission suggested in a refusal is spelt the way a capability file has to name
// it.
std::string allow_permission_name(std::string_view command) {
    std::string out = "allow-";
    for (char ch : command) out += ch == '_' ? '-' : ch;
    return out;
}

// The pattern has to cover the whole label. "?" takes exactly one byte and "*" a run of bytes that
// may be empty; letters are compared with their case, and an empty pattern matches only an empty
// label.
bool label_matches(std::string_view pattern, std::string_view label) {
    // Iterative glob with one back-tracking point per '*'.
    std::size_t p = 0, l = 0, star = std::string_view::npos, mark = 0;
    while (l < label.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == label[l])) {
            ++p;
            ++l;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = l;
        } else if (star != std::string_view::npos) {
            // On a mismatch the last star takes one more byte and matching resumes behind it. With
            // "a*c" on "abcc" the star first takes nothing, then "b", then "bc", after which the
            // final "c" ends both texts together.
            p = star + 1;
            l = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// Grants of all capability files add up. A command reached twice gets two entries, and either one
// may admit a call.
AccessTable resolve_capabilities(std::string_view catalogues, const std::vector<std::string_view>& capabilities) {
    const Resolver resolver(catalogues);
    AccessTable table;
    resolver.index_permissions(table);
    for (const auto text : capabilities) {
        const json doc = parse_document(text, "a capability file");
        if (!doc.is_object() || !doc.contains("identifier") || !doc.at("identifier").is_string()) {
            throw CapabilityError("a capability file has no identifier");
        }
        const std::string id = doc.at("identifier").get<std::string>();
        const std::string what = "capability `" + id + "`";
        // Refused outright instead of ignored, which is what lets every grant written below be
        // marked as one for local pages.
        if (doc.contains("remote")) throw CapabilityError(what + ": grants to remote pages are not supported");
        const auto windows = string_list(doc, "windows", what);
        const auto webviews = string_list(doc, "webviews", what);
        if (windows.empty() && webviews.empty()) throw CapabilityError(what + " names no window");
        for (const auto& reference : string_list(doc, "permissions", what)) {
            // At this level there is no surrounding set to supply a catalogue, so a bare name
            // could not be resolved; expand is therefore given an empty default.
            if (reference.find(':') == std::string::npos) {
                throw CapabilityError(what + ": permission `" + reference + "` names no catalogue");
            }
            std::vector<std::pair<std::string, std::string>> reached;
            resolver.expand(reference, {}, reached);
            for (auto& [command, permission] : reached) {
                table.allowed[command].push_back(AccessGrant{command, true, id, permission, windows, webviews});
            }
        }
    }
    return table;
}

// The closures share ownership of the table, so it lives as long as one of them does. In the two
// refusal checks a text is the reason for turning the call down, and nullopt means it may go
// ahead.
AccessControl make_access_control(AccessTable table) {
    auto shared = std::make_shared<const AccessTable>(std::move(table));
    AccessControl access;
    access.plugin_command_refusal = [shared](const Invocation& call) -> std::optional<std::string> {
        // Tested before the grants, so a denied command stays refused even when a capability
        // allows it.
        if (shared->denied.contains(call.command)) return refusal(*shared, call);
        const auto grants = shared->allowed.find(call.command);
        if (grants != shared->allowed.end() && origin_is_own(call)) {
            for (const auto& grant : grants->second) {
                if (!grant.local) continue;
                // One matching window pattern in one grant is enough; the other grants need not
                // agree.
                const bool window_ok = std::any_of(grant.windows.begin(), grant.windows.end(),
                                                   [&](const std::string& p) { return label_matches(p, call.window); });
                if (window_ok) return std::nullopt;
            }
        }
        return refusal(*shared, call);
    };
    // Only the origin counts here. Neither the table nor the window label is consulted, so this
    // closure captures nothing.
    access.own_command_refusal = [](const Invocation& call) -> std::optional<std::string> {
        if (origin_is_own(call)) return std::nullopt;
        return call.command + " not allowed for a page of " + call.origin +
               ": the program's own commands answer only its own pages";
    };
    // Answers whether some capability grants the command at all, regardless of window and origin.
    access.grants = [shared](const std::string& command) { return shared->allowed.contains(command); };
    return access;
}

}  // namespace quorvel::shell
