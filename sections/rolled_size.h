#pragma once
// One size of a rolled beam family as every design check takes it: its names, its outline and
// its catalog figures, made once from the catalog row.

#include <cstddef>
#include <optional>
#include <vector>

#include "catalogs.h"
#include "h_series.h"
#include "half_section_moment.h"
#include "text.h"

namespace engcalc {

struct RolledSize {
    SectionFamily family = SectionFamily::IBeam;
    std::size_t row = 0; // index into catalogRows(family)
    Text name;           // as the size list shows it: "I320b_320×132×11.5" (code page 936)
    Text shortName;      // as engineers write it: "I32b", "[25a", "HN400×200×8×13"
    std::optional<HSeries> series; // H-beams only
    FlangedOutline outline;        // the drawn outline (I-beams, channels, H-beams)

    // The catalog's figures of the gross section.
    double area = 0;   // A, mm²
    double weight = 0; // 理论重量, kg/m
    double Ix = 0;     // mm⁴
    double Iy = 0;     // mm⁴
    double Wx = 0;     // mm³
    double Wy = 0;     // mm³
    double ix = 0;     // mm
    double iy = 0;     // mm
    double Sx = 0;     // first moment of the half section above the x axis, mm³
};

// True for the families a beam is sized from: channels, I-beams and H-beams.
bool isFlangedFamily(SectionFamily family);

// One size of a flanged family; nothing for another family or a row past the catalog's end.
std::optional<RolledSize> flangedSize(SectionFamily family, std::size_t row);

// Every size of a flanged family in catalog order; empty for another family.
std::vector<RolledSize> flangedSizes(SectionFamily family);

} // namespace engcalc
