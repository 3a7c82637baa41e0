#include "beam_effects.h"

#include <algorithm>
#include <cmath>

#include "units.h"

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

EffectCoefficients effectCoefficients(BeamSupport support) {
    switch (support) {
    case BeamSupport::Simple:
        return {8, 4, 2, 2, 5, 384, 48, 1};
    case BeamSupport::Cantilever:
        // the limit of a cantilever is taken on twice its length (GB 50017-2017 表B.1.1 注)
        return {2, 1, 1, 1, 1, 8, 3, 2};
    case BeamSupport::Fixed:
        break;
    }
    return {12, 8, 2, 2, 1, 384, 192, 1};
}

PeakEffects peakEffects(const BeamLoading& loading) {
    const EffectCoefficients c = effectCoefficients(loading.support);
    const double L = loading.span;
    const double mm = L * K_mm_per_m;
    const double EI = loading.stiffness;
    const double Pk = loading.Pk * K_n_per_kn;
    PeakEffects peak;
    peak.moment = loading.q * L * L / c.mq + loading.P * L / c.mp;
    peak.shear = loading.q * L / c.vq + loading.P / c.vp;
    // kN/m is N/mm
    peak.deflection =
        c.dk * loading.qk * mm * mm * mm * mm / (c.dq * EI) + Pk * mm * mm * mm / (c.dp * EI);
    return peak;
}

double pointLoadAt(const BeamLoading& loading) {
    return loading.support == BeamSupport::Cantilever ? loading.span : loading.span / 2.0;
}

double momentAt(const BeamLoading& loading, double x) {
    const double l = loading.span;
    const double q = loading.q;
    const double p = loading.P;
    switch (loading.support) {
    case BeamSupport::Simple:
        return q * x * (l - x) / 2.0 + p * std::min(x, l - x) / 2.0;
    case BeamSupport::Cantilever:
        return -(q * (l - x) * (l - x) / 2.0 + p * (l - x));
    case BeamSupport::Fixed:
        return q * (6.0 * l * x - 6.0 * x * x - l * l) / 12.0 +
               p * (4.0 * std::min(x, l - x) - l) / 8.0;
    }
    return 0.0;
}

double shearAt(const BeamLoading& loading, double x, bool rightOfLoad) {
    const double l = loading.span;
    if (loading.support == BeamSupport::Cantilever) {
        return loading.q * (l - x) + (x < l || !rightOfLoad ? loading.P : 0.0);
    }
    const bool right = x > l / 2.0 || (x == l / 2.0 && rightOfLoad);
    return loading.q * (l / 2.0 - x) + (right ? -loading.P / 2.0 : loading.P / 2.0);
}

double deflectionAt(const BeamLoading& loading, double x) {
    const double l = loading.span;
    const double q = loading.qk;
    const double p = loading.Pk;
    const double ei = loading.stiffness;
    if (!(ei > 0.0)) {
        return 0.0;
    }
    double kNm3 = 0.0; // E·I·v in kN·m³
    switch (loading.support) {
    case BeamSupport::Simple: {
        const double a = std::min(x, l - x);
        kNm3 = q * x * (l * l * l - 2.0 * l * x * x + x * x * x) / 24.0 +
               p * a * (3.0 * l * l - 4.0 * a * a) / 48.0;
        break;
    }
    case BeamSupport::Cantilever:
        kNm3 = q * x * x * (6.0 * l * l - 4.0 * l * x + x * x) / 24.0 +
               p * x * x * (3.0 * l - x) / 6.0;
        break;
    case BeamSupport::Fixed: {
        const double a = std::min(x, l - x);
        kNm3 = q * x * x * (l - x) * (l - x) / 24.0 + p * a * a * (3.0 * l - 4.0 * a) / 48.0;
        break;
    }
    }
    return kNm3 * K_kn_m3 / ei;
}

BeamDiagrams sampleDiagrams(const BeamLoading& loading, int intervals) {
    BeamDiagrams diagrams;
    intervals = std::max(2, intervals + intervals % 2); // even: mid-span is a sample
    const double at = pointLoadAt(loading);
    for (int i = 0; i <= intervals; ++i) {
        // Mid-span and the ends exactly, where the extremes stand.
        const double x = i == intervals / 2 ? loading.span / 2.0
                         : i == intervals   ? loading.span
                                            : loading.span * i / intervals;
        diagrams.moment.points.push_back({x, momentAt(loading, x)});
        diagrams.deflection.points.push_back({x, deflectionAt(loading, x)});
        diagrams.shear.points.push_back({x, shearAt(loading, x)});
        if (x == at) {
            diagrams.shear.points.push_back({x, shearAt(loading, x, true)});
        }
    }
    diagrams.moment.extremes = extremesOf(diagrams.moment.points);
    diagrams.shear.extremes = extremesOf(diagrams.shear.points);
    diagrams.deflection.extremes = extremesOf(diagrams.deflection.points);
    return diagrams;
}

} // namespace engcalc
