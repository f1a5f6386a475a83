#pragma once
// The printers Windows knows on this kiosk, asked of PowerShell.

#include "quorvel/core-print/printer/print_outcome.hpp"
#include "quorvel/core-print/printer/printer.hpp"

#include <chrono>
#include <cstddef>
#include <string_view>
#include <vector>

namespace quorvel {

// The fixed query: one compact JSON object per printer, one per line.
extern const std::string_view PRINTER_QUERY_SCRIPT;

// Splits the query's output into lines and reads each as a printer.
print::Outcome<std::vector<Printer>> parse_printer_lines(std::string_view decoded_output);

// PowerShell answers within seconds; one that hangs (a stuck print spooler) is stopped.
inline constexpr std::chrono::milliseconds kPowerShellTimeLimit{30'000};
inline constexpr std::size_t kMaxCapturedOutput = 4u << 20;

print::Outcome<std::vector<Printer>> enumerate_printers(std::chrono::milliseconds time_limit = kPowerShellTimeLimit);

}  // namespace quorvel
