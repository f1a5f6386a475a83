#pragma once
// Raw sending of a finished ZPL program to a printer share: the program goes to the temporary file
// "print-content.zpl" and the command interpreter copies it in binary mode to the share.

#include "quorvel/core-print/printer/print_outcome.hpp"
#include "quorvel/core-print/printer/printer.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// "\\<address>\<name>" for a network printer, "\\localhost\<name>" otherwise.
std::string printer_share_path(const Printer& printer);

// The refusal text when the name (or, for a network printer, the address) could change what the
// copy command does; nothing when both may be used as they stand.
std::optional<std::string> check_printer_target(const Printer& printer);

// Sends are serialised from the creation of the file until the copy has ended, across threads
// and processes, so that overlapping jobs never mix.
print::Status send_raw_zpl(Printer printer, std::string_view zpl);

}  // namespace quorvel
