#pragma once
// The jobs the print service takes: each owns its contents and is consumed by the operation.

#include "quorvel/core-print/printer/printer.hpp"
#include "quorvel/core-print/wristband/wristband_params.hpp"

#include <cstdint>
#include <string>

namespace quorvel {

struct PrintRequest {
    Printer printer;
    std::string base64_image;
    std::uint32_t label_width = 0;   // printer dots
    std::uint32_t label_height = 0;  // printer dots
};

struct WristbandRequest {
    Printer printer;
    WristBandParams params;
};

}  // namespace quorvel
