#pragma once
// Faults in what the user typed, returned with the value they stop instead of written into an
// error text: the checks name what they found ("E：无法识别" and the name), the computations
// answer with one of their constant texts ("E：除数不能为0").

#include "text.h"

namespace engcalc {

// The constant error text of a computation's fault, or no fault at all.
class Fault {
public:
    constexpr Fault() = default;
    constexpr explicit Fault(const Text& errorText) : text_(&errorText) {}

    constexpr explicit operator bool() const { return text_ != nullptr; }
    // Only for a fault.
    const Text& text() const { return *text_; }

private:
    const Text* text_ = nullptr;
};

// A computed value, or the fault that stopped the computation.
template <typename T> struct Computed {
    constexpr Computed(T v) : value(v) {}
    constexpr Computed(Fault f) : fault(f) {}

    T value{};
    Fault fault;
};

} // namespace engcalc
