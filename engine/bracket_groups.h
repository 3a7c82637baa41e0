#pragma once
// The check of every bracket group of a normalized expression whose brackets balance.

#include "small_vector.h"
#include "text.h"

namespace engcalc {

// Checks each group "(" content ")" with CheckSyntax, inner groups first and in the order of
// their ")", each with its own inner groups already replaced by "#". After a pass, `working`
// holds the text with every outermost group replaced by "#". On a fault returns false with the
// error text in `Str_ans`, and `working` is unspecified. Brackets must balance.
bool checkBracketGroups(Text& working, Text& Str_ans);
bool checkBracketGroups(SmallText& working, Text& Str_ans);

} // namespace engcalc
