#include "quorvel/shell/plugins/standard_plugins.hpp"

#include "quorvel/shell/app.hpp"

namespace quorvel::shell {

}  // namespace quorvel::shell
