/*
 * Forwards each print operation to the core-print functions and hands their outcome back
 * unchanged.
 */
#include "quorvel/print-server/print_service.hpp"

#include "quorvel/core-print/printer/image_label.hpp"
#include "quorvel/core-print/printer/printer_query.hpp"
#include "quorvel/core-print/printer/raw_send.hpp"
#include "quorvel/core-print/wristband/wristband_zpl.hpp"

namespace quorvel {

print::Outcome<std::vector<Printer>> PrintService::list_printers() { return enumerate_printers(); }

print::Status PrintService::print_zpl(PrintRequest request) {
    // Only the printer is moved out; the image is passed from the by-value request, which lives
    // until this call returns.
    return print_image_as_zpl(std::move(request.printer), request.base64_image, request.label_width,
                              request.label_height);
}

print::Status PrintService::print_wristband(WristbandRequest request) {
    const std::string zpl = build_wristband_zpl(request.params);
    return send_raw_zpl(std::move(request.printer), zpl);
}

}  // namespace quorvel
