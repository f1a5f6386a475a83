#pragma once
// The trusted comment a release is signed with names what it is, so a feed cannot offer an old
// signed package under a newer version or another platform's package:
//
//   version:3.0.33 platform:linux-x86_64
//
// Fields are `name:value` separated by single spaces; other fields (minisign's own `timestamp:`,
// `file:`) may follow and are ignored, but `version` and `platform` must each appear exactly once.

#include <optional>
#include <string>
#include <string_view>

namespace quorvel::shell {

// The trusted comment for a release, as the signing step writes it.
std::string release_comment(std::string_view version, std::string_view platform);

// Why `comment` does not name this release; absent when it does.
std::optional<std::string> release_comment_problem(std::string_view comment, std::string_view version,
                                                   std::string_view platform);

}  // namespace quorvel::shell
