// Image labels: Base64 and image decoding, grey threshold, bit packing, centring, program lines.

#include "quorvel/core-print/printer/image_label.hpp"
#include "../shell/captured_stdout.hpp"
#include "support/label_pictures.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace quorvel {
namespace {

using print_testing::base64_of;
using print_testing::png_of;
using print_testing::RgbaPicture;

// The product is computed in size_t, so a large width and height do not wrap in 32 bits.
GreyImage grey(std::uint32_t w, std::uint32_t h, std::uint8_t value) {
    return GreyImage{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h, value)};
}

// Counts lines from zero: in a label program 1 is ^PW, 2 is ^LL, 5 is ^FO and 6 is ^GFA. The last
// line has no newline, and there the length taken from npos simply runs to the end. The index must
// exist, because past the end npos + 1 wraps to 0 and the search starts over.
std::string line(const std::string& zpl, int index) {
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) start = zpl.find('\n', start) + 1;
    return zpl.substr(start, zpl.find('\n', start) - start);
}

// Ten black pixels need two bytes a row: FF, then C0 with six padding bits left at zero. Two rows
// make 4 bytes, and the origin is (560 - 10) / 2 = 275 by (280 - 2) / 2 = 139.
TEST(ImageLabelProgram, WorkedExample) {
    EXPECT_EQ(build_image_label_zpl(grey(10, 2, 0), 560, 280),
              "^XA\n^PW560\n^LL280\n^LH0,0\n^LT0\n^FO275,139\n^GFA,4,4,2,FFC0FFC0\n^XZ");
}

// Grey below 128 prints as a set bit, and the leftmost pixel is the highest bit. Here pixels 0 and
// 2 give 10100000 = A0, and pixel 8 opens a second byte with 80. An all-white row still sends its
// bytes, as 00.
TEST(ImageLabelProgram, ThresholdAndPacking) {
    GreyImage image = grey(9, 1, 255);
    image.pixels[0] = 127;  // black
    image.pixels[1] = 128;  // white
    image.pixels[2] = 0;
    image.pixels[8] = 100;  // the ninth pixel: top bit of a second byte
    EXPECT_EQ(line(build_image_label_zpl(image, 9, 1), 6), "^GFA,2,2,2,A080");
    EXPECT_EQ(line(build_image_label_zpl(grey(8, 1, 255), 8, 1), 6), "^GFA,1,1,1,00");
    GreyImage ab = grey(8, 1, 255);
    for (int x : {0, 2, 4, 6, 7}) ab.pixels[static_cast<std::size_t>(x)] = 0;  // 10101011 = AB
    EXPECT_EQ(line(build_image_label_zpl(ab, 8, 1), 6), "^GFA,1,1,1,AB");
}

// Centring halves the spare space and rounds down: (561 - 10) / 2 gives 275 and (281 - 2) / 2
// gives 139. Where the picture is larger than the label the origin stays at 0 and never goes
// negative, and even a label of 0 by 0 yields a program.
TEST(ImageLabelProgram, Placement) {
    struct Case {
        std::uint32_t label_w, label_h, w, h;
        const char* origin;
    };
    for (const auto& c : std::vector<Case>{{560, 280, 560, 280, "^FO0,0"},
                                           {561, 280, 10, 2, "^FO275,139"},
                                           {560, 281, 10, 2, "^FO275,139"},
                                           {100, 50, 300, 120, "^FO0,0"},
                                           {0, 0, 3, 3, "^FO0,0"}}) {
        const std::string zpl = build_image_label_zpl(grey(c.w, c.h, 255), c.label_w, c.label_h);
        EXPECT_EQ(line(zpl, 5), c.origin) << c.label_w << "x" << c.label_h << " " << c.w << "x" << c.h;
        EXPECT_EQ(line(zpl, 1), "^PW" + std::to_string(c.label_w));
        EXPECT_EQ(line(zpl, 2), "^LL" + std::to_string(c.label_h));
    }
    // A picture larger than the label is sent whole.
    const std::string big = build_image_label_zpl(grey(300, 120, 0), 100, 50);
    std::string row;
    for (int i = 0; i < 37; ++i) row += "FF";
    row += "F0";  // 300 = 37 * 8 + 4
    std::string data;
    for (int y = 0; y < 120; ++y) data += row;
    // Each row takes 38 bytes, the last one half used, and 38 * 120 = 4560.
    EXPECT_EQ(line(big, 6), "^GFA,4560,4560,38," + data);
    EXPECT_EQ(big.find('\r'), std::string::npos);
    EXPECT_EQ(big.substr(big.size() - 4), "\n^XZ");
}

