#include "half_section_moment.h"

#include <cmath>

#include "ibeam_section.h"
#include "math_constants.h"
#include "rolled_steel_properties.h"

namespace engcalc {

std::optional<FlangedOutline> flangedOutline(SectionFamily family, const SectionRowValues& row) {
    const auto mm = [&](Dimension d) { return dimensionOf(family, row, d).value_or(0); };
    using enum Dimension;
    FlangedOutline o;
    switch (family) {
    case SectionFamily::IBeam:
        o = {mm(h), mm(b), mm(d), mm(t), mm(r), 0, K_ibeam_slope, (mm(b) - mm(d)) / 2, 2};
        // the toe radius as the catalog's area takes it
        o.r1 = IBeamSection(o.h, o.B, o.tw, o.t, o.r, o.s).toeRadius();
        return o;
    case SectionFamily::Channel:
        // the catalog lists no radius: the root radius equals t, the toe radius is half of it
        return FlangedOutline{mm(h),     mm(b),           mm(d),         mm(t), mm(t),
                              mm(t) / 2, K_channel_slope, mm(b) - mm(d), 1};
    case SectionFamily::HBeam:
        return FlangedOutline{mm(H), mm(B), mm(t1), mm(t2), mm(r), 0, 0, (mm(B) - mm(t1)) / 2, 2};
    case SectionFamily::UnequalAngle:
    case SectionFamily::EqualAngle:
    case SectionFamily::Custom:
        break;
    }
    return std::nullopt;
}

FilletFigures filletFigures(const FlangedOutline& o) {
    FilletFigures f;
    f.rise = o.w * o.s;
    f.tt = o.t - f.rise / 2;
    f.phi = K_pi / 4 - std::atan(o.s) / 2;
    f.tanPhi = std::tan(f.phi);
    f.kA = f.tanPhi - f.phi;
    f.kc = 1 - (f.tanPhi - std::sin(f.phi) * std::cos(f.phi)) / (3 * f.kA);
    return f;
}

double flangeOutstand(const FlangedOutline& o) {
    return o.w - o.r;
}

double webFlat(const FlangedOutline& o) {
    return o.h - 2 * (o.t + o.w * o.s / 2 + o.r * filletFigures(o).tanPhi);
}

std::optional<double> halfSectionMoment(SectionFamily family, const SectionRowValues& row) {
    const auto outline = flangedOutline(family, row);
    if (!outline) {
        return std::nullopt;
    }
    const FlangedOutline& o = *outline;
    const auto [rise, tt, phi, tanPhi, kA, kc] = filletFigures(o);
    const double half = o.h / 2;
    const double n = o.n;
    return o.B * tt * (half - tt / 2) + n * (o.w * rise / 2) * (half - tt - rise / 3) +
           o.tw * (half - tt) * (half - tt) / 2 +
           n * kA * o.r * o.r * (half - o.t - rise / 2 - tanPhi * kc * o.r) -
           n * kA * o.r1 * o.r1 * (half - o.t + rise / 2 + tanPhi * kc * o.r1);
}

std::vector<PropertyValue> halfSectionProperties(SectionFamily family, const SectionRowValues& row,
                                                 const std::vector<PropertyValue>& listed) {
    const std::optional<double> S = halfSectionMoment(family, row);
    if (!S) {
        return {};
    }
    const PropertyValue* Ix = findProperty(listed, Property::Ix);
    return {{Property::Sx, *S}, {Property::IxSx, Ix ? Ix->value / *S : 0}};
}

} // namespace engcalc
