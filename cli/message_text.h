#pragma once
// Texts of the user's that a message repeats: a line can be far longer than a window could hold,
// and may hold control characters that would garble a terminal or a tab-separated line.

#include <cstddef>
#include <string>
#include <string_view>

#include "edit_limit.h"

namespace engcalc::cli {

// The most characters an edit of the windows holds.
inline constexpr auto K_edit_characters = static_cast<std::size_t>(K_edit_max_length);

// The characters of a UTF-8 text (a byte that does not continue a sequence starts one).
std::size_t characterCount(std::string_view utf8);

// The text as a message shows it: each control character and each byte that is not UTF-8 as
// "\xNN", and the part between the first "“" and the last "”" cut to what an edit holds,
// with "…" where it was cut.
std::string shownInMessage(std::string_view utf8);

// The text between "「" and "」", shown and cut as above, for a message of the command line's
// own.
std::string quotedText(std::string_view utf8);

} // namespace engcalc::cli
