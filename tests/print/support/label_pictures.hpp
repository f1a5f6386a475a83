#pragma once
// Label pictures made at test time: RGBA pixels, their PNG file and Base64 text, and the dots a
// printer should print for them (grey by Rec. 709 luminance, transparency on white paper,
// black below 128).

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::print_testing {

struct RgbaPicture {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> rgba;  // four bytes a pixel, rows from the top

    void set(std::uint32_t x, std::uint32_t y, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255);
};

// A label-like picture: frame, bars, grey steps around the threshold, coloured blocks, noise, and
// (when asked) a transparent band over black and a half-transparent one.
RgbaPicture label_picture(std::uint32_t width, std::uint32_t height, bool with_transparency = false);

std::string png_of(const RgbaPicture& picture);
std::string base64_of(const std::string& bytes);

// true where the printer prints a black dot.
std::vector<bool> expected_dots(const RgbaPicture& picture);

}  // namespace quorvel::print_testing
