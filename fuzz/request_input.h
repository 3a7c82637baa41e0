#pragma once
// How a fuzz input becomes one evaluation request: the first byte holds the two flags (bit 0
// radians, bit 1 scientific display), the next two the lengths of the x and y texts, then
// come those texts and the rest is the expression.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engcalc {

struct RequestInput {
    bool radians = false;
    bool scientific = false;
    std::string x, y, expression;
};

inline RequestInput splitRequestInput(const std::uint8_t* data, std::size_t size) {
    RequestInput in;
    std::size_t i = 0;
    const auto next = [&] { return i < size ? data[i++] : std::uint8_t{0}; };
    const std::uint8_t flags = next();
    in.radians = (flags & 1) != 0;
    in.scientific = (flags & 2) != 0;
    const std::size_t xLength = next() % 32, yLength = next() % 32;
    const auto take = [&](std::size_t n) {
        n = std::min(n, size - i);
        std::string s(reinterpret_cast<const char*>(data) + i, n);
        i += n;
        return s;
    };
    in.x = take(xLength);
    in.y = take(yLength);
    in.expression = take(size - i);
    return in;
}

} // namespace engcalc
