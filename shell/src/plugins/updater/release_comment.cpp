/*
 * Builds the trusted comment for a release and checks a signed comment against the release that is
 * expected. The check walks the comment once, collecting the known fields and remembering the
 * first breach of form, then compares version, platform and product in that order. A mismatch with
 * the release is reported ahead of a breach of form, while a repeated field ends the walk at once.
 */
#include "release_comment.hpp"

#include "error_text.hpp"

#include <map>

namespace quorvel::shell {

namespace {

bool names_a_release_field(std::string_view name) {
    return name == "product" || name == "version" || name == "platform";
}

}  // namespace

std::string release_comment(const ReleaseName& release) {
    return "product:" + std::string(release.product) + " version:" + std::string(release.version) +
           " platform:" + std::string(release.platform);
}

std::optional<std::string> release_comment_problem(std::string_view comment, const ReleaseName& release) {
    std::map<std::string, std::string, std::less<>> fields;
    // What keeps a comment that names this release from being in the signing step's form; told after
    // whether it names the release at all, which says more about the package.
    std::optional<std::string> form_problem;
    const auto not_in_form = [&](const std::string& why) {
        if (!form_problem) form_problem = "the signed comment " + shown(comment) + " " + why;
    };
    std::string_view rest = comment;
    while (!comment.empty()) {  // an empty comment has no field, rather than one empty field
        const auto space = rest.find(' ');
        const std::string_view field = rest.substr(0, space);
        const auto colon = field.find(':');
        // Leading and doubled spaces give an empty field, and so does a trailing one: "version:1 "
        // leaves an empty rest, on which the loop runs once more.
        if (field.empty()) {
            not_in_form("does not separate its fields by one space each");
        } else if (colon == std::string_view::npos || colon == 0) {
            not_in_form("holds " + shown(field) + ", which is not a field `name:value`");
        } else if (const std::string name(field.substr(0, colon)); !names_a_release_field(name)) {
            // The value starts after the first colon and may hold further ones. emplace does not
            // replace an existing entry, which is how a second field of the same name is noticed.
            not_in_form("holds the field " + shown(name) + ", which a release is not signed with");
        } else if (!fields.emplace(name, std::string(field.substr(colon + 1))).second) {
            return "the signed comment names its " + name + " twice";
        }
        if (space == std::string_view::npos) break;
        rest = rest.substr(space + 1);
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
    // The comment names this release by now, but one with an extra word, say, is still refused for
    // its form.
    return form_problem;
}

}  // namespace quorvel::shell
