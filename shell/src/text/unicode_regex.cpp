/*
 * Wraps a compiled PCRE2 pattern: the constructor compiles it, search returns the groups of the
 * first match as strings, and group picks one of those by name. A text without a match gives an
 * empty optional, while PCRE2 errors are thrown as RegexError.
 */
#include "quorvel/shell/text/unicode_regex.hpp"

// Must precede pcre2.h, where it selects the 8-bit functions behind the unsuffixed names.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <stdexcept>

namespace quorvel::text {

struct UnicodeRegex::Code {
    pcre2_code* code = nullptr;
    ~Code() { pcre2_code_free(code); }
};

namespace {
std::string pcre2_message(int error) {
    PCRE2_UCHAR buffer[256];
    const int n = pcre2_get_error_message(error, buffer, sizeof buffer);
    if (n < 0) return "PCRE2 error " + std::to_string(error);
    return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n));
}
}  // namespace

UnicodeRegex::UnicodeRegex(std::string_view pattern) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    // PCRE2_UTF reads pattern and text as UTF-8, and PCRE2_UCP gives classes such as \w and \d
    // their Unicode meaning.
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                     PCRE2_UTF | PCRE2_UCP, &error, &offset, nullptr);
    if (code == nullptr) throw RegexError(pcre2_message(error) + " at offset " + std::to_string(offset));
    auto owned = std::make_shared<Code>();
    owned->code = code;
    code_ = std::move(owned);
}

std::optional<std::vector<std::string>> UnicodeRegex::search(std::string_view text) const {
    // The match data belongs to this call, so searching leaves the object unchanged.
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(code_->code, nullptr), &pcre2_match_data_free);
    if (!data) throw RegexError("out of memory");
    const int rc =
        pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0, data.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) return std::nullopt;
    if (rc < 0) throw RegexError(pcre2_message(rc));
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data.get());
    const auto groups = pcre2_get_ovector_count(data.get());
    std::vector<std::string> out;
    // Offsets come in pairs, so group 2 sits at entries 4 and 5; group 0 is the whole match. A
    // group that took no part becomes an empty string, which keeps indexes equal to group numbers.
    for (std::uint32_t g = 0; g < groups; ++g) {
        const PCRE2_SIZE start = ovector[2 * g], end = ovector[2 * g + 1];
        out.emplace_back(start == PCRE2_UNSET ? std::string() : std::string(text.substr(start, end - start)));
    }
    return out;
}

const std::string& UnicodeRegex::group(const std::vector<std::string>& match, const char* name) const {
    const int number = pcre2_substring_number_from_name(code_->code, reinterpret_cast<PCRE2_SPTR>(name));
    // `match` should come from this pattern's search; the size test keeps a shorter vector from
    // being read past its end.
    if (number < 0 || static_cast<std::size_t>(number) >= match.size())
        throw RegexError(std::string("no group named ") + name);
    return match[static_cast<std::size_t>(number)];
}

}  // namespace quorvel::text
