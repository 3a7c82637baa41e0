#include "half_section_moment.h"

namespace engcalc {

std::optional<HalfSectionGeometry> halfSectionGeometry(SectionFamily, const SectionRowValues&) {
    return std::nullopt;
}

std::optional<double> halfSectionMoment(SectionFamily family, const SectionRowValues& row) {
    const auto geometry = halfSectionGeometry(family, row);
    if (!geometry) {
        return std::nullopt;
    }
    return geometry->firstMoment;
}

} // namespace engcalc
