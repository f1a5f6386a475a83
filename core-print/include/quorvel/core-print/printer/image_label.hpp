#pragma once
// A label laid out by the page as a picture, turned into a one-bit ZPL graphic centred on the label.

#include "quorvel/core-print/printer/print_outcome.hpp"
#include "quorvel/core-print/printer/printer.hpp"

#include <cstddef>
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

// The largest picture decoded for a label: a side may be 4 times the label's (at least 4,096
// pixels), and no picture holds more than 16 million pixels.
inline constexpr std::uint64_t kMinPictureSide = 4096;
inline constexpr std::uint64_t kMaxPicturePixels = 16'000'000;
inline constexpr std::size_t kMaxChunkBytes = 16u << 20;

struct PictureLimits {
    std::uint64_t max_width = kMinPictureSide;
    std::uint64_t max_height = kMinPictureSide;
    std::uint64_t max_pixels = kMaxPicturePixels;
};
PictureLimits label_picture_limits(std::uint32_t label_width, std::uint32_t label_height);

// A PNG, converted to 8-bit grey by Rec. 709 luminance; transparent pixels are taken as lying on
// white paper. A picture over the limits is refused from its header, before any pixel is decoded.
print::Outcome<GreyImage> decode_grey_image(std::string_view bytes, const PictureLimits& limits = {});

// One bit a dot, 1 black: rows of bitmap_row_bytes(width) bytes from the top, the row's first dot
// in the most significant bit, unused low bits of a row's last byte white.
struct LabelBitmap {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> bytes;
};
constexpr std::size_t bitmap_row_bytes(std::uint32_t width) { return (std::size_t{width} + 7) / 8; }

// The label's dots straight from the PNG, thresholded row by row as it is decoded (black below
// grey 128), under the same limits.
print::Outcome<LabelBitmap> decode_label_bitmap(std::string_view bytes, const PictureLimits& limits);
LabelBitmap bitmap_of(const GreyImage& image);

// The eight program lines joined by line feeds.
std::string build_image_label_zpl(const LabelBitmap& bitmap, std::uint32_t label_width, std::uint32_t label_height);
std::string build_image_label_zpl(const GreyImage& image, std::uint32_t label_width, std::uint32_t label_height);

// Decodes, converts and sends one label, writing its progress lines on standard output.
print::Status print_image_as_zpl(Printer printer, std::string_view base64_image, std::uint32_t label_width,
                                 std::uint32_t label_height);

}  // namespace quorvel
