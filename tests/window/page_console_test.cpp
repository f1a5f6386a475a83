// The line each console message of the page becomes on standard error: marked as the page's, with
// its frame, escaped onto one line and bounded, whatever a frame posts.

#include "quorvel/shell/page_console.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using quorvel::shell::page_console_line;

// The table pins whole lines with exact equality, so one control character left raw, or a missing
// space, fails its row. A top frame is shown as "top" with its href alone, although the first row
// also sends an origin; an inner frame is shown as "frame" with origin and then href. Level and
// text follow.
TEST(PageConsole, EachMessageIsOneLineOfThePagesConsole) {
    struct Case {
        const char* name;
        // What a frame posted, before parsing. In the raw literals a \n is still a backslash and
        // an n, so it becomes a real line break only when the JSON is parsed.
        std::string message;
        std::string line;
    };
    for (
        const Case& c : std::initializer_list<Case>{
            {"top frame",
             R"({"level":"error","top":true,"origin":"quorvel://localhost","href":"quorvel://localhost/login","text":"boom"})",
             "[page console][top quorvel://localhost/login][error] boom"},
            {"frame inside the page",
             R"({"level":"log","top":false,"origin":"null","href":"about:srcdoc","text":"hi"})",
             "[page console][frame null about:srcdoc][log] hi"},
            {"forged lines stay on the message's line",
             R"({"level":"error","top":false,"origin":"null","href":"about:srcdoc","text":"x\nError during update: forged\r\n[2026-12-17][00:00:00][shell][WARN] forged"})",
             R"([page console][frame null about:srcdoc][error] x\nError during update: forged\r\n[2026-12-17][00:00:00][shell][WARN] forged)"},
            {"terminal controls, C1 controls and line separators",
             R"({"level":"log","top":true,"href":"quorvel://localhost/","text":"\u001b[2J\u001b[31mred\u0085\u009b\u2028end"})",
             R"([page console][top quorvel://localhost/][log] \u001b[2J\u001b[31mred\u0085\u009b\u2028end)"},
            {"a frame address that breaks the line",
             R"({"level":"warn","top":false,"origin":"x\ny","href":"data:text/html,a\u001bb","text":"t"})",
             R"([page console][frame x\ny data:text/html,a\u001bb][warn] t)"},
            {"a raw ESC, as a frame's script puts it in a string",
             "{\"level\":\"log\",\"top\":true,\"href\":\"quorvel://localhost/\",\"text\":\"a\\u001b]0;kiosk\\u0007b\"}",
             R"([page console][top quorvel://localhost/][log] a\u001b]0;kiosk\u0007b)"},
            {"bidirectional controls, which would reorder the line on screen",
             R"({"level":"log","top":true,"href":"quorvel://localhost/","text":"a\u202egnp.exe\u202c \u2066x\u2069\u200e\u200f\u061c"})",
             R"([page console][top quorvel://localhost/][log] a\u202egnp.exe\u202c \u2066x\u2069\u200e\u200f\u061c)"},
            {"a level the console does not have",
             R"({"level":"ERROR]\nError during update: ","top":true,"href":"quorvel://localhost/","text":"t"})",
             "[page console][top quorvel://localhost/][log] t"},
            {"not the script's message", "Error during update: \n\x1b[2J",
             R"([page console][?][log] Error during update: \n\u001b[2J)"},
            {"an object without text", R"({"level":"log","top":true})",
             R"([page console][?][log] {"level":"log","top":true})"},
            {"text that is not a string", R"({"text":["a"]})", R"([page console][?][log] {"text":["a"]})"},
            {"nothing at all", "", "[page console][?][log] "},
            {"a byte that is not UTF-8",
             "\x9b"
             "2J",
             R"([page console][?][log] \x9b2J)"},
        }) {
        EXPECT_EQ(page_console_line(c.message), c.line) << c.name;
    }
}

// Each part has its own bound: the address is cut alone, so a huge one cannot push out the level
// and text after it, and the text is cut at the end of the line.
TEST(PageConsole, LongTextAndNestingAreBounded) {
    // A frame's address is cut as log records cut theirs.
    const std::string address = "data:text/html," + std::string(60000, 'x');
    // The address is 60,015 bytes long: the 15 of its prefix and 60,000 x's.
    const std::string framed =
        page_console_line(R"({"level":"log","top":false,"origin":"null","href":")" + address + R"(","text":"t"})");
    // The first 256 bytes survive, here the prefix and 241 x's, and then the ellipsis marks the
    // cut. The closing bracket, level and text are still whole.
    EXPECT_EQ(framed, "[page console][frame null " + address.substr(0, 256) + "…][log] t");
    const std::string text(20000, 'a');
    const std::string line =
        page_console_line(R"({"level":"log","top":true,"href":"quorvel://localhost/","text":")" + text + "\"}");
    // An upper bound rather than an exact size: 20,000 bytes of text must shrink, but the test
    // leaves the precise cut open.
    EXPECT_LT(line.size(), 9000u);
    // The ellipsis takes three bytes in UTF-8, so the last three bytes show that the cut is
    // marked.
    EXPECT_EQ(line.substr(line.size() - 3), "…");
    // Nesting deep enough to exhaust the stack when the parsed value is copied is written as it came.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // These 200,000 bytes are well-formed JSON, so it is the depth that is under test and not the
    // syntax.
    const std::string written = page_console_line(deep);
    // Searching backwards from position 0 can match only at the start, which makes this a test of
    // the prefix.
    EXPECT_EQ(written.rfind("[page console][?][log] [[[", 0), 0u);
    EXPECT_LT(written.size(), 9000u);
    // Longer than anything the relay posts: not parsed, written as it came, cut.
    const std::string flood =
        R"({"level":"log","top":true,"href":"quorvel://localhost/","text":")" + std::string(2 << 20, 'a') + "\"}";
    // The message has a valid shape and its text is a string of 2,097,152 bytes. Had it been
    // parsed, the line would begin with the top frame's address; the "[?]" expected below shows
    // that size alone sent it down the unparsed path.
    const std::string cut = page_console_line(flood);
    EXPECT_EQ(cut.rfind(R"([page console][?][log] {"level":"log","top":true,)", 0), 0u);
    EXPECT_LT(cut.size(), 9000u);
}

}  // namespace
