#pragma once
// The release feed: one JSON object naming the newest version and, per platform, where its package
// is and the package's minisign signature.
//
//   {"version": "3.0.33", "notes": "…", "date": "2026-12-15T10:00:00Z",
//    "platforms": {"linux-x86_64": {"url": "https://…", "signature": "<Base64 of the .minisig text>"}}}

#include "version.hpp"

#include <map>
#include <string>
#include <string_view>

namespace quorvel::shell {

struct FeedPackage {
    std::string url;
    std::string signature;  // Base64 as in the feed
};

struct Feed {
    std::string version_text;
    SemanticVersion version;
    std::string notes;
    std::string date;
    std::map<std::string, FeedPackage, std::less<>> platforms;
};

// Throws std::invalid_argument naming what is wrong with the document.
Feed parse_feed(std::string_view text);

}  // namespace quorvel::shell
