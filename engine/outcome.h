#pragma once
// The one way a library answers "a value, or why there is none": an Outcome holds either the
// value or the fault that stopped its computation. Faults in what the user typed travel this
// way; failures of the program itself (errors.h) are exceptions.

#include <memory>
#include <type_traits>
#include <utility>

#include "fault.h"

namespace engcalc {

// The value of an operation that only checks: it passed.
struct Passed {
    friend constexpr bool operator==(Passed, Passed) = default;
};

// A value of type T, or a fault of type F. T and F must differ so that each converts on its
// own; F is the engine's Fault unless a library has its own kinds of fault.
//
// A plain tagged union rather than std::variant: an Outcome of trivially copyable types is
// itself trivially copyable, so the evaluator's per-operation outcomes travel in registers,
// and one of a Text fault costs a test of its tag, not a visit, when it ends.
template <typename T, typename F = Fault> class Outcome {
    static_assert(!std::is_same_v<T, F>, "a value and a fault of one type cannot be told apart");

    static constexpr bool K_trivial =
        std::is_trivially_copyable_v<T> && std::is_trivially_copyable_v<F>;

public:
    using value_type = T;
    using fault_type = F;

    // Taken by reference, so that a fault handed on from one outcome to another is moved once.
    constexpr Outcome(const T& value) : value_(value), ok_(true) {}
    constexpr Outcome(T&& value) : value_(std::move(value)), ok_(true) {}
    constexpr Outcome(const F& fault) : fault_(fault), ok_(false) {}
    constexpr Outcome(F&& fault) : fault_(std::move(fault)), ok_(false) {}

    constexpr Outcome(const Outcome&) requires K_trivial = default;
    constexpr Outcome(const Outcome& other) : ok_(other.ok_) { constructFrom(other); }
    constexpr Outcome(Outcome&&) requires K_trivial = default;
    constexpr Outcome(Outcome&& other) noexcept(
        std::is_nothrow_move_constructible_v<T>&& std::is_nothrow_move_constructible_v<F>)
        : ok_(other.ok_) {
        constructFrom(std::move(other));
    }

    constexpr Outcome& operator=(const Outcome&) requires K_trivial = default;
    constexpr Outcome& operator=(const Outcome& other) {
        if (this != &other) {
            destroy();
            ok_ = other.ok_;
            constructFrom(other);
        }
        return *this;
    }
    constexpr Outcome& operator=(Outcome&&) requires K_trivial = default;
    constexpr Outcome& operator=(Outcome&& other) {
        if (this != &other) {
            destroy();
            ok_ = other.ok_;
            constructFrom(std::move(other));
        }
        return *this;
    }

    constexpr ~Outcome() requires K_trivial = default;
    constexpr ~Outcome() { destroy(); }

    constexpr bool ok() const { return ok_; }
    constexpr explicit operator bool() const { return ok_; }

    // Only when ok().
    constexpr const T& value() const& { return value_; }
    constexpr T& value() & { return value_; }
    constexpr T&& value() && { return std::move(value_); }
    constexpr const T& operator*() const& { return value_; }
    constexpr const T* operator->() const { return &value_; }

    // Only when !ok().
    constexpr const F& fault() const& { return fault_; }
    constexpr F& fault() & { return fault_; }
    constexpr F&& fault() && { return std::move(fault_); }

    // The value, or `otherwise` after a fault.
    constexpr T valueOr(T otherwise) const& { return ok_ ? value_ : std::move(otherwise); }

private:
    template <typename Other> constexpr void constructFrom(Other&& other) {
        if (ok_) {
            std::construct_at(&value_, std::forward<Other>(other).value_);
        } else {
            std::construct_at(&fault_, std::forward<Other>(other).fault_);
        }
    }

    constexpr void destroy() {
        if (ok_) {
            value_.~T();
        } else {
            fault_.~F();
        }
    }

    union {
        T value_;
        F fault_;
    };
    bool ok_;
};

// The outcome of a check: passed, or the first fault it found.
template <typename F = Fault> using Check = Outcome<Passed, F>;

} // namespace engcalc
