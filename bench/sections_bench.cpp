// What the section data dialog costs: the property lines of every catalog size, in both angle
// units, as the define/view command builds them.

#include <benchmark/benchmark.h>

#include "rolled_steel_properties.h"
#include "section_table.h"
#include "size_names.h"

namespace {

void BM_PropertyLinesOfEveryCatalogSize(benchmark::State& state) {
    std::size_t lines = 0;
    for (auto _ : state) {
        lines = 0;
        for (const engcalc::SectionFamily family : engcalc::K_rolled_families) {
            for (const engcalc::SectionRowValues& row : engcalc::catalogRows(family)) {
                for (int flagRad : {0, 1}) {
                    const auto list = engcalc::propertyLines(
                        engcalc::RolledSteelProperties(family, row, flagRad));
                    lines += list.size();
                    benchmark::DoNotOptimize(list.data());
                }
            }
        }
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_PropertyLinesOfEveryCatalogSize)->Unit(benchmark::kMillisecond);

// Choosing a family: the working table is filled and the size list named.
void BM_ChooseFamily(benchmark::State& state) {
    engcalc::SectionWorkingTable table;
    const auto family = *engcalc::sectionFamilyAt(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        table.copyCatalog(family);
        const auto names = engcalc::sizeNames(family);
        benchmark::DoNotOptimize(names.data());
    }
}
BENCHMARK(BM_ChooseFamily)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
