/*
 * Draws synthetic RGBA labels, packs them for transport and works out which dots a correct
 * conversion should print. A picture goes through PNG encoding and then base64 to become an
 * argument, while the same pixels go straight to the dot calculation, giving an expected result
 * independent of the encoding. Pictures contain greys on both sides of the black limit and, on
 * request, partly transparent black, so that rounding and blending faults show.
 */
#include "label_pictures.hpp"

#include <sodium.h>
#include <stb/stb_image_write.h>

#include <random>
#include <stdexcept>

namespace quorvel::print_testing {

void RgbaPicture::set(std::uint32_t x, std::uint32_t y, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                      std::uint8_t a) {
    // Pixels lie row by row, four bytes each. Widening y first keeps the product from wrapping at
    // 32 bits; x and y must be inside the picture.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    rgba[i] = r;
    rgba[i + 1] = g;
    rgba[i + 2] = b;
    rgba[i + 3] = a;
}

RgbaPicture label_picture(std::uint32_t width, std::uint32_t height, bool with_transparency) {
    RgbaPicture p{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
    // Seeding from the size makes the noise repeatable: equal dimensions give equal pictures.
    std::mt19937 random(width * 7919u + height);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // Adding 3 on the left avoids width - 3, which would wrap for pictures narrower than
            // three pixels.
            const bool frame = x < 3 || y < 3 || x + 3 >= width || y + 3 >= height;
            const bool bars = y > height / 2 && (x / 3) % 3 == 0;
            if (frame || bars) {
                p.set(x, y, 0, 0, 0);
            } else if (y < height / 4) {
                const auto grey = static_cast<std::uint8_t>(120 + (x % 16));  // 120..135 around 128
                p.set(x, y, grey, grey, grey);
            } else if (y < height / 4 + 24) {  // a band of colour noise (kept small: the invoke tool takes arguments on
                                               // its command line)
                const auto c = static_cast<std::uint8_t>(random() & 0xFF);
                p.set(x, y, c, static_cast<std::uint8_t>(255 - c), static_cast<std::uint8_t>((c * 7) & 0xFF));
            }
        }
    }
    if (with_transparency) {
        for (std::uint32_t y = height / 2; y < height / 2 + height / 8 && y < height; ++y)
            for (std::uint32_t x = 0; x < width; ++x)
                p.set(x, y, 0, 0, 0,
                      x < width / 3       ? 0
                      : x < 2 * width / 3 ? 100
                                          : 200);  // transparent to nearly opaque black
    }
    return p;
}

std::string png_of(const RgbaPicture& picture) {
    std::string out;
    // Having no captures lets the lambda serve as a C callback, so the string travels as context.
    // It appends because the writer may deliver several pieces.
    const auto sink = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(sink, &out, static_cast<int>(picture.width), static_cast<int>(picture.height), 4,
                                picture.rgba.data(), static_cast<int>(picture.width * 4)))
        throw std::runtime_error("PNG writing failed");
    return out;
}

std::string base64_of(const std::string& bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);  // the terminating zero
    return out;
}

std::vector<bool> expected_dots(const RgbaPicture& picture) {
    std::vector<bool> dots(static_cast<std::size_t>(picture.width) * picture.height);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const std::uint8_t* px = &picture.rgba[i * 4];
        const long weighted = 2126L * px[0] + 7152L * px[1] + 722L * px[2];  // luminance times 10,000
        if (px[3] == 255) {
            // Grey 127 weighs 1,270,000 and prints; grey 128 weighs exactly 1,280,000 and stays
            // white. Integers keep this limit exact.
            dots[i] = weighted < 1280000L;
        } else {
            const double alpha = px[3] / 255.0;
            // Blends over white: black at alpha 100 becomes 155, no dot; at alpha 200 it becomes
            // 55, a dot.
            dots[i] = weighted / 10000.0 * alpha + 255.0 * (1.0 - alpha) < 128.0;
        }
    }
    return dots;
}

}  // namespace quorvel::print_testing
