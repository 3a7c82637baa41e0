#pragma once
// A growable array of plain values that keeps its first N elements inside itself, so that the
// working lists of one evaluation of a typical expression need no heap memory at all. Longer
// expressions move to the heap and grow by doubling. Element access is bounds-checked.

#include <cstddef>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace engcalc {

template <typename T, std::size_t N> class SmallVector {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>);

public:
    SmallVector() = default;
    SmallVector(const SmallVector&) = delete;
    SmallVector& operator=(const SmallVector&) = delete;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T* data() { return data_; }
    const T* data() const { return data_; }

    void reserve(std::size_t capacity) {
        if (capacity > capacity_) {
            moveTo(capacity);
        }
    }
    void push_back(T value) {
        if (size_ == capacity_) {
            moveTo(2 * capacity_);
        }
        data_[size_++] = value;
    }
    void append(const T* values, std::size_t count) {
        reserve(size_ + count);
        if (count != 0) {
            std::memcpy(data_ + size_, values, count * sizeof(T));
        }
        size_ += count;
    }
    void pop_back() {
        check(0);
        --size_;
    }
    // Shortens the array; a larger size is refused.
    void resize(std::size_t size) {
        if (size > size_) {
            throw std::out_of_range("SmallVector::resize");
        }
        size_ = size;
    }
    void clear() { size_ = 0; }

    T& operator[](std::size_t i) {
        check(i);
        return data_[i];
    }
    const T& operator[](std::size_t i) const {
        check(i);
        return data_[i];
    }
    T& back() {
        check(0);
        return data_[size_ - 1];
    }
    const T& back() const {
        check(0);
        return data_[size_ - 1];
    }
    T* begin() { return data_; }
    T* end() { return data_ + size_; }
    const T* begin() const { return data_; }
    const T* end() const { return data_ + size_; }

private:
    void check(std::size_t i) const {
        if (i >= size_) {
            throw std::out_of_range("SmallVector");
        }
    }
    void moveTo(std::size_t capacity) {
        auto grown = std::make_unique_for_overwrite<T[]>(capacity);
        if (size_ != 0) {
            std::memcpy(grown.get(), data_, size_ * sizeof(T));
        }
        heap_ = std::move(grown);
        data_ = heap_.get();
        capacity_ = capacity;
    }

    T inline_[N];
    std::unique_ptr<T[]> heap_;
    T* data_ = inline_;
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
};

// A working text of one evaluation, with room for a typical expression inside itself.
using SmallText = SmallVector<char, 256>;

inline std::string_view view(const SmallText& t) {
    return {t.data(), t.size()};
}

} // namespace engcalc
