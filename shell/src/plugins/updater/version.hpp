#pragma once
// Semantic versions ("3.0.32", "3.1.0-rc.1+build.5") and their precedence.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::shell {

struct SemanticVersion {
    std::uint64_t major = 0;
    std::uint64_t minor = 0;
    std::uint64_t patch = 0;
    std::vector<std::string> prerelease;  // dot-separated identifiers; build metadata is dropped

    // Absent when the text is not a semantic version.
    static std::optional<SemanticVersion> parse(std::string_view text);
};

std::strong_ordering operator<=>(const SemanticVersion& a, const SemanticVersion& b);
inline bool operator==(const SemanticVersion& a, const SemanticVersion& b) { return (a <=> b) == 0; }

}  // namespace quorvel::shell
