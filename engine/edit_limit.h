#pragma once
// What an edit of the windows holds, and the result text for a text beyond it: the window
// refuses such a paste, the command line such an expression, in the same words.

#include <string>

#include "codec.h"
#include "text.h"

namespace engcalc {

// The most characters an edit holds, a two-byte character counted as one.
inline constexpr int K_edit_max_length = 32767;

// "E：表达式超过32767字" for the field named "表达式"; short enough to read whole in the
// result field.
inline Text tooLongText(const Text& field) {
    return Text(K_error_mark) + field + cp936("超过" + std::to_string(K_edit_max_length) + "字");
}

} // namespace engcalc
