#pragma once
// The bending moment, shear and deflection of a beam of one span under a uniform load and one
// concentrated load (at mid-span, or at the free end of a cantilever), by the elastic closed
// forms: their largest values for the checks, their values along the span for the diagrams.

#include <cstddef>
#include <vector>

namespace engcalc {

enum class BeamSupport {
    Simple,     // 简支: pinned at one end, on a roller at the other
    Cantilever, // 悬臂: fixed at x = 0, free at x = L
    Fixed,      // 两端固定: fixed at both ends
};
inline constexpr std::size_t K_beam_support_count = 3;

struct BeamLoading {
    BeamSupport support = BeamSupport::Simple;
    double span = 0;      // L, m
    double q = 0;         // design uniform load, kN/m
    double P = 0;         // design concentrated load, kN
    double qk = 0;        // characteristic uniform load for the deflection, kN/m
    double Pk = 0;        // characteristic concentrated load, kN
    double stiffness = 0; // E·I, N·mm²
};

// The closed forms of the largest effects: M = qL²/mq + PL/mp, V = qL/vq + P/vp,
// v = dk·qk·L⁴/(dq·EI) + Pk·L³/(dp·EI).
struct EffectCoefficients {
    double mq, mp, vq, vp, dk, dq, dp;
    double deflectionLength; // the limit l/n is taken on this many spans
};
EffectCoefficients effectCoefficients(BeamSupport support);

struct PeakEffects {
    double moment = 0;     // M, kN·m
    double shear = 0;      // V, kN
    double deflection = 0; // v, mm
};
PeakEffects peakEffects(const BeamLoading& loading);

// Where the concentrated load stands, m from the left end (the fixed end of a cantilever).
double pointLoadAt(const BeamLoading& loading);

// Sagging positive (the bottom fibre in tension), kN·m.
double momentAt(const BeamLoading& loading, double x);
// Positive where the part left of x is pushed up, kN; at the point load the value just right
// of it when `rightOfLoad`.
double shearAt(const BeamLoading& loading, double x, bool rightOfLoad = false);
// Downward positive, mm, under the characteristic loads.
double deflectionAt(const BeamLoading& loading, double x);

struct DiagramPoint {
    double x = 0; // m
    double value = 0;
};

struct Diagram {
    std::vector<DiagramPoint> points;   // left to right; the jump at a point load twice
    std::vector<DiagramPoint> extremes; // the largest positive and the largest negative value
};

struct BeamDiagrams {
    Diagram moment;
    Diagram shear;
    Diagram deflection;
};

// Each diagram at `intervals` equal steps and at the point load, with its extremes.
BeamDiagrams sampleDiagrams(const BeamLoading& loading, int intervals = 96);

} // namespace engcalc
