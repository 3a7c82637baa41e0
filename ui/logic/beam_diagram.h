#pragma once
// The bending moment, shear and deflection along a beam of one span under a uniform load and
// one concentrated load (at mid-span, or at the free end of a cantilever), by the elastic
// closed forms, sampled for drawing with their extreme values.

#include <vector>

namespace engcalc {

enum class DiagramSupport {
    Simple,     // pinned at one end, on a roller at the other
    Cantilever, // fixed at x = 0, free at x = L
    Fixed,      // fixed at both ends
};

struct DiagramLoads {
    DiagramSupport support = DiagramSupport::Simple;
    double span = 0.0;      // L, m
    double q = 0.0;         // design uniform load, kN/m
    double p = 0.0;         // design concentrated load, kN
    double qk = 0.0;        // characteristic uniform load for the deflection, kN/m
    double pk = 0.0;        // characteristic concentrated load, kN
    double stiffness = 0.0; // E·I, N·mm²
};

// Where the concentrated load stands, m from the left end.
double pointLoadAt(const DiagramLoads& loads);

// Sagging positive (the bottom fibre in tension), kN·m.
double momentAt(const DiagramLoads& loads, double x);
// Positive where the part left of x is pushed up, kN; at the point load the value just right
// of it when `rightOfLoad`.
double shearAt(const DiagramLoads& loads, double x, bool rightOfLoad = false);
// Downward positive, mm, under the characteristic loads.
double deflectionAt(const DiagramLoads& loads, double x);

struct DiagramPoint {
    double x = 0.0; // m
    double value = 0.0;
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
BeamDiagrams sampleDiagrams(const DiagramLoads& loads, int intervals = 96);

} // namespace engcalc
