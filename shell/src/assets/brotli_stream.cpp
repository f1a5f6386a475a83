/*
 * Unpacks one complete Brotli stream in memory, enlarging the output buffer until the decoder
 * reports the end. A corrupt or truncated stream, or one followed by extra bytes, gives no value
 * instead of partial data.
 */
#include "quorvel/shell/assets/brotli_stream.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

namespace quorvel::shell::assets {

std::optional<std::vector<std::uint8_t>> brotli_decompress(std::span<const std::uint8_t> stream,
                                                           std::optional<std::size_t> size_hint) {
    std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
    if (!decoder) return std::nullopt;

    // One byte beyond the expected size lets the decoder report the end without asking for room.
    std::vector<std::uint8_t> out(size_hint ? *size_hint + 1 : std::max<std::size_t>(stream.size() * 4, 256));
    // The decoder moves both input variables forward, so each pass resumes where the last one
    // stopped.
    std::size_t available_in = stream.size();
    const std::uint8_t* next_in = stream.data();
    std::size_t written = 0;
    for (;;) {
        std::size_t available_out = out.size() - written;
        std::uint8_t* next_out = out.data() + written;
        const BrotliDecoderResult result =
            BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
        written = out.size() - available_out;
        if (result == BROTLI_DECODER_RESULT_SUCCESS) {
            if (available_in != 0) return std::nullopt;  // stray bytes after the stream
            out.resize(written);
            return out;
        }
        if (result != BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) return std::nullopt;  // corrupt, or cut short
        // Only a full buffer leads here: a hint of 100 starts at 101 bytes and grows to 202.
        // Growing may move the storage, which is why next_out is rebuilt from written on each
        // pass.
        out.resize(out.size() * 2);
    }
}

}  // namespace quorvel::shell::assets
