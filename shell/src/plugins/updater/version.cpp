/*
 * Parses semantic version text and orders the results by precedence. parse works from the end of
 * the text inwards: build metadata from the first '+', then the pre-release from the first '-',
 * and what is left must be three numbers. The comparison relies on what parse has checked about
 * numeric identifiers.
 */
#include "version.hpp"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace quorvel::shell {

namespace {

bool all_digits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool identifier_chars(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

std::optional<std::uint64_t> number(std::string_view s) {
    // "0" passes and "01" does not. A value beyond 64 bits, such as 18446744073709551616, is
    // absent too rather than wrapped.
    if (!all_digits(s) || (s.size() > 1 && s.front() == '0')) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Empty parts are kept, so "1..2" gives three parts and empty input gives one; the callers' checks
// then refuse stray dots.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = s.find(sep);
        parts.push_back(s.substr(0, at));
        if (at == std::string_view::npos) return parts;
        s.remove_prefix(at + 1);
    }
}

}  // namespace

std::optional<SemanticVersion> SemanticVersion::parse(std::string_view text) {
    // The '+' comes off first because build metadata may contain a dash: "1.0.0+a-b" has no
    // pre-release.
    if (const auto plus = text.find('+'); plus != std::string_view::npos) {
        for (const auto part : split(text.substr(plus + 1), '.')) {
            if (!identifier_chars(part)) return std::nullopt;
        }
        text = text.substr(0, plus);
    }
    std::string_view pre;
    if (const auto dash = text.find('-'); dash != std::string_view::npos) {
        pre = text.substr(dash + 1);
        // With this refused, an empty `pre` further down means that there was no dash.
        if (pre.empty()) return std::nullopt;
        text = text.substr(0, dash);
    }
    const auto core = split(text, '.');
    if (core.size() != 3) return std::nullopt;
    SemanticVersion v;
    const auto major = number(core[0]);
    const auto minor = number(core[1]);
    const auto patch = number(core[2]);
    if (!major || !minor || !patch) return std::nullopt;
    v.major = *major;
    v.minor = *minor;
    v.patch = *patch;
    if (!pre.empty()) {
        for (const auto part : split(pre, '.')) {
            // An all-digit identifier must convert here, since operator<=> dereferences the result
            // of number() unchecked. "rc01" is accepted, "01" is not.
            if (!identifier_chars(part) || (all_digits(part) && !number(part))) return std::nullopt;
            v.prerelease.emplace_back(part);
        }
    }
    return v;
}

std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b) {
    if (auto c = std::tie(a.major, a.minor, a.patch) <=> std::tie(b.major, b.minor, b.patch); c != 0) return c;
    // A release ranks above any of its pre-releases.
    if (a.prerelease.empty() != b.prerelease.empty()) {
        return a.prerelease.empty() ? std::strong_ordering::greater : std::strong_ordering::less;
    }
    const std::size_t n = std::min(a.prerelease.size(), b.prerelease.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& x = a.prerelease[i];
        const std::string& y = b.prerelease[i];
        const bool xn = all_digits(x);
        const bool yn = all_digits(y);
        std::strong_ordering c = std::strong_ordering::equal;
        // Numbers compare by value, so rc.2 ranks below rc.10, where a text comparison would
        // reverse them.
        if (xn && yn) {
            c = *number(x) <=> *number(y);
        } else if (xn != yn) {
            c = xn ? std::strong_ordering::less : std::strong_ordering::greater;  // numbers rank lower
        } else {
            c = x.compare(y) <=> 0;
        }
        if (c != 0) return c;
    }
    // With the shared identifiers equal, the longer list ranks higher: 1.0.0-rc is below
    // 1.0.0-rc.1.
    return a.prerelease.size() <=> b.prerelease.size();
}

}  // namespace quorvel::shell
