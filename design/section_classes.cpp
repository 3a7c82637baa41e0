#include "section_classes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engcalc {
namespace {

// GB 50017-2017 6.1.2
constexpr double K_gamma_x_plastic = 1.05;
constexpr double K_gamma_x_elastic = 1.0;

// 表3.5.1, 压弯构件, 腹板: a + k·α0^n for S1, S2 and S4.
struct WebBound {
    double a, k, n;
    double at(double alpha0) const { return a + k * std::pow(alpha0, n); }
};
constexpr WebBound K_web_s1{33, 13, 1.3};
constexpr WebBound K_web_s2{38, 13, 1.39};
constexpr WebBound K_web_s4{45, 25, 1.66};
// S3: a + k·α0 + 0.5λx, one line up to α0 = 1.6 and another beyond.
struct WebLine {
    double a, k;
};
constexpr WebLine K_web_s3_low{25, 16};
constexpr WebLine K_web_s3_high{-26.2, 48};
constexpr double K_web_s3_slenderness = 0.5;

} // namespace

SectionClass classOf(double ratio, double epsK, const ClassBounds& bounds) {
    for (std::size_t i = 0; i + 1 < bounds.factors.size(); ++i) {
        if (ratio <= bounds.factors[i] * epsK) {
            return static_cast<SectionClass>(i);
        }
    }
    return SectionClass::S5;
}

double stressGradient(double sigmaMax, double sigmaMin) {
    if (sigmaMax <= 0) {
        return K_stress_gradient_limit;
    }
    return std::min(K_stress_gradient_limit, (sigmaMax - sigmaMin) / sigmaMax);
}

std::array<double, 4> compressionWebBounds(double alpha0, double lambdaX, double epsK) {
    const WebLine& s3 = alpha0 <= K_web_gradient_change ? K_web_s3_low : K_web_s3_high;
    return {K_web_s1.at(alpha0) * epsK, K_web_s2.at(alpha0) * epsK,
            (s3.a + s3.k * alpha0 + K_web_s3_slenderness * lambdaX) * epsK,
            K_web_s4.at(alpha0) * epsK};
}

SectionClass webClassOf(double ratio, const std::array<double, 4>& bounds) {
    if (ratio > bounds[3]) {
        return SectionClass::S5;
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (ratio <= bounds[i]) {
            return static_cast<SectionClass>(i);
        }
    }
    return SectionClass::S4;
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
