#pragma once
// One page command as the shell delivers it.

#include "quorvel/shell/responder.hpp"

#include "quorvel/shell/json.hpp"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quorvel::shell {

using RawBytes = std::vector<std::uint8_t>;
using Payload = std::variant<Json, RawBytes>;

struct Invocation {
    std::string command;
    Payload payload = Json::object();
    Responder responder;
    std::string window = "main";                 // label of the window that sent it
    std::string origin = "quorvel://localhost";  // origin of the sending page
};

}  // namespace quorvel::shell
