#include "flexural_buckling.h"
#include "units.h"

#include <string_view>

namespace engcalc {
namespace {

// The formulas of one axis as the sheet writes them.
struct AxisTemplates {
    std::string_view length, slenderness, listed, normalized, shortPhi, sum, phi;
};
constexpr AxisTemplates K_axis_x{
    "l0x = μx·L",
    "λx = l0x/ix",
    "x 轴：{s} 类{s}",
    "λn,x = (λx/π)·√(fy/E)",
    "φx = 1 - α1·λn,x^2",
    "Kx = α2 + α3·λn,x + λn,x^2",
    "φx = [Kx - √(Kx^2 - 4λn,x^2)]/(2λn,x^2)",
};
constexpr AxisTemplates K_axis_y{
    "l0y = μy·L",
    "λy = l0y/iy",
    "y 轴：{s} 类{s}",
    "λn,y = (λy/π)·√(fy/E)",
    "φy = 1 - α1·λn,y^2",
    "Ky = α2 + α3·λn,y + λn,y^2",
    "φy = [Ky - √(Ky^2 - 4λn,y^2)]/(2λn,y^2)",
};

const AxisTemplates& templatesOf(MemberAxis axis) {
    return axis == MemberAxis::X ? K_axis_x : K_axis_y;
}

// What a class of the tables stands for in the grade, where it depends on it.
std::string_view gradeNote(BucklingClass listed, SteelGrade grade) {
    const bool mild = grade == SteelGrade::Q235;
    switch (listed) {
    case BucklingClass::AStar:
        return mild ? "，Q235 钢取 b 类" : "，Q235 以外的钢号取 a 类";
    case BucklingClass::BStar:
        return mild ? "，Q235 钢取 c 类" : "，Q235 以外的钢号取 b 类";
    default:
        return "";
    }
}

} // namespace

AxisBuckling bucklingAt(double lambda, BucklingClass listed, SteelGrade grade) {
    AxisBuckling b;
    b.lambda = lambda;
    b.listed = listed;
    b.curve = curveOf(listed, grade);
    b.lambdaN = normalizedSlenderness(lambda, steelYield(grade));
    b.phi = axialStabilityFactor(b.curve, b.lambdaN);
    return b;
}

AxisBuckling axisBuckling(double mu, double length, double radius, BucklingClass listed,
                          SteelGrade grade) {
    const double l0 = mu * length;
    AxisBuckling b = bucklingAt(l0 * K_mm_per_m / radius, listed, grade);
    b.mu = mu;
    b.effectiveLength = l0;
    b.radius = radius;
    return b;
}

void appendSlendernessSteps(MemberAxis axis, const AxisBuckling& b, double length,
                            std::vector<Step>& steps) {
    const AxisTemplates& t = templatesOf(axis);
    Step l0{.formula = t.length, .numbers = "{} × {}", .result = b.effectiveLength, .unit = "m"};
    l0.values = {b.mu, length};
    Step lambda{.formula = t.slenderness, .numbers = "{} × 10^3/{}", .result = b.lambda};
    lambda.values = {b.effectiveLength, b.radius};
    steps.insert(steps.end(), {l0, lambda});
}

void appendStabilitySteps(MemberAxis axis, const AxisBuckling& b, SteelGrade grade,
                          std::vector<Step>& steps) {
    const AxisTemplates& t = templatesOf(axis);
    Step listed{.formula = t.listed};
    listed.texts = {bucklingClassName(b.listed), gradeNote(b.listed, grade)};
    Step normalized{.formula = t.normalized, .numbers = "({}/π) × √({}/{})", .result = b.lambdaN};
    normalized.values = {b.lambda, steelYield(grade), K_steel_modulus};
    steps.insert(steps.end(), {listed, normalized});
    const CurveFactors k = curveFactors(b.curve, b.lambdaN);
    if (b.lambdaN <= K_short_member_limit) {
        Step phi{.formula = t.shortPhi,
                 .numbers = "1 - {} × {}^2",
                 .result = b.phi,
                 .note = "（λn ≤ 0.215，式D.0.5-1，{s} 类）"};
        phi.values = {k.alpha1, b.lambdaN};
        phi.texts = {bucklingCurveName(b.curve)};
        steps.push_back(phi);
        return;
    }
    const double sum = k.alpha2 + k.alpha3 * b.lambdaN + b.lambdaN * b.lambdaN;
    Step sumStep{.formula = t.sum,
                 .numbers = "{} + {} × {} + {}^2",
                 .result = sum,
                 .note = "（表D.0.5，{s} 类）"};
    sumStep.values = {k.alpha2, k.alpha3, b.lambdaN, b.lambdaN};
    sumStep.texts = {bucklingCurveName(b.curve)};
    Step phi{.formula = t.phi,
             .numbers = "[{} - √({}^2 - 4 × {}^2)]/(2 × {}^2)",
             .result = b.phi,
             .note = "（式D.0.5-2）"};
    phi.values = {sum, sum, b.lambdaN, b.lambdaN};
    steps.insert(steps.end(), {sumStep, phi});
}

} // namespace engcalc
