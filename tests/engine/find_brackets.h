#pragma once
// The bracket pairs of a normalized expression, listed as the literal rules list them: the
// differential tests check the engine's single-pass bracket handling against this list.

#include <string_view>

#include "checked_array.h"

namespace engcalc {

// For n pairs, L[0] … L[n−1] then R[0] … R[n−1]; positions count bytes from 1. A "(" never
// closed has R = 0 and comes first (the latest opened first); then every closed pair and every
// ")" without partner (L = 0), in the order in which their ")" occurs.
IntArray FindBrackets(std::string_view text);

} // namespace engcalc
