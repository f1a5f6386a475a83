#include "quorvel/print/print_commands.hpp"

#include "quorvel/print-server/print_service.hpp"

#include <stdexcept>

namespace quorvel {

namespace {

// A command body reports failure by throwing the page's text; the dispatcher answers it.
template <class T>
T value_or_throw(print::Outcome<T> outcome) {
    if (!outcome.ok()) throw std::runtime_error(outcome.error());
    return std::move(outcome.value());
}

}  // namespace

// The print-server address is accepted and not used: the kiosk lists and prints by itself.
std::vector<Printer> list_printers(const std::optional<std::string>&) {
    return value_or_throw(PrintService::list_printers());
}

void print_zpl(const Printer& printer, const std::string& base64_image, std::uint32_t label_width,
               std::uint32_t label_height, const std::optional<std::string>&) {
    value_or_throw(PrintService::print_zpl(PrintRequest{printer, base64_image, label_width, label_height}));
}

void print_wristband(const Printer& printer, const WristBandParams& params, const std::optional<std::string>&) {
    value_or_throw(PrintService::print_wristband(WristbandRequest{printer, params}));
}

}  // namespace quorvel
