#include "section_classes.h"

#include <cstddef>

namespace engcalc {
namespace {

// GB 50017-2017 6.1.2
constexpr double K_gamma_x_plastic = 1.05;
constexpr double K_gamma_x_elastic = 1.0;

} // namespace

SectionClass classOf(double ratio, double epsK, const ClassBounds& bounds) {
    for (std::size_t i = 0; i + 1 < bounds.factors.size(); ++i) {
        if (ratio <= bounds.factors[i] * epsK) {
            return static_cast<SectionClass>(i);
        }
    }
    return SectionClass::S5;
}

double classBound(SectionClass sectionClass, double epsK, const ClassBounds& bounds) {
    const double factor = bounds.factors[static_cast<std::size_t>(sectionClass)];
    return sectionClass == SectionClass::S5 ? factor : factor * epsK;
}

double plasticFactorX(SectionClass sectionClass) {
    return sectionClass <= SectionClass::S3 ? K_gamma_x_plastic : K_gamma_x_elastic;
}

std::string_view sectionClassName(SectionClass sectionClass) {
    static constexpr std::string_view names[] = {"S1", "S2", "S3", "S4", "S5"};
    return names[static_cast<std::size_t>(sectionClass)];
}

} // namespace engcalc
