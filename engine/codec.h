#pragma once
// UTF-8 ⇄ code page 936, for the edges of the program (widgets, command line) and for writing
// readable literals.

#include <optional>
#include <string>
#include <string_view>

#include "text.h"

namespace engcalc {

// The text in code page 936, or nothing when the input is not valid UTF-8 or holds a character
// that code page 936 cannot represent.
std::optional<Text> toCp936(std::string_view utf8);

// The text in UTF-8. A byte sequence that is not code page 936 becomes U+FFFD.
std::string toUtf8(std::string_view cp936Text);

// A UTF-8 literal written in code page 936; the literal must be representable.
Text cp936(std::string_view utf8Literal);

// An error text: the error mark, then the UTF-8 literal `what` in code page 936.
inline Text errorText(std::string_view what) {
    return Text(K_error_mark).append(cp936(what));
}

} // namespace engcalc
