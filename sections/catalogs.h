#pragma once
// The dimension catalogs of the five families of hot-rolled steel sections, in millimetres.

#include <array>
#include <span>

#include "text.h"

namespace engcalc {

// One catalog row: the family's columns c1..c6 at index 0..5, unused columns 0.
using SectionRowValues = std::array<double, 6>;

// Item indexes of the section type list; 0 is the custom type, which has no catalog.
inline constexpr int K_family_custom = 0;
inline constexpr int K_family_unequal_angle = 1; // B, b, d, r
inline constexpr int K_family_equal_angle = 2;   // b, b, d, r
inline constexpr int K_family_channel = 3;       // h, b, d, t, variant code
inline constexpr int K_family_ibeam = 4;         // h, b, d, t, r, variant code
inline constexpr int K_family_hbeam = 5;         // H, B, t1, t2, r
inline constexpr int K_family_count = 6;

// The rows of family 1..5 in their listed order; empty for any other family.
std::span<const SectionRowValues> Catalog(int family);

// How many columns family 1..5 fills; 0 for any other family.
int CatalogColumns(int family);

// The item text of the section type list for family 0..5 ("自定义截面", "热轧不等边角钢", …);
// empty for any other index.
Text FamilyItemText(int family);

} // namespace engcalc
