// What the web view may do, decided from addresses: origins, navigation, served paths, permissions,
// and reading bridge messages.

#include "quorvel/shell/page_policy.hpp"
#include "quorvel/lib/embedded_assets.hpp"

#include <gtest/gtest.h>

namespace {

using namespace quorvel::shell;

// The scheme is lowered but the host keeps its case, so LocalHost yields an origin that differs
// from ours. A port stays in the origin. User information is dropped for another host, but on our
// own host it makes the origin "null", so such an address never passes for ours.
TEST(PagePolicy, OriginsOfAddresses) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"quorvel://localhost/", "quorvel://localhost"},
        {"quorvel://localhost/login?x=1#top", "quorvel://localhost"},
        // With no path it is not our address (see is_own_address), and has no origin of its own.
        {"quorvel://localhost?x", "null"},
        {"quorvel://localhost", "null"},
        // Our origin has one spelling; the engine keeps a host as it is written.
        {"QUORVEL://LocalHost/", "quorvel://LocalHost"},
        {"quorvel://LOCALHOST/", "quorvel://LOCALHOST"},
        {"quorvel://user@localhost/", "null"},
        {"quorvel://localhost:80/", "quorvel://localhost:80"},
        {"quorvel://localhost.evil/", "quorvel://localhost.evil"},
        {"quorvel://user@evil/", "quorvel://evil"},
        {"https://example.com:8443/a", "https://example.com:8443"},
        {"about:blank", "null"},
        {"data:text/html,hi", "null"},
        {"", "null"},
    };
    for (const auto& [uri, origin] : cases) EXPECT_EQ(origin_of(uri), origin) << uri;
}

// The data:, about: and blob: addresses accepted here are refused by top_frame_may_show further
// down, so passing this check does not make an address fit to be the top frame's document.
TEST(PagePolicy, NavigationStaysOnOurOrigin) {
    for (const char* ok : {"quorvel://localhost/", "quorvel://localhost/home", "about:blank", "about:srcdoc",
                           "data:text/html,x", "blob:quorvel://localhost/1234"}) {
        EXPECT_TRUE(navigation_allowed(ok)) << ok;
    }
    for (const char* refused :
         {"https://example.com/", "http://127.0.0.1:8080/", "file:///etc/passwd", "quorvel://other/",
          "quorvel://localhost.evil/", "javascript:alert(1)", "", "mailto:a@b", "quorvel://LOCALHOST/",
          "quorvel://LocalHost/?x", "QUORVEL://localhost/", "quorvel://user@localhost/", "quorvel://localhost:80/",
          "quorvel://localhostx/", "quorvel:localhost/",
          // Our origin with no path: the engine keeps it so, where the bridge's scripts are not put.
          "quorvel://localhost", "quorvel://localhost?x", "quorvel://localhost#x"}) {
        EXPECT_FALSE(navigation_allowed(refused)) << refused;
    }
}

// An address that is not ours gives an empty result rather than an empty path, so callers must
// test the result before using it.
TEST(PagePolicy, OurSchemeServesPathsWithTheirQuery) {
    EXPECT_EQ(own_asset_path("quorvel://localhost/"), "/");
    EXPECT_FALSE(own_asset_path("quorvel://localhost"));
    EXPECT_FALSE(own_asset_path("quorvel://localhost?x"));
    // The query stays with the path and the fragment is dropped.
    EXPECT_EQ(own_asset_path("quorvel://localhost/assets/app.js?v=2#x"), "/assets/app.js?v=2");
    // Percent escapes are left encoded at this stage, so %20 is not yet a space.
    EXPECT_EQ(own_asset_path("quorvel://localhost/img/a%20b.png"), "/img/a%20b.png");
    EXPECT_FALSE(own_asset_path("quorvel://evil/index.html"));
    EXPECT_FALSE(own_asset_path("https://localhost/index.html"));
    EXPECT_FALSE(own_asset_path("quorvel://LOCALHOST/guard.js"));
    // The index page starts at the bare root, not at /index.html, and a name that already has a
    // leading slash does not get a second one.
    EXPECT_EQ(start_address("index.html"), "quorvel://localhost/");
    EXPECT_EQ(start_address("/login"), "quorvel://localhost/login");
}

