/*
 * Declares the greeting, returned as a new string by value.
 */
#pragma once

#include <string>

namespace quorvel {

std::string greet(const std::string& name);

}  // namespace quorvel
