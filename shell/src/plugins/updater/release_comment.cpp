#include "release_comment.hpp"

#include "error_text.hpp"

#include <map>

namespace quorvel::shell {

std::string release_comment(std::string_view version, std::string_view platform) {
    return "version:" + std::string(version) + " platform:" + std::string(platform);
}

std::optional<std::string> release_comment_problem(std::string_view comment, std::string_view version,
                                                   std::string_view platform) {
    std::map<std::string, std::string, std::less<>> fields;
    std::string_view rest = comment;
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        const std::string_view field = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        const auto colon = field.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name(field.substr(0, colon));
        if ((name == "version" || name == "platform") && fields.count(name) != 0) {
            return "the signed comment names its " + name + " twice";
        }
        fields[name] = std::string(field.substr(colon + 1));
    }
    const auto signed_version = fields.find("version");
    const auto signed_platform = fields.find("platform");
    if (signed_version == fields.end() || signed_platform == fields.end()) {
        return "the signed comment " + shown(comment) + " does not name a version and a platform";
    }
    if (signed_version->second != version) {
        return "the package is signed as version " + shown(signed_version->second) + ", not as the offered " +
               shown(version);
    }
    if (signed_platform->second != platform) {
        return "the package is signed for " + shown(signed_platform->second) + ", not for " + shown(platform);
    }
    return std::nullopt;
}

}  // namespace quorvel::shell
