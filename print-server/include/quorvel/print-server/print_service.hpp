#pragma once
// The three print operations behind the page's print commands. No state: every call stands alone.

#include "quorvel/core-print/printer/print_outcome.hpp"
#include "quorvel/core-print/printer/printer.hpp"
#include "quorvel/print-server/print_requests.hpp"

#include <vector>

namespace quorvel {

class PrintService {
public:
    static print::Outcome<std::vector<Printer>> list_printers();
    static print::Status print_zpl(PrintRequest request);
    static print::Status print_wristband(WristbandRequest request);
};

}  // namespace quorvel
