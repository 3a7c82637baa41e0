#pragma once
// Texts are byte strings in code page 936: ASCII bytes stand for themselves, a Chinese
// character or full-width symbol takes two bytes, the first with its high bit set.

#include <string>
#include <string_view>

namespace engcalc {

using Text = std::string;

// The error-text mark "E：" (E and the full-width colon).
// Every error text of the engine and the windows begins with it.
inline constexpr std::string_view K_error_mark = "E\xA3\xBA";

inline bool isErrorText(std::string_view t) {
    return t.starts_with(K_error_mark);
}

} // namespace engcalc
