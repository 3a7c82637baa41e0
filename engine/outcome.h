#pragma once
// The one way a library answers "a value, or why there is none": an Outcome holds either the
// value or the fault that stopped its computation. Faults in what the user typed travel this
// way; failures of the program itself (errors.h) are exceptions.

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "fault.h"

namespace engcalc {

// The value of an operation that only checks: it passed.
struct Passed {
    friend constexpr bool operator==(Passed, Passed) = default;
};

namespace outcome_detail {

struct ValueTag {};
struct FaultTag {};

// A fault type with a value meaning "no fault" (a null text): an Outcome of it holds the value
// and the fault side by side without a tag, so that {double, pointer} is returned in a
// floating-point and an integer register instead of one union in two integer registers.
template <typename T, typename F>
concept SideBySide = std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T> &&
    std::is_trivially_copyable_v<F> && requires(const F f) {
    { F::none() } -> std::same_as<F>;
    { f.isNone() } -> std::same_as<bool>;
};

template <typename T, typename F> struct SideBySideStorage {
    template <typename... A>
    constexpr explicit SideBySideStorage(ValueTag, A&&... a)
        : value(std::forward<A>(a)...), fault(F::none()) {}
    template <typename... A>
    constexpr explicit SideBySideStorage(FaultTag, A&&... a)
        : value(), fault(std::forward<A>(a)...) {}

    constexpr bool ok() const { return fault.isNone(); }

    T value;
    F fault;
};

// The value or the fault and which one is held. Types that copy as bytes get the implicit
// members, so that the whole stays trivially copyable; the others get members that look at
// the tag.
template <typename T, typename F,
          bool Trivial = std::is_trivially_copyable_v<T>&& std::is_trivially_copyable_v<F>>
struct Storage {
    template <typename... A>
    constexpr explicit Storage(ValueTag, A&&... a) : value(std::forward<A>(a)...), ok(true) {}
    template <typename... A>
    constexpr explicit Storage(FaultTag, A&&... a) : fault(std::forward<A>(a)...), ok(false) {}

    union {
        T value;
        F fault;
    };
    bool ok;
};

template <typename T, typename F> struct Storage<T, F, false> {
    template <typename... A>
    constexpr explicit Storage(ValueTag, A&&... a) : value(std::forward<A>(a)...), ok(true) {}
    template <typename... A>
    constexpr explicit Storage(FaultTag, A&&... a) : fault(std::forward<A>(a)...), ok(false) {}

    constexpr Storage(const Storage& other) : ok(other.ok) { constructFrom(other); }
    constexpr Storage(Storage&& other) noexcept(
        std::is_nothrow_move_constructible_v<T>&& std::is_nothrow_move_constructible_v<F>)
        : ok(other.ok) {
        constructFrom(std::move(other));
    }
    constexpr Storage& operator=(const Storage& other) {
        if (this != &other) {
            destroy();
            ok = other.ok;
            constructFrom(other);
        }
        return *this;
    }
    constexpr Storage& operator=(Storage&& other) {
        if (this != &other) {
            destroy();
            ok = other.ok;
            constructFrom(std::move(other));
        }
        return *this;
    }
    constexpr ~Storage() { destroy(); }

    template <typename Other> constexpr void constructFrom(Other&& other) {
        if (ok) {
            std::construct_at(&value, std::forward<Other>(other).value);
        } else {
            std::construct_at(&fault, std::forward<Other>(other).fault);
        }
    }
    constexpr void destroy() {
        if (ok) {
            value.~T();
        } else {
            fault.~F();
        }
    }

    union {
        T value;
        F fault;
    };
    bool ok;
};

} // namespace outcome_detail

// A value of type T, or a fault of type F. T and F must differ so that each converts on its
// own; F is the engine's Fault unless a library has its own kinds of fault.
//
// A plain tagged union rather than std::variant: an Outcome of trivially copyable types is
// itself trivially copyable, so the evaluator's per-operation outcomes travel in registers,
// and one of a Text fault costs a test of its tag, not a visit, when it ends.
template <typename T, typename F = Fault> class Outcome {
    static_assert(!std::is_same_v<T, F>, "a value and a fault of one type cannot be told apart");

public:
    using value_type = T;
    using fault_type = F;

    // Taken by reference, so that a fault handed on from one outcome to another is moved once.
    constexpr Outcome(const T& value) : held_(outcome_detail::ValueTag{}, value) {}
    constexpr Outcome(T&& value) : held_(outcome_detail::ValueTag{}, std::move(value)) {}
    constexpr Outcome(const F& fault) : held_(outcome_detail::FaultTag{}, fault) {}
    constexpr Outcome(F&& fault) : held_(outcome_detail::FaultTag{}, std::move(fault)) {}

    constexpr bool ok() const { return isOk(held_); }
    constexpr explicit operator bool() const { return ok(); }

    // Only when ok().
    constexpr const T& value() const& { return held_.value; }
    constexpr T& value() & { return held_.value; }
    constexpr T&& value() && { return std::move(held_.value); }
    constexpr const T& operator*() const& { return held_.value; }
    constexpr const T* operator->() const { return &held_.value; }

    // Only when !ok().
    constexpr const F& fault() const& { return held_.fault; }
    constexpr F& fault() & { return held_.fault; }
    constexpr F&& fault() && { return std::move(held_.fault); }

    // The value, or `otherwise` after a fault.
    constexpr T valueOr(T otherwise) const& { return ok() ? value() : std::move(otherwise); }

private:
    template <typename S> static constexpr bool isOk(const S& held) {
        if constexpr (requires { held.ok(); }) {
            return held.ok();
        } else {
            return held.ok;
        }
    }

private:
    std::conditional_t<outcome_detail::SideBySide<T, F>, outcome_detail::SideBySideStorage<T, F>,
                       outcome_detail::Storage<T, F>>
        held_;
};

// The outcome of a check: passed, or the first fault it found.
template <typename F = Fault> using Check = Outcome<Passed, F>;

} // namespace engcalc
