#include "print_commands.hpp"

#include <stdexcept>

namespace quorvel {

std::vector<Printer> list_printers(const std::optional<std::string>&) {
    throw std::runtime_error("Failed to list printers: not available in this build");
}
void print_zpl(const Printer&, const std::string&, std::uint32_t, std::uint32_t, const std::optional<std::string>&) {
    throw std::runtime_error("Failed to print: not available in this build");
}
void print_wristband(const Printer&, const WristBandParams&, const std::optional<std::string>&) {
    throw std::runtime_error("Failed to print: not available in this build");
}

}  // namespace quorvel
