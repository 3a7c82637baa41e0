#pragma once
// One size of a rolled family as every design check takes it: its names, its outline and its
// catalog figures, made once from the catalog row.

#include <cstddef>
#include <optional>
#include <vector>

#include "catalogs.h"
#include "h_series.h"
#include "half_section_moment.h"
#include "text.h"

namespace engcalc {

// The legs of an angle, mm: B the long leg (either leg of an equal angle), b the short one, both
// t thick, with the inner radius r.
struct AngleLegs {
    double B = 0, b = 0, t = 0, r = 0;
};

struct RolledSize {
    SectionFamily family = SectionFamily::IBeam;
    std::size_t row = 0; // index into catalogRows(family)
    Text name;           // as the size list shows it: "I320b_320×132×11.5" (code page 936)
    Text shortName;      // as engineers write it: "I32b", "[25a", "HN400×200×8×13", "L100×10"
    std::optional<HSeries> series; // H-beams only
    FlangedOutline outline;        // the drawn outline (I-beams, channels, H-beams)
    AngleLegs legs;                // angles only

    // The catalog's figures of the gross section.
    double area = 0;   // A, mm²
    double weight = 0; // 理论重量, kg/m
    double Ix = 0;     // mm⁴
    double Iy = 0;     // mm⁴
    double Wx = 0;     // mm³
    double Wy = 0;     // mm³
    double ix = 0;     // mm
    double iy = 0;     // mm
    double Sx = 0;     // first moment of the half section above the x axis, mm³ (not angles)
    // The radii about the principal axes, mm: iu and iv of an angle, iy and ix of the others.
    double iMin = 0;
    double iMax = 0;
};

// True for the families a beam is sized from: channels, I-beams and H-beams.
bool isFlangedFamily(SectionFamily family);

// One size of a flanged family; nothing for another family or a row past the catalog's end.
std::optional<RolledSize> flangedSize(SectionFamily family, std::size_t row);

// Every size of a flanged family in catalog order; empty for another family.
std::vector<RolledSize> flangedSizes(SectionFamily family);

// True for the two angle families.
bool isAngleFamily(SectionFamily family);

// One size of any rolled family; nothing for the custom type or a row past the catalog's end.
std::optional<RolledSize> rolledSize(SectionFamily family, std::size_t row);

} // namespace engcalc
