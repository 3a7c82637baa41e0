#pragma once
// Faults in what the user typed, returned in place of the value they stop instead of written
// into an error text: the checks name what they found ("E：无法识别" and the name), the
// computations answer with one of their constant texts ("E：除数不能为0").

#include <cstddef>
#include <utility>

#include "text.h"

namespace engcalc {

// A fault of an expression: the error text to show, and where the expression went wrong.
struct Fault {
    Fault() = default;
    // By reference: a constant error text is copied, a built one moved, each once.
    explicit Fault(const Text& errorText, std::size_t at = 0) : text(errorText), position(at) {}
    explicit Fault(Text&& errorText, std::size_t at = 0)
        : text(std::move(errorText)), position(at) {}

    Text text; // begins with K_error_mark
    // Byte position counted from 1 in the normalized expression of the first byte at fault;
    // 0 where no place is known (an operation without a value, the variable texts).
    std::size_t position = 0;
};

} // namespace engcalc
