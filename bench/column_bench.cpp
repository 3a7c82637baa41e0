// Checking every size of a family for one set of inputs, as a window recomputes it on every
// keystroke: the largest family each command takes (114 equal angles as columns, 67 H-beams
// as beam-columns) must take under half a millisecond.

#include <benchmark/benchmark.h>

#include "beam_column_check.h"
#include "column_check.h"

namespace {

using namespace engcalc;

void checkColumns(benchmark::State& state, SectionFamily family) {
    ColumnInput in;
    in.member.family = family;
    in.member.length = 3;
    in.member.NGk = 150;
    in.member.NQk = 60;
    for (auto _ : state) {
        auto result = checkColumn(in);
        benchmark::DoNotOptimize(result);
    }
}

void BM_ColumnEveryEqualAngle(benchmark::State& state) {
    checkColumns(state, SectionFamily::EqualAngle);
}
BENCHMARK(BM_ColumnEveryEqualAngle)->Unit(benchmark::kMicrosecond);

void BM_ColumnEveryHBeam(benchmark::State& state) {
    checkColumns(state, SectionFamily::HBeam);
}
BENCHMARK(BM_ColumnEveryHBeam)->Unit(benchmark::kMicrosecond);

void checkBeamColumns(benchmark::State& state, MomentCase moment) {
    BeamColumnInput in;
    in.member.family = SectionFamily::HBeam;
    in.member.length = 6;
    in.member.NGk = 300;
    in.member.NQk = 100;
    in.moment = moment;
    in.MGk = 60;
    in.MQk = 30;
    in.ratio = -0.3;
    in.gk = 10;
    in.qk = 8;
    for (auto _ : state) {
        auto result = checkBeamColumn(in);
        benchmark::DoNotOptimize(result);
    }
}

void BM_BeamColumnEveryHBeamEndMoments(benchmark::State& state) {
    checkBeamColumns(state, MomentCase::EndMoments);
}
BENCHMARK(BM_BeamColumnEveryHBeamEndMoments)->Unit(benchmark::kMicrosecond);

void BM_BeamColumnEveryHBeamUniformLoad(benchmark::State& state) {
    checkBeamColumns(state, MomentCase::Uniform);
}
BENCHMARK(BM_BeamColumnEveryHBeamUniformLoad)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