TEST(Base64Image, RefusesAnythingButCanonicalBase64) {
    struct Case {
        std::string text;
        std::string fault;
    };
    for (const auto& c : std::vector<Case>{
             {"data:image/png;base64,iVBO", "Invalid symbol 58, offset 4."},
             {"iVBO Rw0K", "Invalid symbol 32, offset 4."},
             {"iVBORw0K\n", "Invalid symbol 10, offset 8."},
             {"QUJD", ""},
             {"QUI=", ""},
             {"QUI", "Invalid input length."},
             {"QUI==", "Invalid input length."},
             {"QUJ=", "Invalid padding or last symbol."},  // non-zero unused bits
             {"QQ==QQ==", "Invalid padding or last symbol."},
         }) {
        auto decoded = decode_base64(c.text);
        if (c.fault.empty())
            EXPECT_TRUE(decoded.ok()) << c.text;
        else
            EXPECT_EQ(decoded.ok() ? "<decoded>" : decoded.error(), c.fault) << c.text;
    }
    // No text is valid Base64 for no bytes, so an empty picture gets through this step and is
    // refused only by the image decoder.
    auto empty = decode_base64("");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(empty.value(), "");
}

// Each weighted sum is cut down to a whole number, so 182.4 becomes 182. Alpha blends towards
// white: black at 128 of 255 leaves 255 - 128 = 127, which is just dark enough to print, while
// fully transparent black becomes 255 and does not.
TEST(GreyConversion, Rec709LuminanceAndTransparencyOnWhite) {
    RgbaPicture p{6, 1, std::vector<std::uint8_t>(24, 255)};
    p.set(0, 0, 255, 0, 0);      // 0.2126 * 255 = 54.2
    p.set(1, 0, 0, 255, 0);      // 182.4
    p.set(2, 0, 0, 0, 255);      // 18.4
    p.set(3, 0, 128, 128, 128);  // 128: stays white
    p.set(4, 0, 0, 0, 0, 0);     // transparent black is paper
    p.set(5, 0, 0, 0, 0, 128);   // half over white
    auto image = decode_grey_image(png_of(p));
    ASSERT_TRUE(image.ok()) << image.error();
    EXPECT_EQ(image.value().width, 6u);
    EXPECT_EQ(image.value().pixels, (std::vector<std::uint8_t>{54, 182, 18, 128, 255, 127}));
}

TEST(GreyConversion, RefusesWhatIsNoImage) {
    // The message must not be empty, since print_image_as_zpl appends it to its own prefix.
    auto empty = decode_grey_image("");
    ASSERT_FALSE(empty.ok());
    EXPECT_FALSE(empty.error().empty());
    std::string png = png_of(print_testing::label_picture(40, 20));
    // Half the file still begins with the PNG signature, so this fails inside the decoder and not
    // for lack of a known format.
    png.resize(png.size() / 2);  // damaged
    EXPECT_FALSE(decode_grey_image(png).ok());
    EXPECT_FALSE(decode_grey_image("not an image at all").ok());
}

TEST(ImageLabel, DecodingFailuresNameTheirStep) {
    const Printer printer{"id", "Zebra", std::nullopt, true, false, "PC"};
    auto bad64 = print_image_as_zpl(printer, "data:image/png;base64,AAAA", 560, 280);
    ASSERT_FALSE(bad64.ok());
    EXPECT_EQ(bad64.error(), "Failed to decode Base64 image: Invalid symbol 58, offset 4.");
    auto empty = print_image_as_zpl(printer, "", 560, 280);
    ASSERT_FALSE(empty.ok());
    EXPECT_EQ(empty.error().rfind("Failed to decode image bytes: ", 0), 0u);
    auto text = print_image_as_zpl(printer, base64_of("GIF89a but not really"), 560, 280);
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error().rfind("Failed to decode image bytes: ", 0), 0u);
}

