#pragma once
// Raw sending of a finished ZPL program to a printer share: the program goes to the file
// "print-content.zpl" in a folder private to the kiosk's user (mode 0700 under the runtime folder,
// else the data folder; the file 0600) and the command interpreter copies it in binary mode to the share.

#include "quorvel/core-print/printer/print_outcome.hpp"
#include "quorvel/core-print/printer/printer.hpp"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// "\\<address>\<name>" for a network printer, "\\localhost\<name>" otherwise.
std::string printer_share_path(const Printer& printer);

// The refusal text when the name (or, for a network printer, the address) could change what the
// copy command does; nothing when both may be used as they stand.
std::optional<std::string> check_printer_target(const Printer& printer);

// A copy to a share ends within seconds; one that hangs (an unreachable print server) is stopped
// so that it never holds back every later print.
inline constexpr std::chrono::milliseconds kCopyTimeLimit{30'000};
inline constexpr std::size_t kMaxCopyOutput = 1u << 20;

// Where the print file lives (the folder may not exist yet); throws when there is no data folder.
std::filesystem::path print_file_path();

// Sends are serialised from the creation of the file until the copy has ended, across threads
// and processes, so that overlapping jobs never mix.
print::Status send_raw_zpl(Printer printer, std::string_view zpl,
                           std::chrono::milliseconds time_limit = kCopyTimeLimit);

}  // namespace quorvel
