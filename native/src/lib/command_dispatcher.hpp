#pragma once
// Routes the page's nine own commands to their argument decoding and bodies.

#include "quorvel/shell/app.hpp"
#include "quorvel/shell/invocation.hpp"

#include <string_view>
#include <vector>

namespace quorvel {

// The command names in the order they are compared.
const std::vector<std::string_view>& command_names();

// Takes the call (true) when it names one of the nine commands; answers it exactly once, at once
// for the commands that run on the delivering thread, later from a task for the others.
bool command_dispatcher(shell::Invocation& call, const shell::AppHandle& app);

}  // namespace quorvel
