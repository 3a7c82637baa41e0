// Checking every size of a family for one set of inputs: the window recomputes this on every
// keystroke, so the 67 H-beam sizes must take well under a millisecond.

#include <benchmark/benchmark.h>

#include "beam_check.h"

namespace {

using namespace engcalc;

void checkFamily(benchmark::State& state, SectionFamily family) {
    BeamInput in;
    in.span = 6;
    in.gk = 10;
    in.qk = 15;
    in.Gk = 20;
    in.family = family;
    for (auto _ : state) {
        auto result = checkBeam(in);
        benchmark::DoNotOptimize(result);
    }
}

void BM_CheckEveryHBeam(benchmark::State& state) {
    checkFamily(state, SectionFamily::HBeam);
}
BENCHMARK(BM_CheckEveryHBeam)->Unit(benchmark::kMicrosecond);

void BM_CheckEveryIBeam(benchmark::State& state) {
    checkFamily(state, SectionFamily::IBeam);
}
BENCHMARK(BM_CheckEveryIBeam)->Unit(benchmark::kMicrosecond);

void BM_CheckEveryChannel(benchmark::State& state) {
    checkFamily(state, SectionFamily::Channel);
}
BENCHMARK(BM_CheckEveryChannel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
