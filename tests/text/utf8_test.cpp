// The shared UTF-8 module: where a text breaks, how broken bytes decode, trimming and lengths.

#include "quorvel/shell/text/utf8.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvel::text {
namespace {

struct FaultCase {
    const char* name;
    std::string text;
    std::optional<Utf8Fault> fault;
    // Left empty, the wording of the fault is not checked for that row.
    const char* message = "";
};

// A fault holds the index where the broken sequence starts and the number of bad bytes. Length 0
// means that the text ends inside a sequence that more bytes could have completed: "ok" followed
// by E2 82 gives {2, 0}.
TEST(Utf8Fault, FindsTheFirstBrokenSequence) {
    // The length counts the bytes that still formed a possible start. E2 82 28 gives 2 because
    // only the third byte is wrong, while E0 80 AF gives 1 because 80 is not allowed straight
    // after E0.
    const FaultCase cases[] = {
        {"empty", "", std::nullopt},
        {"ascii", "S 12.5 kg", std::nullopt},
        {"two_three_four_bytes", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", std::nullopt},
        {"highest_scalar", "\xF4\x8F\xBF\xBF", std::nullopt},
        {"lone_continuation", "ab\x80", Utf8Fault{2, 1}, "invalid utf-8 sequence of 1 bytes from index 2"},
        {"latin1_byte", "caf\xE9!", Utf8Fault{3, 1}, "invalid utf-8 sequence of 1 bytes from index 3"},
        {"bad_second_byte", "S 1\xC3\x28", Utf8Fault{3, 1}, "invalid utf-8 sequence of 1 bytes from index 3"},
        {"bad_third_byte", "\xE2\x82\x28", Utf8Fault{0, 2}, "invalid utf-8 sequence of 2 bytes from index 0"},
        {"overlong_two", "\xC0\xAF", Utf8Fault{0, 1}},
        {"overlong_three", "\xE0\x80\xAF", Utf8Fault{0, 1}},
        {"surrogate", "x\xED\xA0\x80", Utf8Fault{1, 1}},
        {"above_10ffff", "\xF4\x90\x80\x80", Utf8Fault{0, 1}},
        {"lead_f5", "\xF5\x80", Utf8Fault{0, 1}},
        {"ends_inside_sequence", "ok\xE2\x82", Utf8Fault{2, 0}, "incomplete utf-8 byte sequence from index 2"},
        {"ends_after_lead", "\xF0", Utf8Fault{0, 0}},
        {"first_fault_wins", "\xFF\xC3", Utf8Fault{0, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(find_utf8_fault(c.text), c.fault) << c.name;
        // Text that is merely cut short is invalid too, since a fault of length 0 is still a
        // fault.
        EXPECT_EQ(is_valid_utf8(c.text), !c.fault) << c.name;
        if (c.fault && *c.message) {
            EXPECT_EQ(describe(*c.fault), c.message) << c.name;
        }
    }
}

// Bytes that together could have begun a valid sequence share one U+FFFD, so E2 82 before "b"
// gives a single mark. A0 cannot follow ED, so the three bytes of a surrogate have no common start
// and give three marks.
TEST(Utf8Lossy, OneReplacementPerMaximalBadSubpart) {
    const std::string r = "\xEF\xBF\xBD";
    // Literals are joined with + where a hex escape would otherwise swallow the next letter, since
    // "\x82b" is one escape. The row with a NUL passes its length because construction from a
    // plain literal would stop at the first zero byte.
    const struct {
        const char* name;
        std::string bytes;
        std::string decoded;
    } cases[] = {
        {"valid_unchanged", "Impressora \xC3\x81rea 1", "Impressora \xC3\x81rea 1"},
        {"latin1_byte", "Jos\xE9", "Jos" + r},
        {"truncated_three", "a\xE2\x82", "a" + r},
        {"truncated_then_ascii", std::string("\xE2\x82") + "b", r + "b"},
        {"two_lone_continuations", "\x80\x80", r + r},
        {"surrogate_is_three", "\xED\xA0\x80", r + r + r},
        {"overlong_is_two", "\xC0\xAF", r + r},
        {"bad_fourth_byte", std::string("\xF0\x9F\x98") + "A", r + "A"},
        {"nul_kept", std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8_lossy(c.bytes), c.decoded) << c.name;
    }
}

// White space is recognised as whole code points at both ends, so E3 80 80 goes as one blank of
// three bytes. U+200B stays because Unicode does not class it as white space, and a broken byte
// stops the trimming just as a letter would.
TEST(Utf8Trim, RemovesUnicodeWhiteSpaceOnly) {
    const struct {
        const char* name;
        std::string text;
        std::string trimmed;
        std::string trimmed_end;
    } cases[] = {
        {"empty", "", "", ""},
        {"only_blanks", " \t\r\n", "", ""},
        {"ascii", "  Ana Lima \n", "Ana Lima", "  Ana Lima"},
        {"no_break_and_ideographic", std::string("\xC2\xA0") + "Ana\xE3\x80\x80", "Ana",
         std::string("\xC2\xA0") + "Ana"},
        {"en_quad_and_line_separator", "\xE2\x80\x80x\xE2\x80\xA8", "x", "\xE2\x80\x80x"},
        {"next_line_and_vertical_tab", "\xC2\x85\x0Bx\x0B", "x", "\xC2\x85\x0Bx"},
        {"zero_width_space_is_not_white", "\xE2\x80\x8Bx\xE2\x80\x8B", "\xE2\x80\x8Bx\xE2\x80\x8B",
         "\xE2\x80\x8Bx\xE2\x80\x8B"},
        {"inner_blanks_kept", " a  b ", "a  b", " a  b"},
        {"broken_bytes_are_not_white", " \xFF ", "\xFF", " \xFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trim(c.text), c.trimmed) << c.name;
        EXPECT_EQ(trim_end(c.text), c.trimmed_end) << c.name;
    }
}

// Lengths are in scalar values, not bytes, and an undecodable byte counts as one. The cut returns
// the original bytes: keeping 2 of "a", FF, "b" gives "a" and FF, without a replacement mark.
TEST(Utf8Length, CountsAndCutsScalarValues) {
    const struct {
        const char* name;
        std::string text;
        std::size_t count;
        std::size_t keep;
        std::string first;
    } cases[] = {
        {"empty", "", 0, 3, ""},
        {"ascii", "abcdef", 6, 3, "abc"},
        {"accents_are_one_each", "\xC3\x81gata", 5, 1, "\xC3\x81"},
        {"emoji_is_one", "\xF0\x9F\x98\x80!", 2, 1, "\xF0\x9F\x98\x80"},
        {"more_than_there_is", "ab", 2, 10, "ab"},
        {"broken_byte_counts_as_one",
         "a\xFF"
         "b",
         3, 2, "a\xFF"},
        {"zero_kept", "abc", 3, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(char_count(c.text), c.count) << c.name;
        EXPECT_EQ(first_chars(c.text, c.keep), c.first) << c.name;
    }
}

}  // namespace
}  // namespace quorvel::text
