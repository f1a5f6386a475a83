#pragma once
// The compiled-in application configuration and the context the shell starts from.

#include "quorvel/shell/context.hpp"

#include <memory>

namespace quorvel {

shell::AppContext build_application_context(std::shared_ptr<const shell::AssetResolver> assets);

// Builds the context on a thread of its own with an 8 MiB stack; ends the process with status 101
// when that fails.
shell::AppContext context_builder_thread(std::shared_ptr<const shell::AssetResolver> assets);

}  // namespace quorvel
