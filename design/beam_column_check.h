#pragma once
// A rolled member in compression and bending about its strong axis checked by GB 50017-2017:
// for every size of a family its strength (8.1.1), its stability in the plane of bending and
// out of it (8.2.1), held out of plane at its ends only, and the class of its plates (table
// 3.5.1, 8.4.1); and the lightest size that passes them all.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "design_check.h"
#include "flexural_buckling.h"
#include "member_input.h"
#include "outcome.h"
#include "rolled_size.h"
#include "section_classes.h"
#include "text.h"

namespace engcalc {

// How the member is bent: end moments M1 and M2 = r·M1 (the same sign bends it in single
// curvature), a uniform load along it, or a point load at mid-length.
enum class MomentCase { EndMoments, Uniform, Point };

struct BeamColumnInput {
    MemberInput member;
    MomentCase moment = MomentCase::EndMoments;
    double MGk = 0;   // end moment M1, permanent part, kN·m
    double MQk = 0;   // variable part
    double ratio = 1; // r = M2/M1, −1 … 1
    double gk = 0;    // uniform load, kN/m
    double qk = 0;
    double Gk = 0; // point load at mid-length, kN
    double Qk = 0;
};

// The classes of a section's plates in compression and bending (表3.5.1) with their figures.
struct CompressionBendingSection {
    double epsK = 1;
    double b = 0;  // flange outstand from the end of the root fillet, mm
    double h0 = 0; // flat of the web, mm
    double flangeRatio = 0;
    double webRatio = 0;
    double sigmaMax = 0; // at the web's edges under N/A ± Mx·(h0/2)/Ix, N/mm²
    double sigmaMin = 0;
    double alpha0 = 0;
    std::array<double, 4> flangeBounds{}; // S1 … S4, εk applied
    std::array<double, 4> webBounds{};
    SectionClass flangeClass = SectionClass::S1;
    SectionClass webClass = SectionClass::S1;
    SectionClass sectionClass = SectionClass::S1;
    double gammaX = 1.05;
};

// The checks of one size, with every figure the calculation sheet shows.
struct BeamColumnSizeCheck {
    RolledSize size;
    double N = 0;    // design axial force, kN
    double load = 0; // the design moment M1 (kN·m), load q (kN/m) or load P (kN)
    double M2 = 0;   // end moments: the other end's, r·M1, kN·m
    double Mx = 0;   // the largest moment, kN·m
    double thickness = 0;
    double f = 0;
    AxisBuckling x;
    AxisBuckling y;
    double NEx = 0; // N'Ex = π²EA/(1.1λx²), kN
    double Ncr = 0; // π²EIx/(μx·L)², kN
    double betaMx = 1;
    double betaTx = 1;
    double phiB = 1;
    CompressionBendingSection section;
    std::vector<DesignCheck> checks; // strength, in plane, out of plane, local stability
    Verdict verdict;

    const DesignCheck& check(CheckKind kind) const { return *findCheck(checks, kind); }
};

struct BeamColumnResult {
    std::vector<BeamColumnSizeCheck> sizes; // catalog order, only the chosen series
    std::optional<std::size_t> lightest;    // index into sizes; a tie is the earlier row
};

// The first fault of the input (an angle family, a number), as checkBeamColumn refuses it.
std::optional<MemberFault> beamColumnInputFault(const BeamColumnInput& input);

// Every size of the input's family (channels, I-beams or H-beams) checked, for a table: each
// check's figures, ratio and verdict without its steps, as checkColumn gives them; a fault
// when an input is refused (an angle family among them).
Outcome<BeamColumnResult, MemberFault> checkBeamColumn(const BeamColumnInput& input);

// One size checked with every step, for its calculation sheet; nothing for a row past the
// catalog's end.
Outcome<std::optional<BeamColumnSizeCheck>, MemberFault>
checkBeamColumnSize(const BeamColumnInput& input, std::size_t row);

// GB 50017-2017 (8.1.1-1): (N/A + Mx/(γx·Wx))/f, N in N, Mx in N·mm.
double compressionBendingStrength(double N, double area, double Mx, double gammaX, double Wx,
                                  double f);

// GB 50017-2017 (8.2.1-2): N'Ex = π²·E·A/(1.1·λx²), N, of the in-plane check (8.2.1-1).
double reducedEulerLoad(double area, double lambdaX);

// GB 50017-2017 (8.2.1-1): N/(φx·A·f) + βmx·Mx/(γx·W1x·(1 − 0.8N/N'Ex)·f); nothing when
// 0.8N/N'Ex ≥ 1 (N ≥ 1.25·N'Ex), where the formula holds no more.
std::optional<double> inPlaneStability(double N, double phiX, double area, double betaMx, double Mx,
                                       double gammaX, double W1x, double NEx, double f);

// GB 50017-2017 (8.2.1-3): N/(φy·A·f) + η·βtx·Mx/(φb·W1x·f).
double outOfPlaneStability(double N, double phiY, double area, double eta, double betaTx, double Mx,
                           double phiB, double W1x, double f);

// "端弯矩", "均布荷载", "跨中集中荷载" (code page 936).
Text momentCaseName(MomentCase moment);

} // namespace engcalc
