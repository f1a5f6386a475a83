/*
 * Prints a Base64 PNG as a one-bit ZPL graphic: the text is decoded to bytes, the picture to
 * packed dots, the dots to a hexadecimal program, and that is sent to the printer. The first step
 * that fails ends the chain, and its text is returned with a prefix naming the step. The grey and
 * the one-bit decoder share one row-wise PNG reader, which announces the size once, after checking
 * it against the limits, and then hands over the rows from the top. The receivers rely on that
 * order, since they allocate on the size and write on the rows.
 */
#include "quorvel/core-print/printer/image_label.hpp"

#include "quorvel/core-print/printer/raw_send.hpp"
#include "quorvel/shell/console.hpp"

#include <spng.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <memory>

namespace quorvel {

namespace {

// Real symbol values run from 0 to 63, so this marker cannot be mistaken for one.
constexpr std::uint8_t kNoSymbol = 0xFF;

constexpr std::array<std::uint8_t, 256> base64_values() {
    std::array<std::uint8_t, 256> values{};
    values.fill(kNoSymbol);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
    return values;
}
constexpr auto kBase64 = base64_values();

// Called only once decoding has failed, to find the words for it. A byte outside the alphabet
// comes first, then the length, and what remains is padding or leftover bits. For "ab c" it says
// "Invalid symbol 32, offset 2."
std::string describe_base64_fault(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (kBase64[static_cast<unsigned char>(text[i])] == kNoSymbol && text[i] != '=')
            return "Invalid symbol " + std::to_string(static_cast<unsigned char>(text[i])) + ", offset " +
                   std::to_string(i) + ".";
    }
    if (text.size() % 4 != 0) return "Invalid input length.";
    return "Invalid padding or last symbol.";
}

struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};

// Grey by Rec. 709 luminance, a transparent pixel taken as lying on white paper.
inline std::uint8_t grey_of(const unsigned char* rgba) {
    // The weights add up to 10000, so pure white gives exactly 255.
    const unsigned luma = (2126u * rgba[0] + 7152u * rgba[1] + 722u * rgba[2]) / 10000u;
    const unsigned alpha = rgba[3];
    // Blends with white by alpha; the 127 rounds to the nearest value. A black pixel with alpha
    // 128 gives (255 * 127 + 127) / 255 = 127 and still prints, while alpha 127 gives 128 and
    // stays white.
    return static_cast<std::uint8_t>((luma * alpha + 255u * (255u - alpha) + 127u) / 255u);
}

// grey_of(rgba) < 128 without the divisions: an opaque pixel's grey is its luminance.
inline bool is_black(const unsigned char* rgba) {
    const unsigned weighted = 2126u * rgba[0] + 7152u * rgba[1] + 722u * rgba[2];
    // Dividing by 10000 rounds down, so a luminance below 128 means a weighted sum below
    // 1,280,000. Both paths must keep the same threshold, or opaque and translucent pixels would
    // turn black at different greys.
    if (rgba[3] == 255) return weighted < 128u * 10000u;
    return grey_of(rgba) < 128;
}

// One row of dots, eight a byte from the most significant bit, unused low bits white.
template <class IsBlack>
void pack_row(std::uint32_t width, std::uint8_t* out, IsBlack is_black) {
    // Whole bytes are filled by shifting, so the first dot ends up in the highest bit; the
    // remaining dots need a loop of their own.
    std::uint32_t x = 0;
    for (; x + 8 <= width; x += 8) {
        unsigned byte = 0;
        for (std::uint32_t i = 0; i < 8; ++i) byte = (byte << 1) | (is_black(x + i) ? 1u : 0u);
        *out++ = static_cast<std::uint8_t>(byte);
    }
    // With 10 dots, the second byte can only get 0x80 for dot 8 and 0x40 for dot 9; its six low
    // bits stay 0, which is white. A width divisible by 8 writes no extra byte.
    if (x < width) {
        unsigned byte = 0;
        for (std::uint32_t i = x; i < width; ++i) byte |= (is_black(i) ? 0x80u : 0u) >> (i - x);
        *out = static_cast<std::uint8_t>(byte);
    }
}

