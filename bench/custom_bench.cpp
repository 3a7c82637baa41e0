// What one click of "计算" costs for a custom shape: the checks, the conversion, the formulas
// and the list lines, from the texts of the dimension edits.

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "custom_section.h"

namespace {

// Typical dimensions of each shape, in the order of its fields.
const std::vector<std::vector<const char*>> K_typical_fields = {
    {"100", "10"},
    {"200", "100", "8", "12"},
    {"300", "150", "12", "200", "20", "8"},
    {"300", "100", "12", "80", "10", "8"},
    {"200", "150", "12", "10"},
    {"300", "12", "200", "80", "60", "6", "10"},
    {"400", "14", "280", "300", "180", "8", "40"},
};

void BM_CalculateCustomSection(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    std::array<engcalc::Text, 7> texts;
    for (std::size_t k = 0; k < K_typical_fields[static_cast<std::size_t>(shape)].size(); ++k) {
        texts[k] = K_typical_fields[static_cast<std::size_t>(shape)][k];
    }
    for (auto _ : state) {
        const auto outcome = engcalc::CalculateCustomSection(
            engcalc::K_custom_shapes[static_cast<std::size_t>(shape)], texts);
        benchmark::DoNotOptimize(outcome.lines.data());
    }
}
BENCHMARK(BM_CalculateCustomSection)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// A refused text ends the command at the check.
void BM_CalculateCustomSectionMessage(benchmark::State& state) {
    const std::array<engcalc::Text, 7> texts = {"400", "14", "280", "300", "180", "8", "-40"};
    for (auto _ : state) {
        const auto outcome = engcalc::CalculateCustomSection(engcalc::CustomShape::ClosedU, texts);
        benchmark::DoNotOptimize(outcome.lines.data());
    }
}
BENCHMARK(BM_CalculateCustomSectionMessage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
