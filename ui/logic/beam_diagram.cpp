#include "beam_diagram.h"

#include <algorithm>
#include <cmath>

namespace engcalc {
namespace {

// kN and m against N·mm² give mm: kN·m³ = 10³ N · 10⁹ mm³.
constexpr double K_kn_m3 = 1e12;

// The diagram's largest positive and most negative value, the first where two are equal; a
// value that is zero is no extreme.
std::vector<DiagramPoint> extremesOf(const std::vector<DiagramPoint>& points) {
    std::vector<DiagramPoint> extremes;
    const auto [low, high] = std::minmax_element(
        points.cbegin(), points.cend(),
        [](const DiagramPoint& a, const DiagramPoint& b) { return a.value < b.value; });
    if (high != points.cend() && high->value > 0.0) {
        extremes.push_back(*high);
    }
    if (low != points.cend() && low->value < 0.0) {
        extremes.push_back(*low);
    }
    return extremes;
}

} // namespace

double pointLoadAt(const DiagramLoads& loads) {
    return loads.support == DiagramSupport::Cantilever ? loads.span : loads.span / 2.0;
}

double momentAt(const DiagramLoads& loads, double x) {
    const double l = loads.span;
    const double q = loads.q;
    const double p = loads.p;
    switch (loads.support) {
    case DiagramSupport::Simple:
        return q * x * (l - x) / 2.0 + p * std::min(x, l - x) / 2.0;
    case DiagramSupport::Cantilever:
        return -(q * (l - x) * (l - x) / 2.0 + p * (l - x));
    case DiagramSupport::Fixed:
        return q * (6.0 * l * x - 6.0 * x * x - l * l) / 12.0 +
               p * (4.0 * std::min(x, l - x) - l) / 8.0;
    }
    return 0.0;
}

double shearAt(const DiagramLoads& loads, double x, bool rightOfLoad) {
    const double l = loads.span;
    if (loads.support == DiagramSupport::Cantilever) {
        return loads.q * (l - x) + (x < l || !rightOfLoad ? loads.p : 0.0);
    }
    const bool right = x > l / 2.0 || (x == l / 2.0 && rightOfLoad);
    return loads.q * (l / 2.0 - x) + (right ? -loads.p / 2.0 : loads.p / 2.0);
}

double deflectionAt(const DiagramLoads& loads, double x) {
    const double l = loads.span;
    const double q = loads.qk;
    const double p = loads.pk;
    const double ei = loads.stiffness;
    if (!(ei > 0.0)) {
        return 0.0;
    }
    double kNm3 = 0.0; // E·I·v in kN·m³
    switch (loads.support) {
    case DiagramSupport::Simple: {
        const double a = std::min(x, l - x);
        kNm3 = q * x * (l * l * l - 2.0 * l * x * x + x * x * x) / 24.0 +
               p * a * (3.0 * l * l - 4.0 * a * a) / 48.0;
        break;
    }
    case DiagramSupport::Cantilever:
        kNm3 = q * x * x * (6.0 * l * l - 4.0 * l * x + x * x) / 24.0 +
               p * x * x * (3.0 * l - x) / 6.0;
        break;
    case DiagramSupport::Fixed: {
        const double a = std::min(x, l - x);
        kNm3 = q * x * x * (l - x) * (l - x) / 24.0 + p * a * a * (3.0 * l - 4.0 * a) / 48.0;
        break;
    }
    }
    return kNm3 * K_kn_m3 / ei;
}

BeamDiagrams sampleDiagrams(const DiagramLoads& loads, int intervals) {
    BeamDiagrams diagrams;
    intervals = std::max(2, intervals + intervals % 2); // even: mid-span is a sample
    const double at = pointLoadAt(loads);
    for (int i = 0; i <= intervals; ++i) {
        // Mid-span and the ends exactly, where the extremes stand.
        const double x = i == intervals / 2 ? loads.span / 2.0
                         : i == intervals   ? loads.span
                                            : loads.span * i / intervals;
        diagrams.moment.points.push_back({x, momentAt(loads, x)});
        diagrams.deflection.points.push_back({x, deflectionAt(loads, x)});
        diagrams.shear.points.push_back({x, shearAt(loads, x)});
        if (x == at) {
            diagrams.shear.points.push_back({x, shearAt(loads, x, true)});
        }
    }
    diagrams.moment.extremes = extremesOf(diagrams.moment.points);
    diagrams.shear.extremes = extremesOf(diagrams.shear.points);
    diagrams.deflection.extremes = extremesOf(diagrams.deflection.points);
    return diagrams;
}

} // namespace engcalc
