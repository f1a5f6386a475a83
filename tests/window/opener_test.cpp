// Opening addresses with the system's handler: only web, mail and telephone addresses, handed to
// xdg-open as one argument.

#include "quorvel/shell/plugins/standard_plugins.hpp"
#include "test_app.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using json = nlohmann::ordered_json;
using namespace quorvel;
using quorvel::testing::RunningApp;

TEST(Opener, OnlyWebMailAndTelephoneAddresses) {
    // The upper-case address is here because the scheme is compared without regard to case.
    for (const char* ok : {"https://example.com/a?b=c", "http://example.com", "HTTPS://EXAMPLE.COM",
                           "mailto:help@x.example", "tel:+5511999999999"}) {
        EXPECT_FALSE(shell::opener_refusal(ok)) << ok;
    }
    // Besides foreign schemes, these cover the app's own scheme, a bare path, text that a program
    // could read as an option, addresses cut short after the scheme, and blanks or line breaks
    // inside an otherwise good address.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "quorvel://localhost/", "ftp://x", "-e", "",
                            "https:", "https:/x", "https://x.example/a b", "https://x.example/\n--help",
                            "smb://server/share", "/usr/bin/xterm"}) {
        EXPECT_TRUE(shell::opener_refusal(bad)) << bad;
    }
}

// Puts a script named xdg-open in front of the real one by way of PATH, so the tests see exactly
// what would be handed over and no browser opens. PATH belongs to the whole process, so TearDown
// has to put it back.
class OpenerWithStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the name, and TearDown removes the directory so that each starts without recorded
        // calls.
        dir_ = std::filesystem::temp_directory_path() / ("quorvel-opener-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::ofstream script(dir_ / "xdg-open");
        // Records each argument on its own line; fails for addresses containing "fail".
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '" << (dir_ / "calls").string()
               << "'\ncase \"$1\" in *fail*) exit 4;; esac\nexit 0\n";
        // Closed before use: the text must be on disk, and Linux refuses to execute a file that is
        // still open for writing.
        script.close();
        std::filesystem::permissions(dir_ / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied at once, since the setenv below may invalidate the pointer that getenv returned.
        saved_path_ = path != nullptr ? path : "";
        ::setenv("PATH", (dir_.string() + ":" + saved_path_).c_str(), 1);
    }
    void TearDown() override {
        ::setenv("PATH", saved_path_.c_str(), 1);
        std::filesystem::remove_all(dir_);
    }
    // Everything recorded so far, one argument per line; empty if the script never ran, as the
    // file does not exist then.
    std::string calls() const {
        std::ifstream in(dir_ / "calls");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static shell::Builder builder() {
        shell::Builder b;
        b.plugin(std::make_unique<shell::OpenerPlugin>());
        return b;
    }

    std::filesystem::path dir_;
    std::string saved_path_;
};

TEST_F(OpenerWithStandIn, HandsTheAddressAsOneArgument) {
    RunningApp app(builder());
    // A shell would act on the `$(...)` and the semicolon. The blank is written as %20 because an
    // address with a real one is refused beforehand.
    const std::string tricky = "https://x.example/?q=$(touch%20pwned);echo";
    const auto answer = app.call("plugin:shell|open", json{{"path", tricky}});
    EXPECT_TRUE(answer.ok) << answer.error;
    // One line means one argument, with every character unchanged.
    EXPECT_EQ(calls(), tricky + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(OpenerWithStandIn, RefusalsAndFailuresAreErrorTexts) {
    RunningApp app(builder());
    EXPECT_EQ(app.call("plugin:shell|open", json{{"path", "file:///etc/passwd"}}).error,
              "only web, mail and telephone addresses may be opened, not `file:///etc/passwd`");
    EXPECT_EQ(app.call("plugin:shell|open", json::object()).error,
              "invalid args `path` for command `open`: command open missing required key path");
    EXPECT_EQ(app.call("plugin:shell|open", json{{"path", 5}}).error,
              "invalid args `path` for command `open`: invalid type: integer `5`, expected a string");
    // The address itself is acceptable, but "fail" in it makes the script exit with 4, after it
    // has recorded the call.
    EXPECT_EQ(app.call("plugin:shell|open", json{{"path", "https://fail.example"}}).error,
              "could not open https://fail.example: xdg-open ended with status 4");
    EXPECT_EQ(calls(), "https://fail.example\n");  // the refused ones never reached it
}

TEST(Opener, TheApplicationIsDestroyedOnceItEnds) {
    // A weak pointer can tell whether the core is gone without keeping it alive itself.
    std::weak_ptr<shell::AppCore> watch;
    {
        shell::Builder builder;
        builder.plugin(std::make_unique<shell::OpenerPlugin>());
        auto app =
            builder.build(quorvel::testing::RunningApp::default_context(), std::make_unique<shell::HeadlessBackend>());
        watch = app;
        shell::AppCore* core = app.get();
        // Queued before run() so that the loop ends as soon as it reaches this task. The lambda
        // captures a plain pointer, because a shared one would be a strong handle of the test's
        // own making.
        core->backend().post([core] { core->backend().quit(0); });
        core->run();
    }
    // The plug-in holds no strong handle, so nothing keeps the core (and its running tasks' pool) alive.
    EXPECT_TRUE(watch.expired());
}

TEST(OsInfo, PublishesTheDescriptionInThePage) {
    const shell::OsInfo info = shell::current_os_info();
    EXPECT_EQ(info.platform, "linux");
    EXPECT_EQ(info.family, "unix");
    // Architecture and version differ between machines, so they only have to be present.
    EXPECT_FALSE(info.arch.empty());
    EXPECT_FALSE(info.version.empty());
    // The plug-in is a temporary that is gone after this line, so the script is kept in a string
    // of its own.
    const std::string script = shell::OsInfoPlugin().page_script();
    EXPECT_NE(script.find("Object.assign(bridge.os, "), std::string::npos);
    EXPECT_NE(script.find("\"platform\":\"linux\""), std::string::npos);
}

}  // namespace