std::string too_large(std::uint32_t width, std::uint32_t height, const PictureLimits& limits) {
    return "the picture is " + std::to_string(width) + "x" + std::to_string(height) +
           " pixels, larger than the label allows (at most " + std::to_string(limits.max_width) + "x" +
           std::to_string(limits.max_height) + " and " + std::to_string(limits.max_pixels) + " pixels)";
}

using SizeSink = std::function<void(std::uint32_t width, std::uint32_t height)>;
using RowSink = std::function<void(std::uint32_t y, const unsigned char* rgba)>;

// Decodes a PNG as 8-bit RGBA rows, handing each row to `row` from the top; the decoder's
// description on failure. The size is checked from the header before any pixel is decoded.
std::optional<std::string> decode_png_rows(std::string_view bytes, const PictureLimits& limits, const SizeSink& size,
                                           const RowSink& row) {
    // The chunks' own checksums guard the data; the stream's second checksum only costs time.
    const std::unique_ptr<spng_ctx, SpngFree> ctx(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
    if (!ctx) return "out of memory";
    spng_ctx* png = ctx.get();
    // Text and other side chunks are never needed: keep what a damaged or hostile file can make us hold small.
    spng_set_chunk_limits(png, kMaxChunkBytes, kMaxChunkBytes);
    // Each later step runs only while rc is 0, so the code reported is that of the first step that
    // failed.
    int rc = spng_set_png_buffer(png, bytes.data(), bytes.size());
    spng_ihdr header{};
    if (rc == 0) rc = spng_get_ihdr(png, &header);
    if (rc != 0) return spng_strerror(rc);

    // Widened before multiplying, as two 32-bit sides can exceed 32 bits. The pixel limit counts
    // on its own: 4096 x 4096 is 16,777,216 pixels and is refused although both sides are within
    // the default limits.
    const std::uint64_t pixels = std::uint64_t{header.width} * header.height;
    if (header.width > limits.max_width || header.height > limits.max_height || pixels > limits.max_pixels)
        return too_large(header.width, header.height, limits);
    // Comes after the limit check, so the receivers never allocate for a refused size, and before
    // the first row, which they need the buffer for.
    size(header.width, header.height);

    const std::size_t row_size = std::size_t{header.width} * 4;
    if (header.interlace_method == SPNG_INTERLACE_NONE) {
        // Row by row: only one row of colour is ever held.
        std::vector<unsigned char> rgba(row_size);
        // With no output buffer and the progressive flag, this call only prepares the decoder; the
        // rows are fetched one at a time below.
        rc = spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
        // The last row arrives together with SPNG_EOI instead of 0, so that code must still hand
        // over its row before it ends the loop. Any other code ends the loop without a row and is
        // reported as a failure.
        for (std::uint32_t y = 0; rc == 0; ++y) {
            rc = spng_decode_row(png, rgba.data(), rgba.size());
            if (rc == 0 || rc == SPNG_EOI) row(y, rgba.data());
        }
        if (rc != SPNG_EOI) return spng_strerror(rc);
        return std::nullopt;
    }
    // An interlaced picture is built up in passes over its whole area, so its rows are complete
    // only at the end and all of it must be held: at 16 million pixels, 64 million bytes.
    std::vector<unsigned char> rgba(pixels * 4);
    rc = spng_decode_image(png, rgba.data(), rgba.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (rc != 0) return spng_strerror(rc);
    for (std::uint32_t y = 0; y < header.height; ++y) row(y, rgba.data() + y * row_size);
    return std::nullopt;
}

}  // namespace

print::Outcome<std::string> decode_base64(std::string_view text) {
    // Whole groups of four are required, so the loop can read four symbols without further bounds
    // checks. An empty text passes and gives empty bytes.
    if (text.size() % 4 != 0) return print::Failure{describe_base64_fault(text)};
    // Sized for the unpadded case, three bytes for four symbols, and cut to the bytes really
    // written at the end.
    std::string bytes(text.size() / 4 * 3, '\0');
    char* out = bytes.data();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding only at the very end: "xx==" or "xxx=".
        const int padding = last ? (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=') : 0;
        // Collects four 6-bit values into 24 bits, the first symbol on top. "TQ==" gives 19 << 18
        // | 16 << 12 = 0x4D0000, the single byte 0x4D; "TR==" leaves 0x1000 in the unused bits and
        // is refused.
        std::uint32_t group = 0;
        for (int k = 0; k < 4 - padding; ++k) {
            const std::uint8_t value = kBase64[static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)])];
            // The equals sign has no value in the table either, so padding anywhere but at the
            // very end is caught here too.
            if (value == kNoSymbol) return print::Failure{describe_base64_fault(text)};
            group |= std::uint32_t{value} << (18 - 6 * k);
        }
        // Unused bits of the last symbol must be zero (canonical form).
        if ((padding == 1 && (group & 0xFF) != 0) || (padding == 2 && (group & 0xFFFF) != 0))
            return print::Failure{describe_base64_fault(text)};
        *out++ = static_cast<char>(group >> 16);
        if (padding < 2) *out++ = static_cast<char>(group >> 8);
        if (padding < 1) *out++ = static_cast<char>(group);
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

