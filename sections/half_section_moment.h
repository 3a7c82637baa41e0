#pragma once
// The first moment about the neutral axis of the half of an I-beam, channel or H-beam above
// it, of the section drawn as its catalog area is drawn: tapered (I-beams, channels) or flat
// (H-beams) inner flange faces, root fillets and toe roundings.

#include <optional>

#include <vector>

#include "catalogs.h"
#include "section_property.h"

namespace engcalc {

// The drawn geometry of one flange side of a rolled beam, in mm: n outstands of width w
// beside a web of thickness tw, inner flange face at slope s passing t below the outer face at
// mid-outstand, root fillets r and toe roundings r1.
struct FlangedOutline {
    double h = 0, B = 0, tw = 0, t = 0, r = 0, r1 = 0, s = 0, w = 0;
    int n = 0;
};

// The figures of an outline that its area, its first moment and its flat web are drawn with:
// the rise of the inner flange face over an outstand, the flange's thickness at its toe, the
// angle φ between a fillet's tangent points and the fillet's area and centroid factors.
struct FilletFigures {
    double rise = 0, tt = 0, phi = 0, tanPhi = 0, kA = 0, kc = 0;
};
FilletFigures filletFigures(const FlangedOutline& o);

// The flange outstand from the end of the root fillet, b = w − r, mm.
double flangeOutstand(const FlangedOutline& o);
// The flat of the web between the fillets' tangent points, which lie r·tanφ beyond the inner
// flange face at the web, rise/2 deeper than the mean thickness t: h0 = h − 2(t + rise/2 +
// r·tanφ), mm.
double webFlat(const FlangedOutline& o);

// The outline of an I-beam, channel or H-beam row; nothing for other families.
std::optional<FlangedOutline> flangedOutline(SectionFamily family, const SectionRowValues& row);

// S in mm³ for one catalog row of an I-beam, channel or H-beam; nothing for other families.
std::optional<double> halfSectionMoment(SectionFamily family, const SectionRowValues& row);

// What the section table lists after the dialog's properties `listed` of the row: Sx and Ix/Sx
// (with the listed Ix) for I-beams, channels and H-beams; nothing for the other families.
std::vector<PropertyValue> halfSectionProperties(SectionFamily family, const SectionRowValues& row,
                                                 const std::vector<PropertyValue>& listed);

} // namespace engcalc
