#pragma once
// The dimension catalogs of the five families of hot-rolled steel sections, in millimetres.

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "text.h"

namespace engcalc {

// One catalog row: the family's columns c1..c6 at index 0..5, unused columns 0.
using SectionRowValues = std::array<double, 6>;

// The families of the section type list, by item index; the custom type has no catalog.
enum class SectionFamily {
    Custom = 0,
    UnequalAngle = 1, // B, b, d, r
    EqualAngle = 2,   // b, b, d, r
    Channel = 3,      // h, b, d, t, variant code
    IBeam = 4,        // h, b, d, t, r, variant code
    HBeam = 5,        // H, B, t1, t2, r
};

inline constexpr int K_family_count = 6;

// The five families with a catalog, in the order of the list.
inline constexpr std::array<SectionFamily, 5> K_rolled_families{
    SectionFamily::UnequalAngle, SectionFamily::EqualAngle, SectionFamily::Channel,
    SectionFamily::IBeam,        SectionFamily::HBeam,
};

// The family of a section-type item index, or nothing outside 0 to 5.
std::optional<SectionFamily> sectionFamilyAt(int index);

// The rows of a rolled family in their listed order; empty for the custom type.
std::span<const SectionRowValues> catalogRows(SectionFamily family);

// How many columns a rolled family fills; 0 for the custom type.
int catalogColumns(SectionFamily family);

// The dimensions as the catalogs name them, in millimetres.
enum class Dimension { H, B, h, b, d, t, t1, t2, r };

// "H", "B", "h", "b", "d", "t", "t1", "t2", "r".
std::string_view dimensionName(Dimension dimension);

// The dimensions a rolled family's catalog lists, in its order; an equal-leg angle lists its
// leg once. Empty for the custom type.
std::span<const Dimension> catalogDimensions(SectionFamily family);

// A named dimension of one catalog row, or nothing where the family's catalog has no such
// dimension. The long leg B of an equal-leg angle is its leg b.
std::optional<double> dimensionOf(SectionFamily family, const SectionRowValues& row,
                                  Dimension dimension);

// The variant code of a channel or I-beam row (0, 1, 2 for the letters a, b, c; −1 for none);
// nothing for the other families.
std::optional<double> variantCodeOf(SectionFamily family, const SectionRowValues& row);

// The item text of the section type list ("自定义截面", "热轧不等边角钢", …).
Text familyItemText(SectionFamily family);

// The standard and edition whose dimensions a rolled family's catalog holds ("GB/T 706-2016"):
// the H-beams keep the root radii of GB/T 11263-1998, larger than later editions give. Empty
// for the custom type.
Text catalogStandard(SectionFamily family);

} // namespace engcalc
