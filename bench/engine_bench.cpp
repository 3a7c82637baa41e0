// One "=" on typical expressions, and the cost per byte as an expression grows from 1 KiB to
// the 32 KiB an edit holds, for the shapes that would be quadratic with naive rewriting.

#include <benchmark/benchmark.h>

#include <string>

#include "codec.h"
#include "errors.h"
#include "evaluate_request.h"

namespace engcalc {
namespace {

void evaluate(benchmark::State& s, const Text& expression, const Text& x) {
    CalculatorState state;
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

// A text of at most `bytes` bytes: `head`, then `unit` as often as it fits.
Text repeated(std::size_t bytes, const Text& head, const Text& unit) {
    Text t = head;
    while (t.size() + unit.size() <= bytes) {
        t += unit;
    }
    return t;
}

// `open` k times, `middle`, `close` k times, at most `bytes` bytes.
Text nested(std::size_t bytes, const Text& open, const Text& middle, const Text& close) {
    const std::size_t k = (bytes - middle.size()) / (open.size() + close.size());
    Text t;
    for (std::size_t i = 0; i < k; ++i) {
        t += open;
    }
    t += middle;
    for (std::size_t i = 0; i < k; ++i) {
        t += close;
    }
    return t;
}

struct Shape {
    const char* name;
    Text (*make)(std::size_t bytes);
};

const Shape K_shapes[] = {
    {"long_sum", [](std::size_t n) { return repeated(n, "1", "+1"); }},
    {"deep_nesting", [](std::size_t n) { return nested(n, "(", "1", ")"); }},
    {"many_groups", [](std::size_t n) { return repeated(n, "(1)", "+(1)"); }},
    {"implicit_products", [](std::size_t n) { return repeated(n, "2", "x2"); }},
    {"pi_runs", [](std::size_t n) { return repeated(n, "pi", "i"); }},
    {"pi_products", [](std::size_t n) { return repeated(n, "1", "*pi/pi"); }},
    {"full_width", [](std::size_t n) { return repeated(n, cp936("１"), cp936("＋（１）")); }},
    {"blanks_and_commas", [](std::size_t n) { return repeated(n, "1", cp936(" +　1,")); }},
    {"long_name", [](std::size_t n) { return repeated(n, "1+", "Q"); }},
    {"nested_functions", [](std::size_t n) { return nested(n, "sqrt(", "2", ")"); }},
};

void BM_Shape(benchmark::State& s) {
    const Shape& sh = K_shapes[s.range(0)];
    const Text expression = sh.make(static_cast<std::size_t>(s.range(1)));
    s.SetLabel(sh.name);
    evaluate(s, expression, "1");
}

void shapeArguments(benchmark::internal::Benchmark* b) {
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(std::size(K_shapes)); ++i) {
        b->Args({i, 1024});
        b->Args({i, 32767});
    }
}
BENCHMARK(BM_Shape)->Apply(shapeArguments);

} // namespace
} // namespace engcalc

BENCHMARK_MAIN();
