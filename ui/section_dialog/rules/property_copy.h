#pragma once
// The property list as text for the clipboard: each line as its label and value in two
// tab-separated columns, ready to paste into a spreadsheet or a report.

#include <optional>
#include <vector>

#include "text.h"

namespace engcalc {

// "  截面积_(mm^2)：1.1619967E+02" as "截面积_(mm^2)<TAB>1.1619967E+02": the label without its
// blanks and its final "：". A line without a colon (a message) is copied as it stands; the
// empty separator line gives nothing.
std::optional<Text> propertyCopyLine(const Text& line);

// Every line that gives something, one row each, rows ended by LF; nothing when no line does.
std::optional<Text> propertyCopyTable(const std::vector<Text>& lines);

} // namespace engcalc
