#pragma once
// The canonical form of an expression: upper-case ASCII, full-width symbols as ASCII, pi as
// "P", no blanks or commas, and an explicit "*" for every product written by juxtaposition.

#include <string_view>

#include "small_vector.h"
#include "text.h"

namespace engcalc {

// Rewrites `expression` in place. Never fails: what it cannot make sense of is left for the
// syntax check. Matches are made on character boundaries, so a Chinese character is never
// split or altered.
void NormalizeExpression(Text& expression);

// The same, with the canonical form appended to `out` and the expression left alone.
void NormalizeExpression(std::string_view expression, SmallText& out);

} // namespace engcalc
