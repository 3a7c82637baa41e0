#include "stability.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "materials.h"
#include "math_constants.h"

namespace engcalc {
namespace {

// 表 C.0.1, items 1 to 4: βb = a + k·ξ for ξ ≤ 2.0, else the value beyond.
struct LineInXi {
    double a, k, beyond;
    double at(double xi) const { return xi <= K_xi_limit ? a + k * xi : beyond; }
};

constexpr LineInXi K_uniform_top{0.69, 0.13, 0.95};
constexpr LineInXi K_uniform_bottom{1.73, -0.20, 1.33};
constexpr LineInXi K_point_top{0.73, 0.18, 1.09};
constexpr LineInXi K_point_bottom{2.23, -0.28, 1.67};

// 表 C.0.1, items 5 to 9
constexpr double K_one_brace_uniform_top = 1.15;
constexpr double K_one_brace_uniform_bottom = 1.40;
constexpr double K_one_brace_point = 1.75;
constexpr double K_braces_top = 1.20;
constexpr double K_braces_bottom = 1.40;
// 表 C.0.1 注 4: a point load on a brace point
constexpr double K_braces_point_on_brace = 1.20;

// (C.0.1-1)
constexpr double K_phi_b_scale = 4320;
constexpr double K_flange_depth_factor = 4.4;

// (C.0.1-7)
constexpr double K_inelastic_a = 1.07;
constexpr double K_inelastic_b = 0.282;

// (C.0.3)
constexpr double K_channel_factor = 570;

// (C.0.5-1)
constexpr double K_uniform_bending_a = 1.07;
constexpr double K_uniform_bending_b = 44000;

// 表D.0.5: α1; α2, α3 up to λn = 1.05 and, for c and d, beyond it.
struct CurveRow {
    double alpha1;
    double alpha2, alpha3;
    double alpha2Beyond, alpha3Beyond;
};
constexpr std::array<CurveRow, 4> K_curve_rows{{
    {0.41, 0.986, 0.152, 0.986, 0.152},
    {0.65, 0.965, 0.300, 0.965, 0.300},
    {0.73, 0.906, 0.595, 1.216, 0.302},
    {1.35, 0.868, 0.915, 1.375, 0.432},
}};

// 表 C.0.2: the nine values at l1 = 2, 3, …, 10 m of each row's three groups of I-beam
// numbers. Row 1 groups 10–20, 22–32, 36–63; rows 2 to 5 group 10–20, 22–40, 45–63.
using TableLine = std::array<double, 9>;
struct TableRow {
    double secondGroupUpTo; // the largest number of the second group
    std::array<TableLine, 3> groups;
};
constexpr std::array<TableRow, 5> K_ibeam_table{{
    {32,
     {{{2.00, 1.30, 0.99, 0.80, 0.68, 0.58, 0.53, 0.48, 0.43},
       {2.40, 1.48, 1.09, 0.86, 0.72, 0.62, 0.54, 0.49, 0.45},
       {2.80, 1.60, 1.07, 0.83, 0.68, 0.56, 0.50, 0.45, 0.40}}}},
    {40,
     {{{3.10, 1.95, 1.34, 1.01, 0.82, 0.69, 0.63, 0.57, 0.52},
       {5.50, 2.80, 1.84, 1.37, 1.07, 0.86, 0.73, 0.64, 0.56},
       {7.30, 3.60, 2.30, 1.62, 1.20, 0.96, 0.80, 0.69, 0.60}}}},
    {40,
     {{{1.70, 1.12, 0.84, 0.68, 0.57, 0.50, 0.45, 0.41, 0.37},
       {2.10, 1.30, 0.93, 0.73, 0.60, 0.51, 0.45, 0.40, 0.36},
       {2.60, 1.45, 0.97, 0.73, 0.59, 0.50, 0.44, 0.38, 0.35}}}},
    {40,
     {{{2.50, 1.55, 1.08, 0.83, 0.68, 0.56, 0.52, 0.47, 0.42},
       {4.00, 2.20, 1.45, 1.10, 0.85, 0.70, 0.60, 0.52, 0.46},
       {5.60, 2.80, 1.80, 1.25, 0.95, 0.78, 0.65, 0.55, 0.49}}}},
    {40,
     {{{2.20, 1.39, 1.01, 0.79, 0.66, 0.57, 0.52, 0.47, 0.42},
       {3.00, 1.80, 1.24, 0.96, 0.76, 0.65, 0.56, 0.49, 0.43},
       {4.00, 2.20, 1.38, 1.01, 0.80, 0.66, 0.56, 0.49, 0.43}}}},
}};
constexpr double K_first_group_up_to = 20;

// 表 C.0.2's rows: 1 and 2 a point load on the top or the bottom flange, 3 and 4 a uniform
// load there, all of a beam braced at its supports only; 5 a beam braced between them.
int tableRowOf(const LateralBracing& bracing) {
    if (bracing.braces > 0) {
        return 5;
    }
    const bool top = bracing.height == LoadHeight::TopFlange;
    if (bracing.load == LoadKind::Point) {
        return top ? 1 : 2;
    }
    return top ? 3 : 4;
}

} // namespace

double equivalentMomentFactor(const LateralBracing& bracing, double xi) {
    const bool top = bracing.height == LoadHeight::TopFlange;
    const bool point = bracing.load == LoadKind::Point;
    if (bracing.braces == 0) {
        if (point) {
            return (top ? K_point_top : K_point_bottom).at(xi);
        }
        return (top ? K_uniform_top : K_uniform_bottom).at(xi);
    }
    if (bracing.braces == 1) {
        if (point) {
            return K_one_brace_point;
        }
        return top ? K_one_brace_uniform_top : K_one_brace_uniform_bottom;
    }
    // an odd number of equally spaced braces puts one at mid-span, under the point load
    if (point && bracing.braces % 2 == 1) {
        return K_braces_point_on_brace;
    }
    return top ? K_braces_top : K_braces_bottom;
}

double hBeamStabilityFactor(double betaB, double lambdaY, double area, double h, double Wx,
                            double t1, double etaB, double epsK) {
    const double flange = lambdaY * t1 / (K_flange_depth_factor * h);
    return betaB * (K_phi_b_scale / (lambdaY * lambdaY)) * (area * h / Wx) *
           (std::sqrt(1 + flange * flange) + etaB) * epsK * epsK;
}

std::optional<IBeamTableReading> iBeamStabilityFactor(double number, const LateralBracing& bracing,
                                                      double l1, double epsK) {
    if (!(l1 <= K_ibeam_table_longest)) {
        return std::nullopt;
    }
    IBeamTableReading reading;
    reading.row = tableRowOf(bracing);
    const TableRow& row = K_ibeam_table[static_cast<std::size_t>(reading.row - 1)];
    reading.group = number <= K_first_group_up_to ? 1 : number <= row.secondGroupUpTo ? 2 : 3;
    const TableLine& line = row.groups[static_cast<std::size_t>(reading.group - 1)];
    const double at = std::max(l1, K_ibeam_table_shortest);
    const auto low = std::min(static_cast<std::size_t>(std::floor(at - K_ibeam_table_shortest)),
                              line.size() - 2);
    reading.l1Low = K_ibeam_table_shortest + static_cast<double>(low);
    reading.l1High = reading.l1Low + 1;
    reading.valueLow = line[low];
    reading.valueHigh = line[low + 1];
    reading.value =
        reading.valueLow + (reading.valueHigh - reading.valueLow) * (at - reading.l1Low);
    reading.phiB = reading.value * epsK * epsK;
    return reading;
}

double channelStabilityFactor(double b, double t, double l1, double h, double epsK) {
    return K_channel_factor * b * t / (l1 * h) * epsK * epsK;
}

double uniformBendingFormula(double lambdaY, double epsK) {
    return K_uniform_bending_a - lambdaY * lambdaY / (K_uniform_bending_b * epsK * epsK);
}

double uniformBendingStabilityFactor(double lambdaY, double epsK) {
    return std::min(1.0, uniformBendingFormula(lambdaY, epsK));
}

CurveFactors curveFactors(BucklingCurve curve, double lambdaN) {
    const CurveRow& row = K_curve_rows[static_cast<std::size_t>(curve)];
    if (lambdaN <= K_curve_factor_change) {
        return {row.alpha1, row.alpha2, row.alpha3};
    }
    return {row.alpha1, row.alpha2Beyond, row.alpha3Beyond};
}

double normalizedSlenderness(double lambda, double fy) {
    return lambda / K_pi * std::sqrt(fy / K_steel_modulus);
}

double axialStabilityFactor(BucklingCurve curve, double lambdaN) {
    const CurveFactors k = curveFactors(curve, lambdaN);
    const double n2 = lambdaN * lambdaN;
    if (lambdaN <= K_short_member_limit) {
        return 1 - k.alpha1 * n2;
    }
    const double sum = k.alpha2 + k.alpha3 * lambdaN + n2;
    return (sum - std::sqrt(sum * sum - 4 * n2)) / (2 * n2);
}

double inelasticStabilityFactor(double phiB) {
    if (phiB <= K_elastic_phi_b_limit) {
        return phiB;
    }
    return std::min(1.0, inelasticFormula(phiB));
}

double inelasticFormula(double phiB) {
    return K_inelastic_a - K_inelastic_b / phiB;
}

} // namespace engcalc
