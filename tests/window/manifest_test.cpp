// The compiled-in manifest and the context built from it on its own thread.

#include "quorvel/lib/embedded_assets.hpp"
#include "quorvel/manifest/app_manifest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

using namespace quorvel;

// Strict decoder for unpadded text: any character outside the alphabet throws, including '=' and
// line breaks, so callers must cut out exactly the Base64 part.
std::string base64_decode(const std::string& text) {
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The low `count` bits are those not yet written out. Older bits stay above them and drop off
    // the top, which is well defined because the type is unsigned.
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const auto at = kAlphabet.find(c);
        if (at == std::string::npos) throw std::runtime_error("not Base64");
        bits = (bits << 6) | static_cast<unsigned>(at);
        count += 6;
        // Each character adds 6 bits, so at most one byte is ready per step. For "TW" the values
        // are 19 and 22: bits is 1238 and count 12, then count becomes 4 and 1238 >> 4 is 77, the
        // letter 'M'.
        if (count >= 8) {
            count -= 8;
            out += static_cast<char>((bits >> count) & 0xff);
        }
    }
    return out;
}

TEST(Manifest, IdentityAndTheOneFullScreenWindow) {
    const shell::AppConfig config = app_manifest();
    EXPECT_EQ(config.product_name, "Quorvel");
    EXPECT_EQ(config.version, "3.0.32");
    EXPECT_EQ(config.identifier, "com.quorvel.app");
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(config.windows.size(), 1u);
    const shell::WindowConfig& w = config.windows.front();
    EXPECT_EQ(w.label, "main");
    EXPECT_EQ(w.url, "index.html");
    EXPECT_EQ(w.title, "Quorvel");
    EXPECT_TRUE(w.fullscreen);
    EXPECT_EQ(w.width, 800);
    EXPECT_EQ(w.height, 600);
    EXPECT_TRUE(w.resizable && w.closable && w.decorations && w.visible && w.focus);
    EXPECT_FALSE(w.maximized || w.always_on_top || w.center || w.incognito || w.zoom_hotkeys_enabled || w.devtools);
    EXPECT_FALSE(config.security.csp.has_value());
    EXPECT_FALSE(config.security.freeze_prototype);
    EXPECT_FALSE(config.security.asset_protocol_enabled);
}

TEST(Manifest, UpdaterSettings) {
    const shell::UpdaterConfig u = app_manifest().updater;
    ASSERT_EQ(u.endpoints.size(), 1u);
    const std::string& endpoint = u.endpoints.front();
    // Only the scheme and the end of the path are pinned; the host between them is left open.
    EXPECT_EQ(endpoint.rfind("https://", 0), 0u) << endpoint;
    const std::string path = "/v3/velcora/stag/latest.json";
    EXPECT_EQ(endpoint.substr(endpoint.size() - path.size()), path);
    EXPECT_EQ(u.install_mode, "quiet");
    EXPECT_EQ(u.installer_args, std::vector<std::string>{"/NS"});

    // A minisign public key: a comment line naming the key id, and "Ed" + key id + 32 key bytes.
    ASSERT_EQ(u.pubkey.size(), 152u);
    // 152 characters of 6 bits make 114 bytes. As 114 is divisible by 3 there is no '=' padding,
    // which the decoder would reject.
    const std::string text = base64_decode(u.pubkey);
    ASSERT_EQ(text.size(), 114u);
    const auto newline = text.find('\n');
    // The 114 bytes are 56 of comment, a newline, 56 of key text and a final newline.
    ASSERT_EQ(newline, 56u);
    const std::string comment = text.substr(0, newline);
    EXPECT_EQ(comment.rfind("untrusted comment: ", 0), 0u);
    // The last 16 hex digits of the comment spell the 8-byte key id.
    const std::string key_id = comment.substr(comment.size() - 16);
    EXPECT_TRUE(
        std::all_of(key_id.begin(), key_id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }));
    ASSERT_EQ(text.back(), '\n');
    // The key line is Base64 again, inside the outer Base64: 56 characters give 42 bytes, which
    // are 2 for "Ed", 8 for the id and 32 for the key.
    const std::string key = base64_decode(text.substr(newline + 1, 56));
    ASSERT_EQ(key.size(), 42u);
    EXPECT_EQ(key.substr(0, 2), "Ed");
    std::string id_hex;
    for (int i = 9; i >= 2; --i) {  // the key id is stored little-endian
        static constexpr char kHex[] = "0123456789ABCDEF";
        // Where char is signed, a byte above 127 would be negative and index outside kHex, hence
        // the cast.
        const auto byte = static_cast<unsigned char>(key[static_cast<std::size_t>(i)]);
        id_hex += kHex[byte >> 4];
        id_hex += kHex[byte & 0xf];
    }
    EXPECT_EQ(id_hex, key_id);
}

TEST(Manifest, ContextCarriesPackageIconAssetsAndAccess) {
    auto assets = make_asset_resolver();
    const shell::AppContext context = context_builder_thread(assets);
    EXPECT_EQ(context.assets, assets);  // moved in, not copied
    EXPECT_EQ(context.package.name, "Quorvel");
    EXPECT_EQ(context.package.package_name, "Quorvel");
    EXPECT_EQ(context.package.authors, "Brenmoor");
    EXPECT_EQ(context.package.version, (shell::SemVer{3, 0, 32}));
    EXPECT_EQ(context.default_window_icon.width, 256);
    EXPECT_EQ(context.default_window_icon.height, 256);
    // 256 x 256 pixels of 4 bytes each.
    EXPECT_EQ(context.default_window_icon.rgba.size(), 262144u);
    // Not blank: the artwork has an opaque tile and transparent corners.
    const auto& px = context.default_window_icon.rgba;
    // Byte 3 of a pixel is its alpha. The first check reads the top left corner, the next one row
    // 128, column 20, at byte (32768 + 20) * 4 + 3 = 131155.
    EXPECT_EQ(px[3], 0);
    EXPECT_EQ(px[(128 * 256 + 20) * 4 + 3], 255);
    EXPECT_TRUE(context.access.plugin_command_refusal && context.access.own_command_refusal && context.access.grants);
}

TEST(Manifest, VersionTextsParseStrictly) {
    EXPECT_EQ(parse_version("3.0.32"), (shell::SemVer{3, 0, 32}));
    // One case per way to go wrong: too few or too many parts, an empty part, a leading zero, a
    // letter, a sign, a trailing space.
    for (const char* bad : {"", "3", "3.0", "3.0.", "3..32", "03.0.32", "3.0.32.1", "3.0.x", "-3.0.32", "3.0.32 "}) {
        EXPECT_THROW(parse_version(bad), std::runtime_error) << bad;
    }
}

TEST(ManifestDeathTest, AFailureWhileBuildingTheContextEndsWithStatus101) {
    // This style runs the test binary afresh for the child instead of carrying on in a bare fork,
    // which matters because the code under test starts a thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            (void)context_builder_thread(make_asset_resolver(),
                                         [](std::shared_ptr<const shell::AssetResolver>) -> shell::AppContext {
                                             // Thrown while the context is being built. An
                                             // exception escaping a std::thread would call
                                             // std::terminate, so status 101 and the two lines on
                                             // stderr show that it was caught and reported.
                                             throw std::runtime_error("broken constant");
                                         });
        },
        ::testing::ExitedWithCode(101),
        "thread 'generated ostrel context creation' panicked: broken constant\n"
        "the generated Ostrel `Context` panicked during creation\n");
}

}  // namespace
