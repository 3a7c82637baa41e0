#pragma once
// The first moment about the neutral axis of the half of an I-beam, channel or H-beam above
// it, of the section drawn as its catalog area is drawn: tapered (I-beams, channels) or flat
// (H-beams) inner flange faces, root fillets and toe roundings.

#include <optional>

#include "catalogs.h"

namespace engcalc {

// S in mm³ for one catalog row of an I-beam, channel or H-beam; nothing for other families.
std::optional<double> halfSectionMoment(SectionFamily family, const SectionRowValues& row);

// The area (mm²) and second moment about the x axis (mm⁴) of the same drawn geometry, computed
// strip by strip as S is, so that the drawing can be held against the catalog's figures.
struct HalfSectionGeometry {
    double area = 0;        // the whole section
    double momentX = 0;     // the whole section, about the neutral axis
    double firstMoment = 0; // S, the half above the neutral axis
};
std::optional<HalfSectionGeometry> halfSectionGeometry(SectionFamily family,
                                                       const SectionRowValues& row);

} // namespace engcalc
