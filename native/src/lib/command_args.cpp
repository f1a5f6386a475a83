/*
 * Finds a command's arguments by key in its JSON payload and words the errors for those that are
 * missing or can't be read.
 */
#include "command_args.hpp"

namespace quorvel {

namespace {
// lookup returns a reference, so the null for an absent optional key needs an object that outlives
// the call.
const shell::Json kNull = nullptr;
}

CommandArgs::CommandArgs(std::string command, const shell::Payload& payload)
    : command_(std::move(command)), payload_(payload) {}

const shell::Json& CommandArgs::lookup(const std::string& key, bool required) const {
    const auto* object = std::get_if<shell::Json>(&payload_);
    if (!object)
        fail(key,
             "command " + command_ + " expected a value for key " + key + " but the IPC call used a bytes payload");
    if (object->is_object()) {
        const auto it = object->find(key);
        if (it != object->end()) return *it;
    }
    // A payload that is JSON but not an object counts as having no keys.
    if (required) fail(key, "command " + command_ + " missing required key " + key);
    return kNull;
}

void CommandArgs::fail(const std::string& key, const std::string& reason) const {
    throw ArgumentError("invalid args `" + key + "` for command `" + command_ + "`: " + reason);
}

}  // namespace quorvel
