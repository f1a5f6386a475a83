/*
 * Builds the greeting by concatenation; an empty name gives "Hello, ! You've...".
 */
#include "greet.hpp"

namespace quorvel {

std::string greet(const std::string& name) { return "Hello, " + name + "! You've been greeted from C++!"; }

}  // namespace quorvel
