/*
 * Takes the updater's settings from the application's configuration at initialization.
 */
#include "quorvel/shell/plugins/standard_plugins.hpp"

#include "quorvel/shell/app.hpp"

namespace quorvel::shell {

void UpdaterPlugin::initialize(const AppHandle& app) { settings_ = app.context().config.updater; }

}  // namespace quorvel::shell
