// Base64 PNG to ZPL for the page's 560 by 280 label: decoding, grey conversion, packing, program.
// --write-pixels=FILE writes the label's RGBA pixels for the Node comparison, then runs as usual.

#include "quorvel/core-print/printer/image_label.hpp"
#include "support/label_pictures.hpp"
#include "support/print_sandbox.hpp"

#include <benchmark/benchmark.h>

#include <string_view>

namespace {

using namespace quorvel;

// The picture is built on the first call and kept for the whole run, so both benchmarks and
// --write-pixels work from the same pixels.
const print_testing::RgbaPicture& label() {
    static const auto picture = print_testing::label_picture(560, 280);
    return picture;
}

// Encoding to PNG and Base64 happens before the timed loop, so only the way back, from text to
// ZPL, is measured.
void BM_Base64PngToZpl(benchmark::State& state) {
    const std::string base64 = print_testing::base64_of(print_testing::png_of(label()));
    for (auto _ : state) {
        auto bytes = decode_base64(base64);
        auto image = decode_grey_image(bytes.value());
        std::string zpl = build_image_label_zpl(image.value(), 560, 280);
        // Marks the program as used; otherwise the optimiser could drop work whose result nobody
        // reads.
        benchmark::DoNotOptimize(zpl.data());
    }
    state.SetLabel(std::to_string(base64.size()) + " Base64 characters");
}
BENCHMARK(BM_Base64PngToZpl)->Unit(benchmark::kMillisecond);

void BM_GreyPixelsToZpl(benchmark::State& state) {
    const auto image = decode_grey_image(print_testing::png_of(label()));
    for (auto _ : state) {
        // The decoded image is const and is copied on each pass, so the cost of that copy is part
        // of the measured time.
        std::string zpl = build_image_label_zpl(print::Outcome<GreyImage>(image).value(), 560, 280);
        benchmark::DoNotOptimize(zpl.data());
    }
}
BENCHMARK(BM_GreyPixelsToZpl)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A match at position 0 means the argument starts with the option; the file name follows
        // its 15 characters.
        if (arg.rfind("--write-pixels=", 0) == 0) {
            const auto& p = label().rgba;
            print_testing::write_file(std::string(arg.substr(15)), std::string(p.begin(), p.end()));
        } else {
            // The program name is kept too, because the benchmark library expects it as the first
            // argument.
            rest.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
