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
using quorvel::shell::shown;

TEST(ReleaseComment, NamesExactlyTheOfferedVersionAndPlatform) {
    EXPECT_EQ(release_comment("3.0.33", "linux-x86_64"), "version:3.0.33 platform:linux-x86_64");
    struct Case {
        const char* comment;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {"version:3.0.33 platform:linux-x86_64", std::nullopt},
        {"platform:linux-x86_64 version:3.0.33 timestamp:1765792800", std::nullopt},
        {"version:3.0.31 platform:linux-x86_64",
         "the package is signed as version \"3.0.31\", not as the offered \"3.0.33\""},
        {"version:3.0.33-rc.1 platform:linux-x86_64",
         "the package is signed as version \"3.0.33-rc.1\", not as the offered \"3.0.33\""},
        {"version:3.0.33 platform:windows-x86_64",
         "the package is signed for \"windows-x86_64\", not for \"linux-x86_64\""},
        {"version:3.0.33 platform:linux-x86_64 version:99.0.0", "the signed comment names its version twice"},
        {"version:3.0.33", "the signed comment \"version:3.0.33\" does not name a version and a platform"},
        {"timestamp:1765792800\tfile:q.pkg\thashed",
         "the signed comment \"timestamp:1765792800\\tfile:q.pkg\\thashed\" does not name a version and a platform"},
        {"", "the signed comment \"\" does not name a version and a platform"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(release_comment_problem(c.comment, "3.0.33", "linux-x86_64"), c.problem) << c.comment;
    }
}

TEST(ErrorText, OutsideTextStaysOneShortLine) {
    EXPECT_EQ(one_line("3.0.33\nError during update: x\r\n\t\x1b[2J\x7f"),
              "3.0.33\\nError during update: x\\r\\n\\t\\x1b[2J\\x7f");
    EXPECT_EQ(one_line("ação"), "ação");
    EXPECT_EQ(shown("https://a"), "\"https://a\"");
    EXPECT_EQ(shown(std::string(200, 'v')), "\"" + std::string(80, 'v') + "…\"");
    // Shortening never splits a character: "ç" is two bytes, cut before it.
    EXPECT_EQ(shown(std::string(79, 'a') + "ç", 80), "\"" + std::string(79, 'a') + "…\"");
}

}  // namespace
