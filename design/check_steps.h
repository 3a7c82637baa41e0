#pragma once
// Steps that many checks end with: a design strength by its band of table 4.4.1, and a ratio
// with its verdict.

#include <string_view>
#include <vector>

#include "design_check.h"
#include "materials.h"

namespace engcalc {

// "f = 215 N/mm^2（表4.4.1，Q235，厚度 12 mm）"
Step strengthStep(std::string_view name, double value, SteelGrade grade, double thickness);

// "σ/f = 213.71/215 = 0.9940 ≤ 1，满足"
Step ratioStep(std::string_view formula, double demand, double capacity, double ratio);

// " ≤ 1，满足" or " > 1，不满足" after a ratio.
std::string_view verdictNote(double ratio);

// The checks with their figures, ratios and verdicts but without their steps, their memory
// given back: a family's table needs no sheet of each size.
void dropSteps(std::vector<DesignCheck>& checks);

} // namespace engcalc
