#include "quorvel/shell/assets/brotli_stream.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace quorvel::shell::assets {

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream) {
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!decoder) return std::nullopt;

    std::vector<std::uint8_t> out;
    out.resize(std::max<std::size_t>(stream.size(), 64));
    std::size_t available_in = stream.size();
    const std::uint8_t* next_in = stream.data();
    std::size_t written = 0;
    for (;;) {
        std::size_t available_out = out.size() - written;
        std::uint8_t* next_out = out.data() + written;
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
        written = static_cast<std::size_t>(next_out - out.data());
        if (result == BROTLI_DECODER_RESULT_SUCCESS) {
            if (available_in != 0) return std::nullopt;
            out.resize(written);
            return out;
        }
        if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
            out.resize(out.size() * 2);
            continue;
        }
        return std::nullopt;  // an error, or the stream ends before it is complete
    }
}

}  // namespace quorvel::shell::assets
