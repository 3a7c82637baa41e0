#pragma once
// The one way a library answers "a value, or why there is none": an Outcome holds either the
// value or the fault that stopped its computation. Faults in what the user typed travel this
// way; failures of the program itself (errors.h) are exceptions.

#include <utility>
#include <variant>

#include "fault.h"

namespace engcalc {

// The value of an operation that only checks: it passed.
struct Passed {
    friend constexpr bool operator==(Passed, Passed) = default;
};

// A value of type T, or a fault of type F. T and F must differ so that each converts on its
// own; F is the engine's Fault unless a library has its own kinds of fault.
template <typename T, typename F = Fault> class Outcome {
    static_assert(!std::is_same_v<T, F>, "a value and a fault of one type cannot be told apart");

public:
    using value_type = T;
    using fault_type = F;

    constexpr Outcome(T value) : held_(std::in_place_index<0>, std::move(value)) {}
    constexpr Outcome(F fault) : held_(std::in_place_index<1>, std::move(fault)) {}

    constexpr bool ok() const { return held_.index() == 0; }
    constexpr explicit operator bool() const { return ok(); }

    // Only when ok().
    constexpr const T& value() const& { return *std::get_if<0>(&held_); }
    constexpr T& value() & { return *std::get_if<0>(&held_); }
    constexpr T&& value() && { return std::move(*std::get_if<0>(&held_)); }
    constexpr const T& operator*() const& { return value(); }
    constexpr const T* operator->() const { return &value(); }

    // Only when !ok().
    constexpr const F& fault() const& { return *std::get_if<1>(&held_); }
    constexpr F&& fault() && { return std::move(*std::get_if<1>(&held_)); }

    // The value, or `otherwise` after a fault.
    constexpr T valueOr(T otherwise) const& { return ok() ? value() : std::move(otherwise); }

private:
    std::variant<T, F> held_;
};

// The outcome of a check: passed, or the first fault it found.
template <typename F = Fault> using Check = Outcome<Passed, F>;

} // namespace engcalc
