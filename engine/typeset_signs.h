#pragma once
// The signs of typeset text in an expression that comes from outside (a paste into an edit, a
// command line): what the expression writes for them.

#include <string>
#include <string_view>

namespace engcalc {

// The UTF-8 text with the typographic minus, times and division signs (−, ×, ÷) as "-", "*"
// and "/", the way a word processor's or a web page's formula reads. Code page 936 has no
// minus sign, so without this an expression copied from typeset text could not be taken.
std::string withAsciiSigns(std::string_view utf8);

} // namespace engcalc
