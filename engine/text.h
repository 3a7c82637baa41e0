#pragma once
// Texts are byte strings in code page 936: ASCII bytes stand for themselves, a Chinese
// character or full-width symbol takes two bytes, the first with its high bit set.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace engcalc {

using Text = std::string;

// A growable array whose every element access is bounds-checked (std::out_of_range).
template <typename T> class CheckedArray {
public:
    CheckedArray() = default;
    explicit CheckedArray(std::size_t length) : items_(length) {}
    CheckedArray(std::initializer_list<T> items) : items_(items) {}

    std::size_t length() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void setLength(std::size_t length) { items_.resize(length); }
    void append(T value) { items_.push_back(std::move(value)); }
    void clear() { items_.clear(); }

    T& operator[](std::size_t i) { return items_.at(i); }
    const T& operator[](std::size_t i) const { return items_.at(i); }
    T& back() { return items_.at(items_.size() - 1); }
    const T& back() const { return items_.at(items_.size() - 1); }
    void removeLast() { items_.at(items_.size() - 1), items_.pop_back(); }

    // A copy of `count` elements from `first`; both must lie inside the array.
    CheckedArray slice(std::size_t first, std::size_t count) const {
        if (first > items_.size() || count > items_.size() - first) {
            throw std::out_of_range("CheckedArray::slice");
        }
        CheckedArray part;
        part.items_.assign(items_.begin() + static_cast<std::ptrdiff_t>(first),
                           items_.begin() + static_cast<std::ptrdiff_t>(first + count));
        return part;
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool operator==(const CheckedArray&) const = default;

private:
    std::vector<T> items_;
};

using IntArray = CheckedArray<std::int32_t>;
using RealArray = CheckedArray<double>;
using TextArray = CheckedArray<Text>;

// The error-text mark "E：" (E and the full-width colon).
inline constexpr const char* K_error_mark = "E\xA3\xBA";

inline bool isErrorText(const Text& t) {
    return t.compare(0, 3, K_error_mark) == 0;
}

} // namespace engcalc
