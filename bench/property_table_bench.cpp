// What the section table and the section finder cost: the table of the largest family in both
// unit sets, a requirement applied to it, and `engcalc-cli select` over every family.

#include <benchmark/benchmark.h>
#include <sstream>

#include "catalogs.h"
#include "codec.h"
#include "property_table.h"
#include "property_table_commands.h"
#include "size_condition.h"

namespace {

void BM_BuildLargestTableInBothUnits(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto units :
             {engcalc::TableUnits::Millimetres, engcalc::TableUnits::Centimetres}) {
            const auto table =
                engcalc::buildPropertyTable(engcalc::SectionFamily::EqualAngle, units, 0);
            benchmark::DoNotOptimize(table.rows.data());
        }
    }
}
BENCHMARK(BM_BuildLargestTableInBothUnits)->Unit(benchmark::kMillisecond);

// One key press in the requirement field: the text parsed, every row tested, the lightest found.
void BM_RequirementOver114Rows(benchmark::State& state) {
    const auto table = engcalc::buildPropertyTable(engcalc::SectionFamily::EqualAngle,
                                                   engcalc::TableUnits::Centimetres, 0);
    const auto rows = engcalc::allRows(table);
    const engcalc::Text text = engcalc::cp936("Wx>=50 ix>=3 理论重量<40");
    for (auto _ : state) {
        const auto parsed = engcalc::parseConditions(table, text);
        const std::vector<engcalc::SizeCondition>& conditions = parsed.value();
        std::size_t shown = 0;
        for (const auto& row : table.rows) {
            shown += engcalc::meetsConditions(row, conditions) ? 1u : 0u;
        }
        benchmark::DoNotOptimize(shown);
        benchmark::DoNotOptimize(engcalc::lightestRowMeeting(table, rows, conditions));
    }
}
BENCHMARK(BM_RequirementOver114Rows)->Unit(benchmark::kMicrosecond);

// The command as a script runs it, in-process: each family's table built, the conditions
// parsed, every size tested and the result written.
void BM_SelectOverEveryFamily(benchmark::State& state) {
    for (auto _ : state) {
        for (const char* family : {"1", "2", "3", "4", "5"}) {
            std::ostringstream out, err;
            const int status =
                engcalc::cli::runSelectCommand({family, "A>=10", "ix>=1", "--all"}, out, err);
            benchmark::DoNotOptimize(status);
        }
    }
}
BENCHMARK(BM_SelectOverEveryFamily)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
