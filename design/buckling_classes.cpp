#include "buckling_classes.h"

#include <cstddef>

namespace engcalc {
namespace {

bool thickFlanged(const RolledSize& size) {
    return (size.family == SectionFamily::HBeam || size.family == SectionFamily::IBeam) &&
           size.outline.t >= K_thick_flange;
}

} // namespace

BucklingCurve curveOf(BucklingClass listed, SteelGrade grade) {
    const bool mild = grade == SteelGrade::Q235;
    switch (listed) {
    case BucklingClass::A:
        return BucklingCurve::A;
    case BucklingClass::AStar:
        return mild ? BucklingCurve::B : BucklingCurve::A;
    case BucklingClass::B:
        return BucklingCurve::B;
    case BucklingClass::BStar:
        return mild ? BucklingCurve::C : BucklingCurve::B;
    case BucklingClass::C:
        return BucklingCurve::C;
    case BucklingClass::D:
        break;
    }
    return BucklingCurve::D;
}

AxisClasses bucklingClasses(const RolledSize& size) {
    using enum BucklingClass;
    if (thickFlanged(size)) {
        return {B, C};
    }
    switch (size.family) {
    case SectionFamily::HBeam:
        if (size.series == HSeries::HW) {
            return {AStar, BStar};
        }
        return {A, B};
    case SectionFamily::IBeam:
        return {A, B};
    case SectionFamily::UnequalAngle:
    case SectionFamily::EqualAngle:
        return {AStar, AStar};
    case SectionFamily::Channel:
    case SectionFamily::Custom:
        break;
    }
    return {B, B};
}

std::string_view bucklingClassRow(const RolledSize& size) {
    if (thickFlanged(size)) {
        return "表7.2.1-2，轧制工字形或H形截面，翼缘厚 t ≥ 40 mm";
    }
    switch (size.family) {
    case SectionFamily::HBeam:
        if (size.series == HSeries::HW) {
            return "表7.2.1-1，轧制H型钢，b/h > 0.8";
        }
        return "表7.2.1-1，轧制H型钢，b/h ≤ 0.8";
    case SectionFamily::IBeam:
        return "表7.2.1-1，轧制工字钢，b/h ≤ 0.8";
    case SectionFamily::EqualAngle:
        return "表7.2.1-1，轧制等边角钢";
    case SectionFamily::UnequalAngle:
        return "表7.2.1-1，轧制角钢（按等边角钢取）";
    case SectionFamily::Channel:
    case SectionFamily::Custom:
        break;
    }
    return "表7.2.1-1，轧制槽钢";
}

std::string_view bucklingClassName(BucklingClass listed) {
    static constexpr std::string_view names[] = {"a", "a*", "b", "b*", "c", "d"};
    return names[static_cast<std::size_t>(listed)];
}

std::string_view bucklingCurveName(BucklingCurve curve) {
    static constexpr std::string_view names[] = {"a", "b", "c", "d"};
    return names[static_cast<std::size_t>(curve)];
}

} // namespace engcalc
