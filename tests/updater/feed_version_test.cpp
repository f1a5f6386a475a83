// The release feed document and version precedence.

#include "updater/feed.hpp"
#include "updater/version.hpp"

#include <gtest/gtest.h>

namespace {

using quorvel::shell::parse_feed;
using quorvel::shell::SemanticVersion;

// On bad text this records a failure but still returns a default version, so the calling test goes
// on without reading an empty optional.
SemanticVersion v(const char* text) {
    auto parsed = SemanticVersion::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(SemanticVersion{});
}

TEST(SemanticVersion, ReadsOnlySemanticVersions) {
    for (const char* good : {"3.0.32", "0.0.0", "10.20.30", "3.1.0-rc.1", "3.1.0-rc.1+build.5", "1.0.0+20261215"}) {
        EXPECT_TRUE(SemanticVersion::parse(good)) << good;
    }
    // Refused are missing or extra parts, a "v" or blanks around the text, empty identifiers, and
    // leading zeros in numbers, also in a numeric pre-release part such as "01". The last one has
    // the right form, but its major number does not fit into 64 bits.
    for (const char* bad : {"", "3.0", "3.0.32.1", "v3.0.32", "03.0.1", "3.0.x", "3.0.32-", "3.0.32-rc..1", "3.0.32-01",
                            "3.0.32+", " 3.0.32", "3.0.32 ", "99999999999999999999.0.0"}) {
        EXPECT_FALSE(SemanticVersion::parse(bad)) << bad;
    }
}

// Numeric parts compare as numbers, so beta.2 is below beta.11 and 1.2.0 below 1.10.0, where text
// order would say the opposite. A numeric identifier ranks below a word (alpha.1 before
// alpha.beta), a shorter list below its extension, and a pre-release below its release.
TEST(SemanticVersion, OrdersByPrecedence) {
    // Each is lower than the next.
    const char* ordered[] = {"1.0.0-alpha",  "1.0.0-alpha.1", "1.0.0-alpha.beta", "1.0.0-beta",
                             "1.0.0-beta.2", "1.0.0-beta.11", "1.0.0-rc.1",       "1.0.0",
                             "1.0.1",        "1.2.0",         "1.10.0",           "2.0.0",
                             "3.0.9",        "3.0.10",        "3.0.32",           "3.0.33"};
    // Only neighbours are compared, so the array must stay in ascending order without equal
    // entries.
    for (std::size_t i = 0; i + 1 < std::size(ordered); ++i) {
        EXPECT_LT(v(ordered[i]), v(ordered[i + 1])) << ordered[i] << " < " << ordered[i + 1];
    }
    // Build metadata has no part in precedence, so equal versions can have different texts.
    EXPECT_EQ(v("3.0.32+build.1"), v("3.0.32"));
}

TEST(Feed, ReadsVersionNotesDateAndPackages) {
    const auto feed = parse_feed(R"({"version":"3.0.33","notes":"Scale fixes","date":"2026-12-15T10:00:00Z",
        "platforms":{"linux-x86_64":{"url":"https://u.example/q","signature":"c2ln"},
                     "windows-x86_64":{"url":"https://u.example/q.exe","signature":"c2ln"}}})");
    EXPECT_EQ(feed.version_text, "3.0.33");
    EXPECT_EQ(feed.notes, "Scale fixes");
    EXPECT_EQ(feed.date, "2026-12-15T10:00:00Z");
    ASSERT_EQ(feed.platforms.size(), 2u);
    EXPECT_EQ(feed.platforms.at("linux-x86_64").url, "https://u.example/q");
    EXPECT_EQ(feed.platforms.at("linux-x86_64").signature, "c2ln");
    // Notes and date may be absent, and absent notes read as empty text; an empty `platforms`
    // object is accepted as well.
    EXPECT_TRUE(parse_feed(R"({"version":"3.0.33","platforms":{}})").notes.empty());
}

TEST(Feed, MalformedDocumentsAreNamed) {
    // Each row pairs a document with the start of its error. A missing `platforms` and one of the
    // wrong type share a message, while `version` has a separate text for each case.
    const std::pair<const char*, const char*> cases[] = {
        {"", "the feed is not JSON: "},
        {"[]", "the feed is not a JSON object"},
        {R"({"platforms":{}})", "the feed has no `version`"},
        {R"({"version":3,"platforms":{}})", "the feed has a `version` that is not text"},
        {R"({"version":"3.0","platforms":{}})", "the feed version \"3.0\" is not a semantic version"},
        {R"({"version":"3.0.33"})", "the feed has no `platforms` object"},
        {R"({"version":"3.0.33","platforms":[]})", "the feed has no `platforms` object"},
        {R"({"version":"3.0.33","notes":5,"platforms":{}})", "the feed has a `notes` that is not text"},
        {R"({"version":"3.0.33","platforms":{"linux-x86_64":"https://u"}})",
         "the feed entry for \"linux-x86_64\" is not an object"},
        {R"({"version":"3.0.33","platforms":{"linux-x86_64":{"signature":"c2ln"}}})",
         "the feed has no `url` for \"linux-x86_64\""},
        {R"({"version":"3.0.33","platforms":{"linux-x86_64":{"url":"https://u","signature":1}}})",
         "the feed has a `signature` for \"linux-x86_64\" that is not text"},
    };
    for (const auto& [text, expected] : cases) {
        try {
            parse_feed(text);
            // Reached only when parse_feed returns normally; without it, a document wrongly
            // accepted would pass unnoticed.
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::invalid_argument& e) {
            // Compares only as many characters as expected, because the message for text that is
            // not JSON goes on after the colon.
            EXPECT_EQ(std::string(e.what()).substr(0, std::string(expected).size()), expected) << text;
        }
    }
}

}  // namespace
