// The signed name of a release, and how outside text enters an update error.

#include "updater/release_comment.hpp"
#include "updater/error_text.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using quorvel::shell::one_line;
using quorvel::shell::release_comment;
using quorvel::shell::release_comment_problem;
using quorvel::shell::ReleaseName;
using quorvel::shell::shown;

TEST(ReleaseComment, NamesExactlyTheProductAndTheOfferedVersionAndPlatform) {
    const ReleaseName release{"com.quorvel.app", "3.0.33", "linux-x86_64"};
    EXPECT_EQ(release_comment(release), "product:com.quorvel.app version:3.0.33 platform:linux-x86_64");
    struct Case {
        const char* comment;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {"product:com.quorvel.app version:3.0.33 platform:linux-x86_64", std::nullopt},
        {"platform:linux-x86_64 version:3.0.33 product:com.quorvel.app", std::nullopt},
        // Naming the release is not enough: nothing but its three fields, one space apart.
        {"platform:linux-x86_64 version:3.0.33 timestamp:17657928 product:com.quorvel.app",
         "the signed comment \"platform:linux-x86_64 version:3.0.33 timestamp:17657928 product:com.quorvel.app\" "
         "holds the field \"timestamp\", which a release is not signed with"},
        {"product:com.quorvel.app version:3.0.33 platform:linux-x86_64 channel:beta",
         "the signed comment \"product:com.quorvel.app version:3.0.33 platform:linux-x86_64 channel:beta\" "
         "holds the field \"channel\", which a release is not signed with"},
        {"hello product:com.quorvel.app version:3.0.33 platform:linux-x86_64",
         "the signed comment \"hello product:com.quorvel.app version:3.0.33 platform:linux-x86_64\" "
         "holds \"hello\", which is not a field `name:value`"},
        {"product:com.quorvel.app :x version:3.0.33 platform:linux-x86_64",
         "the signed comment \"product:com.quorvel.app :x version:3.0.33 platform:linux-x86_64\" "
         "holds \":x\", which is not a field `name:value`"},
        {"product:com.quorvel.app version:3.0.33  platform:linux-x86_64",
         "the signed comment \"product:com.quorvel.app version:3.0.33  platform:linux-x86_64\" "
         "does not separate its fields by one space each"},
        {" product:com.quorvel.app version:3.0.33 platform:linux-x86_64",
         "the signed comment \" product:com.quorvel.app version:3.0.33 platform:linux-x86_64\" "
         "does not separate its fields by one space each"},
        {"product:com.quorvel.app version:3.0.33 platform:linux-x86_64 ",
         "the signed comment \"product:com.quorvel.app version:3.0.33 platform:linux-x86_64 \" "
         "does not separate its fields by one space each"},
        // A comment for another release is told as that, whatever else is wrong with it.
        {"channel:beta product:com.quorvel.app version:3.0.31 platform:linux-x86_64",
         "the package is signed as version \"3.0.31\", not as the offered \"3.0.33\""},
        {"product:com.quorvel.app version:3.0.31 platform:linux-x86_64",
         "the package is signed as version \"3.0.31\", not as the offered \"3.0.33\""},
        {"product:com.quorvel.app version:3.0.33-rc.1 platform:linux-x86_64",
         "the package is signed as version \"3.0.33-rc.1\", not as the offered \"3.0.33\""},
        {"product:com.quorvel.app version:3.0.33 platform:windows-x86_64",
         "the package is signed for \"windows-x86_64\", not for \"linux-x86_64\""},
        {"product:com.quorvel.app version:3.0.33 platform:linux-x86_64 version:99.0.0",
         "the signed comment names its version twice"},
        {"product:com.quorvel.app version:3.0.33",
         "the signed comment \"product:com.quorvel.app version:3.0.33\" "
         "does not name a version and a platform"},
        {"timestamp:1765792800\tfile:q.pkg\thashed",
         "the signed comment \"timestamp:1765792800\\tfile:q.pkg\\thashed\" does not name a version and a platform"},
        {"", "the signed comment \"\" does not name a version and a platform"},
        // Another product signed with the same key, or a comment that names no product at all.
        {"product:OtherProduct version:3.0.33 platform:linux-x86_64",
         "the package is signed for the product \"OtherProduct\", not for \"com.quorvel.app\""},
        {"product:com.quorvel.app.beta version:3.0.33 platform:linux-x86_64",
         "the package is signed for the product \"com.quorvel.app.beta\", not for \"com.quorvel.app\""},
        {"product: version:3.0.33 platform:linux-x86_64",
         "the package is signed for the product \"\", not for \"com.quorvel.app\""},
        {"version:3.0.33 platform:linux-x86_64",
         "the signed comment \"version:3.0.33 platform:linux-x86_64\" does not name the product"},
        {"product:com.quorvel.app version:3.0.33 platform:linux-x86_64 product:OtherProduct",
         "the signed comment names its product twice"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(release_comment_problem(c.comment, release), c.problem) << c.comment;
    }
}

TEST(ErrorText, OutsideTextStaysOneShortLine) {
    EXPECT_EQ(one_line("3.0.33\nError during update: x\r\n\t\x1b[2J\x7f"),
              "3.0.33\\nError during update: x\\r\\n\\t\\u001b[2J\\u007f");
    EXPECT_EQ(one_line("ação"), "ação");
    // C1 controls and the line and paragraph separators arrive as UTF-8; bytes that are no UTF-8
    // at all are written by their value. Neighbouring characters are kept whole.
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"a\u0085b", "a\\u0085b"},                 // NEL
        {"a\u009b2Jb", "a\\u009b2Jb"},             // CSI
        {"\u0080\u009f", "\\u0080\\u009f"},        // the ends of the C1 range
        {"a\u2028b\u2029c", "a\\u2028b\\u2029c"},  // line and paragraph separators
        // The bidirectional controls, which reorder what follows them on screen.
        {"a\u202eb\u202ac\u202cd", "a\\u202eb\\u202ac\\u202cd"},
        {"\u2066\u2067\u2068\u2069", "\\u2066\\u2067\\u2068\\u2069"},
        {"\u200e\u200f\u061c", "\\u200e\\u200f\\u061c"},
        // Neighbours stay as they are.
        {"\u00a0\u00ff\u2027\u202f\u200d\u2010\u2065\u206a\u061b\u061d€",
         "\u00a0\u00ff\u2027\u202f\u200d\u2010\u2065\u206a\u061b\u061d€"},
        {"a\x9b"
         "2J\x85"
         "b",
         "a\\x9b2J\\x85b"},                            // lone C1 bytes, as an 8-bit terminal reads them
        {"\xc0\x8a\xe2\x80", "\\xc0\\x8a\\xe2\\x80"},  // an overlong line feed, a cut sequence
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(one_line(c.text), c.line) << c.line;
    EXPECT_EQ(shown("https://a"), "\"https://a\"");
    EXPECT_EQ(shown(std::string(200, 'v')), "\"" + std::string(80, 'v') + "…\"");
    // Shortening never splits a character: "ç" is two bytes, cut before it.
    EXPECT_EQ(shown(std::string(79, 'a') + "ç", 80), "\"" + std::string(79, 'a') + "…\"");
    // Nor an escape: "\n" is two bytes, "\u0085" six.
    EXPECT_EQ(shown(std::string(79, 'a') + "\n", 80), "\"" + std::string(79, 'a') + "…\"");
    EXPECT_EQ(shown(std::string(75, 'a') + "\u0085", 80), "\"" + std::string(75, 'a') + "…\"");
    EXPECT_EQ(shown(std::string(10, '\n'), 7), "\"\\n\\n\\n…\"");
    EXPECT_EQ(shown("abc\x9b", 4), "\"abc…\"");
    EXPECT_EQ(shown("abc\x9b", 7), "\"abc\\x9b\"");
}

}  // namespace
