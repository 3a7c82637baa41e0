#pragma once
// The bounds-checked arrays of the literal rules (the integer, real and text arrays), for the
// straightforward versions that the differential tests hold the engine against.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "text.h"

namespace engcalc {

// A growable array whose every element access is bounds-checked (std::out_of_range).
template <typename T> class CheckedArray {
public:
    CheckedArray() = default;
    explicit CheckedArray(std::size_t length) : items_(length) {}
    CheckedArray(std::initializer_list<T> items) : items_(items) {}

    std::size_t length() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void append(T value) { items_.push_back(std::move(value)); }

    T& operator[](std::size_t i) { return items_.at(i); }
    const T& operator[](std::size_t i) const { return items_.at(i); }
    const T& back() const { return items_.at(items_.size() - 1); }
    void removeLast() { items_.at(items_.size() - 1), items_.pop_back(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const CheckedArray&) const = default;

private:
    std::vector<T> items_;
};

using IntArray = CheckedArray<std::int32_t>;
using RealArray = CheckedArray<double>;
using TextArray = CheckedArray<Text>;

} // namespace engcalc
