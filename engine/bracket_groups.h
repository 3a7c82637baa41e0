#pragma once
// The check of every bracket group of a normalized expression whose brackets balance.

#include <string_view>

#include "outcome.h"
#include "small_vector.h"

namespace engcalc {

// Checks each group "(" content ")" of `text` with CheckSyntax, inner groups first and in the
// order of their ")", each with its own inner groups already replaced by "#". After a pass,
// `working` holds the text with every outermost group replaced by "#". On a fault returns it,
// placed in `text` (a fault at a "#" at the "(" of its group), and `working` is unspecified.
// Brackets must balance.
Check<> checkBracketGroups(std::string_view text, SmallText& working);

// The position in `text` of the byte at `position` (from 1) of the reduced text a pass of
// checkBracketGroups leaves; a "#" is placed at the "(" of its group.
std::size_t positionBeforeReduction(std::string_view text, std::size_t position);

} // namespace engcalc