// A PNG that holds only its header (and no pixel data): enough to be refused, never decodable.
std::string png_header_only(std::uint32_t width, std::uint32_t height) {
    // PNG stores its numbers with the most significant byte first. The shift is signed so that the
    // loop can end below zero.
    auto be32 = [](std::string& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
    };
    // The length counts the data alone, while the checksum covers type and data; a mismatch in
    // either would make the header itself invalid.
    auto chunk = [&](std::string& out, const std::string& type, const std::string& data) {
        be32(out, static_cast<std::uint32_t>(data.size()));
        const std::string body = type + data;
        out += body;
        be32(out, static_cast<std::uint32_t>(
                      crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    };
    std::string ihdr;
    be32(ihdr, width);
    be32(ihdr, height);
    // The explicit length is needed because the literal holds zero bytes, at which a plain C
    // string would end.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", ihdr);
    chunk(png, "IEND", "");
    return png;
}

// In these cases the width bound is the larger of 4096 and four times the label's width: 2000
// allows 8000, 1000 stays at 4096. The pixel total is a separate bound: 4000 by 4001 fits both
// sides but makes 16,004,000 pixels and is refused.
TEST(PictureSize, RefusedFromTheHeaderBeyondTheLabelsBounds) {
    struct Case {
        std::uint32_t label_w, label_h, w, h;
        const char* refusal;  // empty: within bounds
    };
    for (
        const auto& c : std::vector<Case>{
            {560, 280, 16000, 16000,
             "the picture is 16000x16000 pixels, larger than the label allows (at most 4096x4096 and 16000000 pixels)"},
            {560, 280, 4097, 8,
             "the picture is 4097x8 pixels, larger than the label allows (at most 4096x4096 and 16000000 pixels)"},
            {560, 280, 8, 4097,
             "the picture is 8x4097 pixels, larger than the label allows (at most 4096x4096 and 16000000 pixels)"},
            {2000, 100, 8001, 1,
             "the picture is 8001x1 pixels, larger than the label allows (at most 8000x4096 and 16000000 pixels)"},
            {1000, 1001, 4000, 4001,
             "the picture is 4000x4001 pixels, larger than the label allows (at most 4096x4096 and 16000000 pixels)"},
            {4000, 1001, 16000, 1001,
             "the picture is 16000x1001 pixels, larger than the label allows (at most 16000x4096 and 16000000 pixels)"},
            {560, 280, 4096, 8, ""},
            {2000, 100, 8000, 1, ""},
        }) {
        const auto limits = label_picture_limits(c.label_w, c.label_h);
        const std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " on " + std::to_string(c.label_w) +
                                 "x" + std::to_string(c.label_h);
        if (*c.refusal != '\0') {
            // The file has no pixel data, so getting the size message and not a decoding fault
            // shows that the size is judged from the header alone. It also spares the test from
            // building a picture of 16000 by 16000.
            auto refused = decode_grey_image(png_header_only(c.w, c.h), limits);
            EXPECT_EQ(refused.ok() ? "<decoded>" : refused.error(), c.refusal) << what;
        } else {
            // Sizes within bounds must really decode, so these cases need a complete PNG.
            RgbaPicture p{c.w, c.h, std::vector<std::uint8_t>(std::size_t{c.w} * c.h * 4, 255)};
            auto decoded = decode_grey_image(png_of(p), limits);
            ASSERT_TRUE(decoded.ok()) << what << ": " << decoded.error();
            EXPECT_EQ(decoded.value().width, c.w);
        }
    }
}

TEST(PictureSize, AnOversizedLabelPictureIsRefusedBeforeAnythingIsSent) {
    const Printer printer{"id", "Zebra", std::nullopt, true, false, "PC"};
    auto refused = print_image_as_zpl(printer, base64_of(png_header_only(16000, 16000)), 560, 280);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error(),
              "Failed to decode image bytes: the picture is 16000x16000 pixels, larger than the "
              "label allows (at most 4096x4096 and 16000000 pixels)");
}

TEST(ImageLabel, ConsoleLinesOfConcurrentJobsStayWhole) {
    // Each job decodes its Base64, says so, and fails on the picture: one progress line per job.
    const Printer printer{"p", "Zebra", std::nullopt, true, false, "127.0.0.1"};
    // Four Base64 characters give 3 bytes, so these decode to 3, 6 and 9 zero bytes, none of which
    // is a picture.
    const std::vector<std::string> images = {"AAAA", "AAAAAAAA", "AAAAAAAAAAAA"};
    testing::CapturedStdout out;
    std::vector<std::thread> jobs;
    for (int t = 0; t < 12; ++t) {
        jobs.emplace_back([&, t] {
            // The sum shifts the sequence by one for each thread, so jobs running together tend to
            // print different sizes and a mixed line would not match.
            for (int i = 0; i < 150; ++i) (void)print_image_as_zpl(printer, images[(t + i) % 3], 560, 280);
        });
    }
    // All jobs must have ended before the captured text is read, or lines could still be missing.
    for (auto& job : jobs) job.join();
    std::istringstream lines(out.text());
    int count = 0;
    for (std::string l; std::getline(lines, l); ++count) {
        ASSERT_TRUE(l == "Base64 decoded. Size: 3 bytes" || l == "Base64 decoded. Size: 6 bytes" ||
                    l == "Base64 decoded. Size: 9 bytes")
            << "line " << count << ": " << l;
    }
    // Every line being well formed is not enough: a lost line would show only in the total of
    // 1800.
    EXPECT_EQ(count, 12 * 150);
}

}  // namespace
}  // namespace quorvel
