#pragma once
// Our own pages: the scheme the shell serves the page's files under, and the origin they have.

#include <string_view>

namespace quorvel::shell {

inline constexpr std::string_view kOwnScheme = "quorvel";
inline constexpr std::string_view kOwnHost = "localhost";
inline constexpr std::string_view kOwnOrigin = "quorvel://localhost";

}  // namespace quorvel::shell