// A grant needs both the right kind of request and a page of our origin. For UserMedia the first
// flag must also stand alone: the row that adds the second flag is refused as a whole, not granted
// in part.
TEST(PagePolicy, OnlyTheCameraAndDeviceNamesForOurOwnPages) {
    using K = PermissionAsk::Kind;
    struct Case {
        PermissionAsk ask;
        const char* uri;
        bool granted;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{K::UserMedia, true, false, false}, "quorvel://localhost/config", true},
             {{K::UserMedia, true, true, false}, "quorvel://localhost/config", false},
             {{K::UserMedia, false, true, false}, "quorvel://localhost/config", false},
             {{K::UserMedia, false, false, true}, "quorvel://localhost/config", false},
             {{K::UserMedia, true, false, false}, "https://example.com/", false},
             {{K::UserMedia, true, false, false}, "quorvel://LOCALHOST/config", false},
             {{K::DeviceInfo, false, false, false}, "quorvel://localhost/", true},
             {{K::DeviceInfo, false, false, false}, "https://example.com/", false},
             {{K::Other, false, false, false}, "quorvel://localhost/", false},
         }) {
        EXPECT_EQ(permission_granted(c.ask, c.uri), c.granted) << c.uri;
    }
}

// Parsing and trust are separate results. A well-formed message parses whoever sent it, and
// from_bridge alone tells whether it carried our token from our top frame, so a caller must check
// that flag before acting on the command.
TEST(PagePolicy, BridgeMessagesCarryTheTokenOfOurChannelFromOurTopFrame) {
    const std::string token = new_bridge_token();
    ASSERT_EQ(token.size(), 32u);
    // Two calls must differ, so a token cannot be a constant shared between channels.
    EXPECT_NE(token, new_bridge_token());
    // Only the channel script, in its own world, knows the token; the page's script never does.
    EXPECT_NE(channel_script(token).find("\"" + token + "\""), std::string::npos);
    const std::string page = page_bridge_script("bridge.os.platform = 'linux';");
    EXPECT_NE(page.find("bridge.os.platform = 'linux';"), std::string::npos);
    EXPECT_NE(page.find("__QUORVEL__"), std::string::npos);
    // Even the word is absent from the page's script, which is a wider check than looking for this
    // one value.
    EXPECT_EQ(page.find("token"), std::string::npos);

    // A bare member without outer braces, to be spliced into the messages below.
    const std::string top = R"("frame":{"top":true,"href":"quorvel://localhost/home"})";
    auto m =
        parse_bridge_message(R"({"cmd":"greet","args":{"name":"Ana"},"token":")" + token + "\"," + top + "}", token);
    // A fatal assertion, because the lines after it dereference the result.
    ASSERT_TRUE(m);
    EXPECT_EQ(m->command, "greet");
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ(m->args, (nlohmann::ordered_json{{"name", "Ana"}}));
    EXPECT_TRUE(m->from_bridge);

    // Each of these lacks one of: our token, the top frame, our origin.
    for (const std::string& foreign : {
             R"({"cmd":"greet","token":"guess",)" + top + "}",
             R"({"cmd":"greet","token":")" + token + "\"}",
             R"({"cmd":"greet","token":")" + token + R"(","frame":{"top":false,"href":"quorvel://localhost/"}})",
             R"({"cmd":"greet","token":")" + token + R"(","frame":{"top":true,"href":"data:text/html,x"}})",
             R"({"cmd":"greet","token":")" + token + R"(","frame":{"top":"yes","href":"quorvel://localhost/"}})",
             R"({"cmd":"greet","token":")" + token + R"(","frame":{"top":true,"href":"quorvel://LOCALHOST/"}})",
         }) {
        // Parsing must succeed for these too. The row with "top":"yes" shows that only a JSON true
        // counts, not a string that reads like one.
        m = parse_bridge_message(foreign, token);
        ASSERT_TRUE(m) << foreign;
        EXPECT_FALSE(m->from_bridge) << foreign;
        // A message with no args gets an empty object rather than null, so a command handler can
        // look up names in it.
        EXPECT_EQ(m->args, nlohmann::ordered_json::object());
    }
    // With no token set, a message that has none must not match: comparing a missing token, read
    // as empty, with an empty one would otherwise accept it.
    EXPECT_FALSE(parse_bridge_message(R"({"cmd":"greet",)" + top + "}", "")->from_bridge);

    // Refused outright: text that is not JSON, JSON that is not an object, and an object whose cmd
    // is missing or not a string.
    for (const char* bad : {"", "{", "[]", "\"greet\"", R"({"args":{}})", R"({"cmd":5})"}) {
        EXPECT_FALSE(parse_bridge_message(bad, token)) << bad;
    }
}

