/*
 * Declares calls that pass their arguments to PrintService and throw std::runtime_error with its
 * error text on failure. The print_server argument stays in each signature, but its value does not
 * change the result.
 */
#pragma once
// Bodies of the three print commands.

#include "quorvel/core-print/printer/printer.hpp"
#include "quorvel/core-print/wristband/wristband_params.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

std::vector<Printer> list_printers(const std::optional<std::string>& print_server);
void print_zpl(const Printer& printer, const std::string& base64_image, std::uint32_t label_width,
               std::uint32_t label_height, const std::optional<std::string>& print_server);
void print_wristband(const Printer& printer, const WristBandParams& params,
                     const std::optional<std::string>& print_server);

}  // namespace quorvel
