#pragma once
// The compiled-in application configuration and the context the shell starts from.

#include "quorvel/shell/capabilities.hpp"
#include "quorvel/shell/context.hpp"

#include <functional>
#include <memory>
#include <string_view>

namespace quorvel {

// Identity, the one window "main", page security and the updater's settings.
shell::AppConfig app_manifest();

// The allowed-command table resolved from the embedded capability files and permission catalogues.
shell::AccessTable access_table();

// "3.0.32" -> {3, 0, 32}; throws std::runtime_error on anything else.
shell::SemVer parse_version(std::string_view text);

shell::AppContext build_application_context(std::shared_ptr<const shell::AssetResolver> assets);

// Builds the context on a thread of its own with an 8 MiB stack; ends the process with status 101
// when that fails.
shell::AppContext context_builder_thread(std::shared_ptr<const shell::AssetResolver> assets);

// The same with another builder (tests use one that fails).
using ContextBuilder = std::function<shell::AppContext(std::shared_ptr<const shell::AssetResolver>)>;
shell::AppContext context_builder_thread(std::shared_ptr<const shell::AssetResolver> assets, ContextBuilder build);

}  // namespace quorvel
