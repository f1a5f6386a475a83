#pragma once
// From the path of a request of our URL scheme to the asset keys tried for it, in order.

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::shell::assets {

// The page's own file, which every route that names no other file is answered with.
inline constexpr std::string_view kPageKey = "/index.html";

// Decodes every "%XX" of two hexadecimal digits; any other "%" stays as it is.
[[nodiscard]] std::string percent_decode(std::string_view text);

// The keys to try for `request_path` (a query or fragment is ignored): the path itself, then with
// ".html" appended, then followed by "/index.html", and last "/index.html". The origin's root asks
// for "/index.html".
[[nodiscard]] std::vector<std::string> candidate_keys(std::string_view request_path);

}  // namespace quorvel::shell::assets
