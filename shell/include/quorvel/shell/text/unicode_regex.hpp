#pragma once
// PCRE2 patterns in UTF and Unicode-property mode, for the device readers.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::text {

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

}  // namespace quorvel::text
