// One `greet` round trip through the headless bridge: posted to the UI loop, decoded, answered.

#include "quorvel/lib/run_application.hpp"
#include "test_app.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_GreetRoundTrip(benchmark::State& state) {
    quorvel::testing::RunningApp app(quorvel::make_builder());
    const nlohmann::ordered_json args = {{"name", "Ana"}};
    for (auto _ : state) {
        auto answer = app.send("greet", args).get();
        benchmark::DoNotOptimize(answer);
    }
}
BENCHMARK(BM_GreetRoundTrip)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
