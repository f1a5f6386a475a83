#include "quorvel/core-print/printer/image_label.hpp"

#include "quorvel/core-print/printer/raw_send.hpp"

#include <sodium.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <memory>

namespace quorvel {

namespace {

bool is_base64_symbol(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string describe_base64_fault(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!is_base64_symbol(text[i]) && text[i] != '=')
            return "Invalid symbol " + std::to_string(static_cast<unsigned char>(text[i])) + ", offset " +
                   std::to_string(i) + ".";
    }
    if (text.size() % 4 != 0) return "Invalid input length.";
    return "Invalid padding or last symbol.";
}

struct StbFree {
    void operator()(unsigned char* p) const { stbi_image_free(p); }
};

}  // namespace

print::Outcome<std::string> decode_base64(std::string_view text) {
    if (text.size() > std::numeric_limits<std::size_t>::max() / 3 - 3) return print::Failure{"Invalid input length."};
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    std::size_t length = 0;
    const char* end = nullptr;
    const int rc = sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                                     text.size(), nullptr, &length, &end, sodium_base64_VARIANT_ORIGINAL);
    if (rc != 0 || end != text.data() + text.size()) return print::Failure{describe_base64_fault(text)};
    bytes.resize(length);
    return bytes;
}

print::Outcome<GreyImage> decode_grey_image(std::string_view bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return print::Failure{"image too large"};
    int width = 0, height = 0, channels = 0;
    const std::unique_ptr<unsigned char, StbFree> rgba(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, &channels, 4));
    if (!rgba) {
        const char* reason = stbi_failure_reason();
        return print::Failure{reason ? reason : "unknown image error"};
    }
    GreyImage grey{static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), {}};
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    grey.pixels.resize(count);
    const unsigned char* p = rgba.get();
    for (std::size_t i = 0; i < count; ++i, p += 4) {
        const unsigned luma = (2126u * p[0] + 7152u * p[1] + 722u * p[2]) / 10000u;
        const unsigned alpha = p[3];
        grey.pixels[i] = static_cast<std::uint8_t>((luma * alpha + 255u * (255u - alpha) + 127u) / 255u);
    }
    return grey;
}

std::string build_image_label_zpl(const GreyImage& image, std::uint32_t label_width, std::uint32_t label_height) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::size_t row_bytes = (static_cast<std::size_t>(image.width) + 7) / 8;
    const std::size_t total = row_bytes * image.height;

    auto origin = [](std::uint32_t label, std::uint32_t picture) {
        const auto margin = static_cast<std::int64_t>(static_cast<std::int32_t>(label)) -
                            static_cast<std::int64_t>(static_cast<std::int32_t>(picture));
        return std::max<std::int64_t>(margin / 2, 0);
    };

    std::string zpl = "^XA\n^PW" + std::to_string(label_width) + "\n^LL" + std::to_string(label_height) +
                      "\n^LH0,0\n^LT0\n^FO" + std::to_string(origin(label_width, image.width)) + "," +
                      std::to_string(origin(label_height, image.height)) + "\n^GFA," + std::to_string(total) + "," +
                      std::to_string(total) + "," + std::to_string(row_bytes) + ",";
    const std::size_t data_start = zpl.size();
    zpl.resize(data_start + 2 * total);
    char* out = zpl.data() + data_start;
    const std::uint8_t* pixel = image.pixels.data();
    for (std::uint32_t y = 0; y < image.height; ++y) {
        unsigned pending = 0;
        int bit = 7;
        for (std::uint32_t x = 0; x < image.width; ++x, ++pixel) {
            if (*pixel < 128) pending |= 1u << bit;
            if (bit == 0) {
                *out++ = kHex[pending >> 4];
                *out++ = kHex[pending & 0xF];
                pending = 0;
                bit = 7;
            } else {
                --bit;
            }
        }
        if (bit != 7) {
            *out++ = kHex[pending >> 4];
            *out++ = kHex[pending & 0xF];
        }
    }
    zpl += "\n^XZ";
    return zpl;
}

print::Status print_image_as_zpl(Printer printer, std::string_view base64_image, std::uint32_t label_width,
                          std::uint32_t label_height) {
    auto bytes = decode_base64(base64_image);
    if (!bytes.ok()) return print::Failure{"Failed to decode Base64 image: " + bytes.error()};
    std::cout << "Base64 decoded. Size: " << bytes.value().size() << " bytes\n" << std::flush;

    auto image = decode_grey_image(bytes.value());
    bytes.value().clear();
    bytes.value().shrink_to_fit();
    if (!image.ok()) return print::Failure{"Failed to decode image bytes: " + image.error()};
    std::cout << "Image dimensions: " << image.value().width << "x" << image.value().height << "\n" << std::flush;

    const std::string zpl = build_image_label_zpl(image.value(), label_width, label_height);
    image.value().pixels = {};
    std::cout << "Generated ZPL (" << zpl.size() << " bytes). Sending to printer...\n" << std::flush;

    auto sent = send_raw_zpl(std::move(printer), zpl);
    if (!sent.ok()) return print::Failure{"Failed to print generated ZPL: " + sent.error()};
    std::cout << "ZPL Print command succeeded.\n" << std::flush;
    return print::Done{};
}

}  // namespace quorvel
