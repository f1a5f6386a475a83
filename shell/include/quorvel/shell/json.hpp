#pragma once
// The JSON value the bridge carries. Objects keep their members in the order the page sent them,
// so a record reader meets a record's problems in the page's order.

#include <nlohmann/json.hpp>

namespace quorvel::shell {

using Json = nlohmann::ordered_json;

}  // namespace quorvel::shell
