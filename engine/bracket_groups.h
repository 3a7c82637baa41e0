#pragma once
// The check of every bracket group of a normalized expression whose brackets balance.

#include <optional>

#include "small_vector.h"
#include "text.h"

namespace engcalc {

// Checks each group "(" content ")" with CheckSyntax, inner groups first and in the order of
// their ")", each with its own inner groups already replaced by "#". After a pass (nothing
// returned), `working` holds the text with every outermost group replaced by "#". On a fault
// returns its error text, and `working` is unspecified. Brackets must balance.
std::optional<Text> checkBracketGroups(SmallText& working);

} // namespace engcalc