PictureLimits label_picture_limits(std::uint32_t label_width, std::uint32_t label_height) {
    // Multiplied in 64 bits so that a huge label size cannot wrap around to a small limit. A label
    // side of 800 gives 3200 and is raised to 4096; 1200 gives 4800.
    auto side = [](std::uint32_t label) { return std::max<std::uint64_t>(4ull * label, kMinPictureSide); };
    return PictureLimits{side(label_width), side(label_height), kMaxPicturePixels};
}

print::Outcome<GreyImage> decode_grey_image(std::string_view bytes, const PictureLimits& limits) {
    GreyImage grey;
    // The receivers write into the local picture by reference. If decoding breaks off midway, the
    // rows already written are dropped and only the failure is returned.
    auto failure = decode_png_rows(
        bytes, limits,
        [&](std::uint32_t w, std::uint32_t h) {
            grey = GreyImage{w, h, std::vector<std::uint8_t>(std::size_t{w} * h)};
        },
        [&](std::uint32_t y, const unsigned char* rgba) {
            std::uint8_t* out = grey.pixels.data() + std::size_t{y} * grey.width;
            for (std::uint32_t x = 0; x < grey.width; ++x) out[x] = grey_of(rgba + 4 * x);
        });
    if (failure) return print::Failure{*failure};
    return grey;
}

// Packs each row into bits as soon as it is decoded, so no grey copy of the picture is held.
print::Outcome<LabelBitmap> decode_label_bitmap(std::string_view bytes, const PictureLimits& limits) {
    LabelBitmap bitmap;
    auto failure = decode_png_rows(
        bytes, limits,
        [&](std::uint32_t w, std::uint32_t h) {
            bitmap = LabelBitmap{w, h, std::vector<std::uint8_t>(bitmap_row_bytes(w) * h)};
        },
        [&](std::uint32_t y, const unsigned char* rgba) {
            // Row y starts at a whole byte, y times the row's byte count, because rows are padded
            // and do not run into each other.
            pack_row(bitmap.width, bitmap.bytes.data() + y * bitmap_row_bytes(bitmap.width),
                     [rgba](std::uint32_t x) { return is_black(rgba + 4 * x); });
        });
    if (failure) return print::Failure{*failure};
    return bitmap;
}

LabelBitmap bitmap_of(const GreyImage& image) {
    // The pixels must hold width times height bytes, as the rows below are read without checking.
    // The threshold matches the one used when decoding straight to dots.
    LabelBitmap bitmap{image.width, image.height,
                       std::vector<std::uint8_t>(bitmap_row_bytes(image.width) * image.height)};
    for (std::uint32_t y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.pixels.data() + std::size_t{y} * image.width;
        pack_row(image.width, bitmap.bytes.data() + y * bitmap_row_bytes(image.width),
                 [row](std::uint32_t x) { return row[x] < 128; });
    }
    return bitmap;
}