// Three conditions must hold together: an address of ours with a path, the type text/html, and a
// path that does not name one of the other embedded files. That is why /home and /models?x are
// shown, while a model file typed as HTML is not. A query, a trailing slash or an encoded dot, as
// in beep%2Emp3, does not hide such a file.
TEST(PagePolicy, TheTopFrameShowsOnlyOurPagesDocuments) {
    const auto assets = quorvel::make_asset_resolver();
    struct Case {
        const char* uri;
        // The type the document is served with. An empty one is refused even for the root page.
        const char* mime;
        bool shown;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"quorvel://localhost/", "text/html", true},
             {"quorvel://localhost/index.html", "text/html", true},
             {"quorvel://localhost/home?x=1#top", "text/html", true},
             {"quorvel://localhost/models?x", "text/html", true},
             // The other files of ours serve the page; none is shown as it, whatever its type (files
             // with no extension, and audio the sniffer does not know, are typed as HTML).
             {"quorvel://localhost/guard.js", "text/javascript", false},
             {"quorvel://localhost/assets/app.css", "text/css", false},
             {"quorvel://localhost/icon.svg", "image/svg+xml", false},
             {"quorvel://localhost/mod.wasm", "application/wasm", false},
             {"quorvel://localhost/", "", false},
             {"quorvel://localhost/models/tiny_face_detector_model-shard1", "text/html", false},
             {"quorvel://localhost/models/tiny_face_detector_model-shard1?x#y", "text/html", false},
             {"quorvel://localhost/models/tiny_face_detector_model-shard1/", "text/html", false},
             {"quorvel://localhost/models/face_recognition_model-weights_manifest.json", "text/html", false},
             {"quorvel://localhost/sounds/beep.mp3", "text/html", false},
             {"quorvel://localhost/sounds/beep%2Emp3", "text/html", false},
             // Anyone else's document, whatever it is.
             {"quorvel://LOCALHOST/", "text/html", false},
             {"quorvel://localhost", "text/html", false},
             {"quorvel://localhost?x", "text/html", false},
             {"quorvel://localhost#x", "text/html", false},
             {"blob:null/0f1e", "text/html", false},
             {"blob:quorvel://localhost/1234", "text/html", false},
             {"data:text/html,x", "text/html", false},
             {"about:blank", "text/html", false},
             {"about:srcdoc", "text/html", false},
             {"https://example.com/", "text/html", false},
             {"quorvel://other/", "text/html", false},
         }) {
        EXPECT_EQ(top_frame_may_show(c.uri, c.mime, *assets), c.shown) << c.uri << " " << c.mime;
    }
}

TEST(PagePolicy, ADeeplyNestedMessageIsRefusedNotCopied) {
    const std::string token = new_bridge_token();
    // Builds a message whose args hold the given number of nested arrays, so the whole is two
    // levels deeper than the argument: the message object and args.
    auto message = [&](std::size_t depth) {
        return R"({"cmd":"print_zpl","token":")" + token + R"(","args":{"printer":)" + std::string(depth, '[') +
               std::string(depth, ']') + "}}";
    };
    // 100,000 levels would overflow the stack of the UI thread when the arguments are copied.
    EXPECT_FALSE(parse_bridge_message(message(100000), token));
    // The limit counts the message's own two levels; a string of brackets is no nesting.
    EXPECT_TRUE(parse_bridge_message(message(254), token));
    // One array more than the case above. 254 arrays make 256 levels and pass; 255 make 257 and
    // are refused.
    EXPECT_FALSE(parse_bridge_message(message(255), token));
    // The 1,000 brackets sit inside quotes, so a count that ignored strings would wrongly refuse
    // this message. It has no token and still parses, since the token bears only on from_bridge.
    EXPECT_TRUE(parse_bridge_message(R"({"cmd":"greet","args":{"name":")" + std::string(1000, '[') + R"("}})", token));
}

}  // namespace
