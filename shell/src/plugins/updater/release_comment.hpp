#pragma once
// The trusted comment a release is signed with names what it is, so a feed cannot offer an old
// signed package under a newer version, another platform's package, or a package the same key
// signed for another product:
//
//   product:com.quorvel.app version:3.0.33 platform:linux-x86_64
//
// Exactly these three `name:value` fields, each once, in any order, separated by single spaces:
// nothing else (no other field, no bare word, no leading, trailing or doubled space), so a signed
// comment reads one way only.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::shell {

// What a release names: the application's identifier, the version and the feed's platform key.
struct ReleaseName {
    std::string_view product;
    std::string_view version;
    std::string_view platform;
};

// The trusted comment for a release, as the signing step writes it.
std::string release_comment(const ReleaseName& release);

// Why `comment` does not name this release; absent when it does.
std::optional<std::string> release_comment_problem(std::string_view comment, const ReleaseName& release);

}  // namespace quorvel::shell