std::string build_image_label_zpl(const LabelBitmap& bitmap, std::uint32_t label_width, std::uint32_t label_height) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::size_t row_bytes = bitmap_row_bytes(bitmap.width);
    const std::size_t total = bitmap.bytes.size();

    // Half the space left over, or 0 when the picture is larger than the label, which then starts
    // at the edge: a picture of 600 on a label of 800 begins at 100. Signed 64-bit arithmetic lets
    // the difference go negative instead of wrapping.
    auto origin = [](std::uint32_t label, std::uint32_t picture) {
        const auto margin = static_cast<std::int64_t>(static_cast<std::int32_t>(label)) -
                            static_cast<std::int64_t>(static_cast<std::int32_t>(picture));
        return std::max<std::int64_t>(margin / 2, 0);
    };

    // The graphic command takes the byte count twice and then the bytes in a row, all counted in
    // bitmap bytes and not in hexadecimal digits. A picture of 10 x 3 dots has rows of 2 bytes and
    // gives "^GFA,6,6,2," followed by 12 digits.
    std::string zpl = "^XA\n^PW" + std::to_string(label_width) + "\n^LL" + std::to_string(label_height) +
                      "\n^LH0,0\n^LT0\n^FO" + std::to_string(origin(label_width, bitmap.width)) + "," +
                      std::to_string(origin(label_height, bitmap.height)) + "\n^GFA," + std::to_string(total) + "," +
                      std::to_string(total) + "," + std::to_string(row_bytes) + ",";
    const std::size_t data_start = zpl.size();
    // Two digits for each byte plus the four characters of the closing line; the writes below fill
    // exactly this space, so both must change together.
    zpl.resize(data_start + 2 * total + 4);
    // Taken after the resize, which may move the string's storage.
    char* out = zpl.data() + data_start;
    for (const std::uint8_t byte : bitmap.bytes) {
        *out++ = kHex[byte >> 4];
        *out++ = kHex[byte & 0xF];
    }
    std::copy_n("\n^XZ", 4, out);
    return zpl;
}

std::string build_image_label_zpl(const GreyImage& image, std::uint32_t label_width, std::uint32_t label_height) {
    return build_image_label_zpl(bitmap_of(image), label_width, label_height);
}

// The label size serves twice: it bounds the picture that is accepted and places the graphic on
// the label.
print::Status print_image_as_zpl(Printer printer, std::string_view base64_image, std::uint32_t label_width,
                                 std::uint32_t label_height) {
    auto bytes = decode_base64(base64_image);
    if (!bytes.ok()) return print::Failure{"Failed to decode Base64 image: " + bytes.error()};
    shell::console::out_line("Base64 decoded. Size: " + std::to_string(bytes.value().size()) + " bytes");

    auto image = decode_label_bitmap(bytes.value(), label_picture_limits(label_width, label_height));
    // The bitmap has its own storage, so the PNG bytes can be let go before the program text is
    // built. This also happens on failure, as the error text is held separately.
    bytes.value().clear();
    bytes.value().shrink_to_fit();
    if (!image.ok()) return print::Failure{"Failed to decode image bytes: " + image.error()};
    shell::console::out_line("Image dimensions: " + std::to_string(image.value().width) + "x" +
                             std::to_string(image.value().height));

    const std::string zpl = build_image_label_zpl(image.value(), label_width, label_height);
    image.value().bytes = {};
    shell::console::out_line("Generated ZPL (" + std::to_string(zpl.size()) + " bytes). Sending to printer...");

    // Returns only after the copy to the printer share has ended or failed, so the success line
    // below is not written early.
    auto sent = send_raw_zpl(std::move(printer), zpl);
    if (!sent.ok()) return print::Failure{"Failed to print generated ZPL: " + sent.error()};
    shell::console::out_line("ZPL Print command succeeded.");
    return print::Done{};
}

}  // namespace quorvel
