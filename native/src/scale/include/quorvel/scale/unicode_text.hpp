#pragma once
// UTF-8 checking and PCRE2 patterns in UTF and Unicode-property mode, shared by the device readers.

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Where a text stops being valid UTF-8: the byte index of the fault and the length of the broken
// sequence (0 when the text ends in the middle of a sequence).
struct Utf8Fault {
    std::size_t index = 0;
    std::size_t length = 0;
};

std::optional<Utf8Fault> find_utf8_fault(std::string_view text);

// "invalid utf-8 sequence of 1 bytes from index 4" / "incomplete utf-8 byte sequence from index 4".
std::string describe(const Utf8Fault& fault);

// A compiled pattern (UTF, UCP). Construction throws RegexError with PCRE2's message.
class UnicodeRegex {
public:
    explicit UnicodeRegex(std::string_view pattern);

    // The leftmost match in `text` (already checked as UTF-8): every capture group as text, group 0
    // first; an unset group is empty. Absent when nothing matches.
    [[nodiscard]] std::optional<std::vector<std::string>> search(std::string_view text) const;

    // The text of the named group of a match returned by `search`.
    [[nodiscard]] const std::string& group(const std::vector<std::string>& match, const char* name) const;

private:
    struct Code;
    std::shared_ptr<const Code> code_;
};

class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorvel
