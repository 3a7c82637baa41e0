#pragma once
// The strength and stiffness checks of a rolled steel beam (GB 50017-2017 with the loads
// combined by GB 50068-2018): for every size of a family, the bending, shear and deflection
// ratios, and the lightest size that passes all three.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "catalogs.h"
#include "h_series.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

enum class BeamSupport { Simple, Cantilever, Fixed }; // 简支, 悬臂, 两端固定
enum class SteelGrade { Q235, Q355, Q390, Q420, Q460 };
enum class BeamCheckKind { Bending, Shear, Deflection }; // 抗弯, 抗剪, 挠度
enum class SectionClass { S1, S2, S3, S4, S5 };
enum class BeamInputField { Span, Gk, Qk, PointGk, PointQk, Limit, GammaG, GammaQ };

inline constexpr std::size_t K_beam_support_count = 3;
inline constexpr std::size_t K_steel_grade_count = 5;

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
    double gammaG = 1.3;
    double gammaQ = 1.5;
    bool selfWeight = true;
    SectionFamily family = SectionFamily::IBeam; // Channel, IBeam or HBeam
    HSeries series = HSeries::All;               // H-beams only
};

// Why an input gives no result; the message names the field (code page 936).
struct BeamInputFault {
    BeamInputField field = BeamInputField::Span;
    Text message;
};

// The largest value each field accepts (span in m, loads in kN/m or kN, the limit's n, the
// factors); anything above is refused like a negative value.
double beamFieldMaximum(BeamInputField field);

// The checks of one size, with every figure the calculation sheet shows.
// Units: kN, m for loads and effects; mm, N/mm² for the section and the stresses.
struct SizeCheck {
    std::size_t row = 0; // index into catalogRows(family)
    Text name;           // as the size list shows it
    double weight = 0;   // 理论重量, kg/m

    double selfWeight = 0;      // g, kN/m (0 when self-weight is off)
    double designQ = 0;         // q = γG·(gk + g) + γQ·qk, kN/m
    double designP = 0;         // P = γG·Gk + γQ·Qk, kN
    double characteristicQ = 0; // gk + g + qk, kN/m
    double characteristicP = 0; // Gk + Qk, kN

    double moment = 0;            // M, kN·m
    double shear = 0;             // V, kN
    double deflection = 0;        // v, mm
    double deflectionLength = 0;  // l: the span, or twice it for a cantilever, m
    double allowedDeflection = 0; // [v] = l/n, mm

    double E = 0;           // N/mm²
    double Ix = 0;          // mm⁴, the catalog's
    double WxCatalog = 0;   // mm³, the catalog's
    double Wx = 0;          // mm³, used in σ (the effective modulus for S5)
    double S = 0;           // mm³, half-section first moment
    double tw = 0;          // web thickness, mm
    double t = 0;           // flange thickness, mm
    double b = 0;           // flange outstand from the end of the root fillet, mm
    double h0 = 0;          // flat part of the web between the fillets, mm
    double fy = 0;          // N/mm²
    double epsK = 0;        // εk = √(235/fy)
    double flangeRatio = 0; // b/t
    double webRatio = 0;    // h0/tw
    SectionClass flangeClass = SectionClass::S1;
    SectionClass webClass = SectionClass::S1;
    SectionClass sectionClass = SectionClass::S1;
    double gammaX = 1.05;
    double f = 0;  // N/mm², by the flange thickness
    double fv = 0; // N/mm², by the web thickness

    double sigma = 0;           // M/(γx·Wx), N/mm²
    double tau = 0;             // V·S/(Ix·tw), N/mm²
    double bendingRatio = 0;    // σ/f
    double shearRatio = 0;      // τ/fv
    double deflectionRatio = 0; // v/[v]

    bool passes = false;
    BeamCheckKind governing = BeamCheckKind::Bending;
};

struct BeamResult {
    std::vector<SizeCheck> sizes;        // catalog order, only the chosen series
    std::optional<std::size_t> lightest; // index into sizes
};

// Every size of the input's family (and series) checked; a fault when an input is refused.
Outcome<BeamResult, BeamInputFault> checkBeam(const BeamInput& input);

// The design moment (kN·m, sagging positive), shear (kN) and characteristic deflection (mm,
// downward positive) at x metres from the left support (from the fixed end of a cantilever),
// for the diagrams of one checked size.
struct BeamEffects {
    double moment = 0;
    double shear = 0;
    double deflection = 0;
};
BeamEffects beamEffectsAt(BeamSupport support, double span, const SizeCheck& size, double x);

// The names as the window, the sheet and the command line show them (code page 936).
Text beamSupportName(BeamSupport support);        // 简支, 悬臂, 两端固定
Text steelGradeName(SteelGrade grade);            // Q235 …
Text beamCheckName(BeamCheckKind kind);           // 抗弯, 抗剪, 挠度
Text sectionClassName(SectionClass sectionClass); // S1 … S5
Text beamVerdictName(bool passes);                // 通过, 不通过
Text beamFieldName(BeamInputField field);         // 跨度 L, 均布永久荷载 gk, …

// The yield strength fy of a grade (N/mm²), and f and fv for a thickness in mm (nothing
// beyond the grade's thickest band).
double steelYield(SteelGrade grade);
std::optional<double> steelStrength(SteelGrade grade, double thickness);
std::optional<double> steelShearStrength(SteelGrade grade, double thickness);

// What is not checked, one line each, for wherever results are shown (code page 936).
std::span<const Text> beamNotChecked();

} // namespace engcalc
