// One "=" on typical expressions, and the cost per byte as an expression grows from 1 KiB to
// the 32 KiB an edit holds, for the shapes that would be quadratic with naive rewriting.

#include <benchmark/benchmark.h>

#include <string>

#include "codec.h"
#include "errors.h"
#include "evaluate_request.h"
#include "expression_shapes.h"

namespace engcalc {
namespace {

void evaluate(benchmark::State& s, const Text& expression, const Text& x) {
    RequestState state;
    for (auto _ : s) {
        try {
            auto result = EvaluateRequest(state, expression, x, "2", false);
            benchmark::DoNotOptimize(result);
        } catch (const ReportedError&) {
            // A report ends the request like a result does; its cost counts the same.
        }
    }
    s.SetBytesProcessed(static_cast<std::int64_t>(s.iterations()) *
                        static_cast<std::int64_t>(expression.size()));
}

void BM_Typical(benchmark::State& s, const char* expression) {
    evaluate(s, cp936(expression), "1.5");
}
BENCHMARK_CAPTURE(BM_Typical, sum_product, "2+3*4");
BENCHMARK_CAPTURE(BM_Typical, trigonometry, "sin(30)^2+cos(30)^2");
BENCHMARK_CAPTURE(BM_Typical, implicit_products, "3(x+1)(x-1)");
BENCHMARK_CAPTURE(BM_Typical, functions_and_pi, "sqrt(2)*pi/4+lg(1000)");
BENCHMARK_CAPTURE(BM_Typical, powers_of_ten, "1.5E+2*2^-(3)/(2E-3)");
BENCHMARK_CAPTURE(BM_Typical, full_width, "（１＋２）×３÷ｓｉｎ（３０）");

void BM_Shape(benchmark::State& s) {
    const bench::Shape& sh = bench::K_shapes[s.range(0)];
    // the length counts code page 936 bytes, as the edit does
    const Text expression = bench::expressionOfShape(sh, static_cast<std::size_t>(s.range(1)),
                                                     [](const char* part) { return cp936(part); });
    s.SetLabel(sh.name);
    evaluate(s, expression, "1");
}

void shapeArguments(benchmark::internal::Benchmark* b) {
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(std::size(bench::K_shapes)); ++i) {
        b->Args({i, 1024});
        b->Args({i, 32767});
    }
}
BENCHMARK(BM_Shape)->Apply(shapeArguments);

} // namespace
} // namespace engcalc

BENCHMARK_MAIN();
