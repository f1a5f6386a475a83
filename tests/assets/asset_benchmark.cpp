// Serving the largest script bundle of the embedded page: look-up, brotli decoding, content type.

#include "quorvel/lib/embedded_assets.hpp"
#include "quorvel/shell/assets/table_resolver.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace quorvel::shell::assets;

// Compares the stored, compressed sizes, not the raw ones; of two equal ones the first in slot
// order stays. A table without scripts falls back to the page's key.
std::string largest_script(const AssetTable& table) {
    const AssetEntry* largest = nullptr;
    for (const auto& e : table.entries()) {
        if ((e.key.ends_with(".js") || e.key.ends_with(".mjs")) && (!largest || e.data.size() > largest->data.size())) {
            largest = &e;
        }
    }
    return largest ? std::string(largest->key) : std::string("/index.html");
}

// Each iteration runs the whole path with a fresh response, while building the resolver and
// choosing the key stay outside the timed loop.
void ServeLargestScript(benchmark::State& state) {
    const TableResolver resolver(quorvel::embedded_asset_table());
    const std::string key = largest_script(resolver.table());
    std::size_t raw = 0;
    for (auto _ : state) {
        auto response = resolver.resolve(key);
        if (response.status != 200) {
            state.SkipWithError("the bundle is not served");
            break;
        }
        // Kept for the label and the byte count, which need the decoded size after the loop.
        raw = response.body.size();
        benchmark::DoNotOptimize(response.body.data());
    }
    state.SetLabel(key + " (" + std::to_string(resolver.table().find(key)->data.size()) + " stored, " +
                   std::to_string(raw) + " raw)");
    // Counts decoded bytes, so the reported rate is that of the output and not of the stored
    // stream.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * raw));
}
BENCHMARK(ServeLargestScript)->Unit(benchmark::kMillisecond);

// Times the hash look-up without decoding, so that its share of ServeLargestScript can be told.
void LookUpOnly(benchmark::State& state) {
    const AssetTable table = quorvel::embedded_asset_table();
    const std::string key = largest_script(table);
    for (auto _ : state) benchmark::DoNotOptimize(table.find(key));
}
BENCHMARK(LookUpOnly);

}  // namespace

BENCHMARK_MAIN();
