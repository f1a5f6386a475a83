#include "release_comment.hpp"

#include "error_text.hpp"

#include <map>

namespace quorvel::shell {

std::string release_comment(const ReleaseName& release) {
    return "product:" + std::string(release.product) + " version:" + std::string(release.version) +
           " platform:" + std::string(release.platform);
}

std::optional<std::string> release_comment_problem(std::string_view comment, const ReleaseName& release) {
    std::map<std::string, std::string, std::less<>> fields;
    std::string_view rest = comment;
    while (!rest.empty()) {
        const auto space = rest.find(' ');
        const std::string_view field = rest.substr(0, space);
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
        const auto colon = field.find(':');
        if (colon == std::string_view::npos) continue;
        const std::string name(field.substr(0, colon));
        if ((name == "product" || name == "version" || name == "platform") && fields.count(name) != 0) {
            return "the signed comment names its " + name + " twice";
        }
        fields[name] = std::string(field.substr(colon + 1));
    }
    const auto signed_version = fields.find("version");
    const auto signed_platform = fields.find("platform");
    if (signed_version == fields.end() || signed_platform == fields.end()) {
        return "the signed comment " + shown(comment) + " does not name a version and a platform";
    }
    if (signed_version->second != release.version) {
        return "the package is signed as version " + shown(signed_version->second) + ", not as the offered " +
               shown(release.version);
    }
    if (signed_platform->second != release.platform) {
        return "the package is signed for " + shown(signed_platform->second) + ", not for " + shown(release.platform);
    }
    const auto signed_product = fields.find("product");
    if (signed_product == fields.end()) return "the signed comment " + shown(comment) + " does not name the product";
    if (signed_product->second != release.product) {
        return "the package is signed for the product " + shown(signed_product->second) + ", not for " +
               shown(release.product);
    }
    return std::nullopt;
}

}  // namespace quorvel::shell
