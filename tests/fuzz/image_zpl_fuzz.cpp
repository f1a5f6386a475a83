// A label picture's bytes (and, read as Base64, its text) to the ZPL program of a 560 by 280 label.

#include "quorvel/core-print/printer/image_label.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void to_zpl(std::string_view bytes) {
    auto bitmap = quorvel::decode_label_bitmap(bytes, quorvel::label_picture_limits(560, 280));
    if (bitmap.ok()) (void)quorvel::build_image_label_zpl(bitmap.value(), 560, 280);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    to_zpl(input);
    const auto decoded = quorvel::decode_base64(input);
    if (decoded.ok()) to_zpl(decoded.value());
    return 0;
}
