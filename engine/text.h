#pragma once
// Texts are byte strings in code page 936: ASCII bytes stand for themselves, a Chinese
// character or full-width symbol takes two bytes, the first with its high bit set.

#include <string>

namespace engcalc {

using Text = std::string;

// The error-text mark "E：" (E and the full-width colon).
inline constexpr const char* K_error_mark = "E\xA3\xBA";

inline bool isErrorText(const Text& t) {
    return t.compare(0, 3, K_error_mark) == 0;
}

} // namespace engcalc
