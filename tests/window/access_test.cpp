// The access check with the real manifest: what the page may call, from where.

#include "quorvel/lib/embedded_assets.hpp"
#include "quorvel/lib/run_application.hpp"
#include "quorvel/manifest/app_manifest.hpp"
#include "test_app.hpp"

#include <gtest/gtest.h>

#include <map>

namespace {

using json = nlohmann::ordered_json;
using namespace quorvel;
using quorvel::testing::RunningApp;

shell::Answer send(RunningApp& app, const std::string& command, const std::string& window, const std::string& origin,
                   json args = json::object()) {
    auto future = shell::send_command(app.core(), command, std::move(args), window, origin);
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return shell::Answer::failure("<none>");
    return future.get();
}

// Goes by the wording: a refusal is a failed answer whose text holds "not allowed". Other
// failures, such as "is not supported here" or "not found", mean that the command got past the
// access check, so changing the refusal text breaks these tests.
bool refused(const shell::Answer& a) { return !a.ok && a.error.find("not allowed") != std::string::npos; }

class Access : public ::testing::Test {
protected:
    // Built from the real builder and context. GoogleTest makes a new fixture object for each
    // test, so no test sees an app that another one has used.
    RunningApp app{make_builder(), build_application_context(make_asset_resolver())};
};

TEST(AccessTable, HoldsTheNinetySevenGrantsToWindowMainOnOurPages) {
    const shell::AccessTable table = access_table();
    // The sum of the per-plugin counts expected below; granting one more command means changing
    // both places.
    EXPECT_EQ(table.allowed.size(), 97u);
    EXPECT_TRUE(table.denied.empty());
    std::map<std::string, int> per_plugin;
    for (const auto& [command, grants] : table.allowed) {
        const auto bar = command.find('|');
        // Keys read `plugin:NAME|COMMAND` and "plugin:" is 7 characters long. For
        // `plugin:app|version` the bar is at 10, so substr(7, 3) gives "app".
        ++per_plugin[command.substr(7, bar - 7)];
        ASSERT_FALSE(grants.empty());
        for (const auto& g : grants) {
            EXPECT_TRUE(g.local) << command;
            EXPECT_EQ(g.windows, std::vector<std::string>{"main"}) << command;
            EXPECT_TRUE(g.webviews.empty()) << command;
            // rfind with position 0 is a prefix test. The updater commands are granted by a
            // capability of their own, the others by "default".
            EXPECT_EQ(g.capability, command.rfind("plugin:updater|", 0) == 0 ? "desktop-capability" : "default");
            EXPECT_EQ(g.permission, shell::allow_permission_name(command.substr(bar + 1))) << command;
        }
    }
    const std::map<std::string, int> expected{{"app", 8},     {"event", 4},     {"image", 5},  {"menu", 22},
                                              {"path", 8},    {"resources", 1}, {"shell", 1},  {"tray", 12},
                                              {"updater", 4}, {"webview", 4},   {"window", 28}};
    EXPECT_EQ(per_plugin, expected);
    // The loop compares permissions with the helper's own result; this literal pins the naming
    // itself, where the underscore of `bundle_type` becomes a hyphen.
    EXPECT_EQ(table.allowed.at("plugin:app|bundle_type").front().permission, "allow-bundle-type");
}

TEST_F(Access, GrantedCommandsAreAdmittedFromWindowMainOnOurOrigin) {
    EXPECT_EQ(send(app, "plugin:app|version", "main", "quorvel://localhost").value, "3.0.32");
    // Granted without a body here: admitted, and says so.
    EXPECT_EQ(send(app, "plugin:window|title", "main", "quorvel://localhost").error,
              "plugin:window|title is not supported here");
    EXPECT_EQ(send(app, "plugin:menu|new", "main", "quorvel://localhost").error,
              "plugin:menu|new is not supported here");
    // Only admission matters here: whatever the command answers passes, even an error, as long as
    // it is not a refusal.
    EXPECT_FALSE(refused(send(app, "plugin:updater|check", "main", "quorvel://localhost")));
}

TEST_F(Access, CommandsWithoutAGrantAreRefusedBeforeAnyBodyRuns) {
    // Some of these belong to plug-ins without a single grant (fs, os, log), others to plug-ins
    // that have some (app, shell): a grant covers one command, not its whole plug-in.
    for (const char* command : {"plugin:fs|read_file", "plugin:os|platform", "plugin:log|log", "plugin:app|app_hide",
                                "plugin:app|default_window_icon", "plugin:shell|execute", "plugin:nothing|at_all"}) {
        const auto answer = send(app, command, "main", "quorvel://localhost");
        EXPECT_TRUE(refused(answer)) << command << ": " << answer.error;
    }
    EXPECT_EQ(send(app, "plugin:fs|read_file", "main", "quorvel://localhost").error,
              "plugin:fs|read_file not allowed: no capability grants it; permissions that hold it: fs:allow-read-file");
}

TEST_F(Access, GrantsHoldOnlyForWindowMainAndOurOrigin) {
    const auto other_window = send(app, "plugin:app|version", "settings", "quorvel://localhost");
    EXPECT_TRUE(refused(other_window));
    // The refusal names both the label that asked and the capability whose window list did not
    // match it.
    EXPECT_NE(other_window.error.find("window `settings`"), std::string::npos) << other_window.error;
    EXPECT_NE(other_window.error.find("capability `default`"), std::string::npos) << other_window.error;
    for (const char* origin : {"https://evil.example", "null", "quorvel://localhost.evil", "http://localhost"}) {
        EXPECT_TRUE(refused(send(app, "plugin:app|version", "main", origin))) << origin;
        // The argument is a proper web address, so it is the origin that gets this refused and not
        // the opener's own check.
        EXPECT_TRUE(refused(send(app, "plugin:shell|open", "main", origin, json{{"path", "https://x.example"}})))
            << origin;
    }
}

TEST_F(Access, OwnCommandsNeedNoGrantButOnlyAnswerOurOrigin) {
    EXPECT_EQ(send(app, "greet", "main", "quorvel://localhost", json{{"name", "Ana"}}).value,
              "Hello, Ana! You've been greeted from C++!");
    // The window label does not matter for the program's own commands.
    EXPECT_TRUE(send(app, "is_scale_port_available", "other", "quorvel://localhost").ok);
    const auto foreign = send(app, "greet", "main", "https://evil.example", json{{"name", "Eve"}});
    EXPECT_EQ(
        foreign.error,
        "greet not allowed for a page of https://evil.example: the program's own commands answer only its own pages");
    EXPECT_TRUE(refused(send(app, "read_totem_config", "main", "null")));
    // An unknown name from our own origin passes the origin check and fails at the lookup, hence
    // "not found" instead of "not allowed".
    EXPECT_EQ(send(app, "unknown_thing", "main", "quorvel://localhost").error, "Command unknown_thing not found");
}

TEST(Capabilities, MalformedFilesAreRejectedAtBuild) {
    // The smallest useful catalogue: one group, `core:app`, with one command and a "default" set
    // that expands to `allow-version`.
    const std::string catalogue = R"({"core:app":{"commands":["version"],"sets":{"default":["allow-version"]}}})";
    // Each file is paired with a piece of the expected error. An unknown group and an unknown
    // permission inside a known group give the same reason, while a bare "default" without a group
    // prefix has its own.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"identifier":"x","windows":["main"],"permissions":["core:app:allow-nothing"]})", "unknown permission"},
        {R"({"identifier":"x","windows":["main"],"permissions":["core:other:default"]})", "unknown permission"},
        {R"({"identifier":"x","permissions":["core:app:default"]})", "names no window"},
        {R"({"windows":["main"]})", "no identifier"},
        {R"({"identifier":"x","windows":["main"],"permissions":["default"]})", "names no catalogue"},
        {R"({"identifier":"x","windows":"main"})", "not a list"},
        {"{", "not valid JSON"},
    };
    for (const auto& [file, reason] : cases) {
        // ADD_FAILURE does not leave the loop, so the remaining cases still run. An exception of
        // another type is not caught here and fails the test.
        try {
            (void)shell::resolve_capabilities(catalogue, {file});
            ADD_FAILURE() << "accepted " << file;
        } catch (const shell::CapabilityError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
    // File "a" reaches the command through the default set and a window pattern, file "b" names
    // the permission directly. Both land under the key `plugin:app|version`, with the `core:`
    // prefix replaced.
    const auto table = shell::resolve_capabilities(
        catalogue, {R"({"identifier":"a","windows":["m*"],"permissions":["core:app:default"]})",
                    R"({"identifier":"b","windows":["main"],"permissions":["core:app:allow-version"]})"});
    ASSERT_EQ(table.allowed.at("plugin:app|version").size(), 2u);  // reached twice, two records
}

TEST(Capabilities, WindowPatternsAreGlobs) {
    struct Case {
        const char* pattern;
        const char* label;
        bool match;
    };
    // The pattern must cover the whole label: "main" matches neither "main2" nor "mai", and "m*n"
    // fails on "mains" because of the last letter. "*-*" can split "a-b-c" in two ways, and an
    // empty pattern matches the empty label but not "main".
    for (const Case& c : std::initializer_list<Case>{{"main", "main", true},
                                                     {"main", "main2", false},
                                                     {"main", "mai", false},
                                                     {"*", "anything", true},
                                                     {"m*n", "main", true},
                                                     {"m*n", "mains", false},
                                                     {"ma?n", "main", true},
                                                     {"*-*", "a-b-c", true},
                                                     {"", "", true},
                                                     {"", "main", false}}) {
        EXPECT_EQ(shell::label_matches(c.pattern, c.label), c.match) << c.pattern << " ~ " << c.label;
    }
}

}  // namespace
