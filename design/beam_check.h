#pragma once
// A rolled steel beam checked by GB 50017-2017 under loads combined by GB 50068-2018: for every
// size of a family its checks (bending, shear, overall stability, deflection) and the lightest
// size that passes them all.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "beam_effects.h"
#include "catalogs.h"
#include "design_check.h"
#include "h_series.h"
#include "loads.h"
#include "materials.h"
#include "outcome.h"
#include "rolled_size.h"
#include "section_classes.h"
#include "stability.h"
#include "text.h"

namespace engcalc {

// The deflection limits l/n offered beside a typed one.
inline constexpr double K_default_deflection_limit = 250;
inline constexpr double K_strict_deflection_limit = 400;

struct BeamInput {
    BeamSupport support = BeamSupport::Simple;
    double span = 0; // L, m
    double gk = 0;   // uniform permanent load, kN/m
    double qk = 0;   // uniform variable load, kN/m
    double Gk = 0;   // concentrated permanent load, kN (mid-span, or the free end)
    double Qk = 0;   // concentrated variable load, kN
    SteelGrade grade = SteelGrade::Q235;
    double limit = K_default_deflection_limit; // n of the limit l/n
    double gammaG = K_default_gamma_g;
    double gammaQ = K_default_gamma_q;
    bool selfWeight = true;
    // The compression flange held by a deck fixed to it (GB 50017-2017 6.2.1: no stability
    // check), or by lateral supports at the two supports and `braces` points between them.
    bool deck = false;
    int braces = 0;
    LoadHeight loadHeight = LoadHeight::TopFlange;
    SectionFamily family = SectionFamily::IBeam; // Channel, IBeam or HBeam
    HSeries series = HSeries::All;               // H-beams only
};

enum class BeamField { Span, Gk, Qk, PointGk, PointQk, Limit, GammaG, GammaQ, Braces, Restraint };

// Why a value is refused; `limit` is the bound it passes where there is one.
enum class FaultReason {
    Missing,      // an empty field that needs a value
    NotANumber,   // a text that reads as no number
    NotFinite,    // infinite or not a number
    NotPositive,  // zero or less where it must be above zero
    Negative,     // below zero
    BelowMinimum, // below `limit`
    AboveMaximum, // above `limit`
    NotWhole,     // a count that is not a whole number
    OutsideTable, // l1 beyond table C.0.2's longest column, `limit` m
    NeedsDeck,    // the stability of a cantilever or a fixed beam needs the deck
};

struct BeamInputFault {
    BeamField field = BeamField::Span;
    FaultReason reason = FaultReason::NotPositive;
    double limit = 0;
};

// The range of each number field: the smallest and the largest value it accepts. Within them
// every figure of every check is finite.
double beamFieldMinimum(BeamField field);
double beamFieldMaximum(BeamField field);

// The loads on one size: its own weight g, the design values q and P of the basic combination,
// the characteristic values qk' and Pk' the deflection is taken under (kN/m, kN).
struct BeamLoads {
    double selfWeight = 0;
    double q = 0;
    double P = 0;
    double qk = 0;
    double Pk = 0;
};

// The bending section of one size: its plates' classes and the modulus the bending check takes.
struct BendingSection {
    double epsK = 1;
    double b = 0;  // flange outstand from the end of the root fillet, mm
    double h0 = 0; // flat of the web between the fillets, mm
    SectionClass flangeClass = SectionClass::S1;
    SectionClass webClass = SectionClass::S1;
    SectionClass sectionClass = SectionClass::S1;
    double gammaX = 1;
    double Wx = 0; // mm³: the catalog's, or the effective modulus of an S5 flange
    double f = 0;  // N/mm², by the flange thickness
    double fv = 0; // N/mm², by the web thickness
};

// The checks of one size, with every figure the calculation sheet shows.
struct BeamSizeCheck {
    RolledSize size;
    BeamLoads loads;
    PeakEffects effects;
    double deflectionLength = 0;  // l: the span, or twice it for a cantilever, m
    double allowedDeflection = 0; // [v] = l/n, mm
    BendingSection section;
    std::vector<DesignCheck> checks; // bending, shear, deflection, stability: the tables' order
    Verdict verdict;

    const DesignCheck& check(CheckKind kind) const { return *findCheck(checks, kind); }
    // The loading the diagrams are drawn for.
    BeamLoading loading(const BeamInput& input) const;
};

struct BeamResult {
    std::vector<BeamSizeCheck> sizes;    // catalog order, only the chosen series
    std::optional<std::size_t> lightest; // index into sizes
};

// Every size of the input's family (and series) checked; a fault when an input is refused.
Outcome<BeamResult, BeamInputFault> checkBeam(const BeamInput& input);

// One size of the input's family checked, for its calculation sheet; nothing for a row past
// the catalog's end.
Outcome<std::optional<BeamSizeCheck>, BeamInputFault> checkBeamSize(const BeamInput& input,
                                                                    std::size_t row);

// Which row of tables C.0.1 and C.0.2 the user's loads choose: uniform when only uniform loads
// are given (or none, the self-weight acting alone), point when only point loads are; both
// when both are, the smaller φb governing. The self-weight never chooses.
std::vector<LoadKind> stabilityLoadKinds(const BeamInput& input);

// The names as the window, the sheet and the command line show them (code page 936).
Text beamSupportName(BeamSupport support); // 简支, 悬臂, 两端固定
Text loadHeightName(LoadHeight height);    // 上翼缘, 下翼缘

} // namespace engcalc
