// UTF-8 ⇄ code page 936 at the edge: the cost per byte of one 1 KiB line and of one 32 KiB
// line must be the same.

#include <benchmark/benchmark.h>

#include <string>

#include "codec.h"

namespace engcalc {
namespace {

constexpr const char* K_unit = "（１＋2）×"; // full-width text with ASCII between

// `unit` as often as it fits in `bytes` bytes.
std::string line(std::size_t bytes, const std::string& unit) {
    std::string t;
    while (t.size() + unit.size() <= bytes) {
        t += unit;
    }
    return t;
}

void BM_ToCp936(benchmark::State& s) {
    const std::string utf8 = line(static_cast<std::size_t>(s.range(0)), K_unit);
    for (auto _ : s) {
        benchmark::DoNotOptimize(toCp936(utf8));
    }
    s.SetBytesProcessed(s.iterations() * static_cast<std::int64_t>(utf8.size()));
}
BENCHMARK(BM_ToCp936)->Arg(1024)->Arg(32768);

void BM_ToUtf8(benchmark::State& s) {
    const Text text = line(static_cast<std::size_t>(s.range(0)), cp936(K_unit));
    for (auto _ : s) {
        benchmark::DoNotOptimize(toUtf8(text));
    }
    s.SetBytesProcessed(s.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ToUtf8)->Arg(1024)->Arg(32768);

} // namespace
} // namespace engcalc

BENCHMARK_MAIN();
