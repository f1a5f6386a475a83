/*
 * Turns the text of a release feed into a Feed, or throws std::invalid_argument with one message
 * that says what is wrong. parse_feed checks the document from the top down, and text_member and
 * malformed word the errors alike. Signatures are only copied here, neither decoded nor checked.
 */
#include "feed.hpp"

#include "error_text.hpp"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace quorvel::shell {

namespace {

using nlohmann::json;

[[noreturn]] void malformed(const std::string& why) { throw std::invalid_argument("the feed " + why); }

// A null member counts as missing: an error when required, otherwise an empty string. `where`
// completes the message, as in: the feed has no `url` for "linux-x86_64".
std::string text_member(const json& object, const char* key, const std::string& where, bool required) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        if (required) malformed("has no `" + std::string(key) + "`" + where);
        return {};
    }
    if (!it->is_string()) malformed("has a `" + std::string(key) + "`" + where + " that is not text");
    return it->get<std::string>();
}

}  // namespace

Feed parse_feed(std::string_view text) {
    json document;
    try {
        // parse_error derives from json::exception, so its handler has to come first.
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        malformed(std::string("is not JSON: ") + e.what());
    } catch (const json::exception& e) {
        // JSON, but not one this reader can hold: a number too large for any of its types.
        malformed(std::string("cannot be read: ") + e.what());
    }
    if (!document.is_object()) malformed("is not a JSON object");
    Feed feed;
    feed.version_text = text_member(document, "version", "", true);
    const auto version = SemanticVersion::parse(feed.version_text);
    if (!version) malformed("version " + shown(feed.version_text) + " is not a semantic version");
    feed.version = *version;
    feed.notes = text_member(document, "notes", "", false);
    feed.date = text_member(document, "date", "", false);
    const auto platforms = document.find("platforms");
    if (platforms == document.end() || !platforms->is_object()) malformed("has no `platforms` object");
    // One bad entry rejects the whole feed, even when it belongs to another platform.
    for (const auto& [name, entry] : platforms->items()) {
        const std::string where = " for " + shown(name);
        if (!entry.is_object()) malformed("entry" + where + " is not an object");
        feed.platforms[name] =
            FeedPackage{text_member(entry, "url", where, true), text_member(entry, "signature", where, true)};
    }
    return feed;
}

}  // namespace quorvel::shell
