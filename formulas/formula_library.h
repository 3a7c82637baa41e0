#pragma once
// The formula templates, by discipline: the items of the discipline list and the rows that each
// discipline puts into the formula list. Empty rows separate groups of formulas.

#include <vector>

#include "text.h"

namespace engcalc {

// "数学", "结构力学", "材料力学", "机械液压".
const std::vector<Text>& FormulaDisciplines();

// The rows of discipline `index` in list order, or nullptr for an index without a discipline.
const std::vector<Text>* FormulaRows(int index);

} // namespace engcalc
