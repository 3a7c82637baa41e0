#pragma once
// Expressions of a chosen length in the shapes that would cost quadratic time with naive
// rewriting.

#include <cstddef>
#include <string>
#include <string_view>

namespace engcalc::bench {

// `first`, then `unit` as often as it fits; or, when `last` is given, `first` k times,
// `unit`, `last` k times.
struct Shape {
    const char* name;
    const char* first;
    const char* unit;
    const char* last = nullptr;
};

inline const Shape K_shapes[] = {
    {"long_sum", "1", "+1"},          {"deep_nesting", "(", "1", ")"},
    {"many_groups", "(1)", "+(1)"},   {"implicit_products", "2", "x2"},
    {"pi_runs", "pi", "i"},           {"pi_products", "1", "*pi/pi"},
    {"full_width", "１", "＋（１）"}, {"blanks_and_commas", "1", " +　1,"},
    {"long_name", "1+", "Q"},         {"nested_functions", "sqrt(", "2", ")"},
};

// The shape in at most `bytes` bytes of the encoding `encode` gives its parts (UTF-8 as
// written, or code page 936).
template <typename Encode>
std::string expressionOfShape(const Shape& shape, std::size_t bytes, Encode encode) {
    const std::string first = encode(shape.first);
    const std::string unit = encode(shape.unit);
    std::string t;
    if (shape.last == nullptr) {
        t = first;
        while (t.size() + unit.size() <= bytes) {
            t += unit;
        }
        return t;
    }
    const std::string last = encode(shape.last);
    const std::size_t k = (bytes - unit.size()) / (first.size() + last.size());
    for (std::size_t i = 0; i < k; ++i) {
        t += first;
    }
    t += unit;
    for (std::size_t i = 0; i < k; ++i) {
        t += last;
    }
    return t;
}

} // namespace engcalc::bench
