#pragma once
// A label laid out by the page as a picture, turned into a one-bit ZPL graphic centred on the label.

#include "quorvel/core-print/printer/print_outcome.hpp"
#include "quorvel/core-print/printer/printer.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct GreyImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> pixels;  // rows from the top, one byte a pixel
};

// Standard Base64 with canonical padding; anything else (white space, a data-URL prefix, missing
// padding, non-zero unused bits) fails with the decoder's description.
print::Outcome<std::string> decode_base64(std::string_view text);

// Any format stb_image recognises by content, converted to 8-bit grey by Rec. 709 luminance;
// transparent pixels are taken as lying on white paper.
print::Outcome<GreyImage> decode_grey_image(std::string_view bytes);

// The eight program lines joined by line feeds.
std::string build_image_label_zpl(const GreyImage& image, std::uint32_t label_width, std::uint32_t label_height);

// Decodes, converts and sends one label, writing its progress lines on standard output.
print::Status print_image_as_zpl(Printer printer, std::string_view base64_image, std::uint32_t label_width,
                          std::uint32_t label_height);

}  // namespace quorvel
