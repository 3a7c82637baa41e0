#pragma once
// The overall stability factor φb of a beam bent about its strong axis, GB 50017-2017
// appendix C: rolled H-beams by (C.0.1-1) with βb of table C.0.1, rolled I-beams by table
// C.0.2, channels by (C.0.3), each then taken into the inelastic range by (C.0.1-7); φb of a
// member in compression and bending by (C.0.5-1). The stability factor φ of an axially loaded
// member, appendix D.

#include <optional>

namespace engcalc {

enum class LoadKind { Uniform, Point };            // 均布荷载, 集中荷载
enum class LoadHeight { TopFlange, BottomFlange }; // 上翼缘, 下翼缘

// The restraint of a simply supported beam's compression flange: lateral supports at the two
// supports and `braces` equally spaced points between them.
struct LateralBracing {
    int braces = 0;
    LoadKind load = LoadKind::Uniform;
    LoadHeight height = LoadHeight::TopFlange;
};

// 表 C.0.1: βb of a rolled H-beam; ξ = l1·t1/(b1·h) for a beam braced at its supports only.
double equivalentMomentFactor(const LateralBracing& bracing, double xi);
// The limit of ξ up to which table C.0.1's lines in ξ hold.
inline constexpr double K_xi_limit = 2.0;

// GB 50017-2017 (C.0.1-1): φb = βb·(4320/λy²)·(A·h/Wx)·[√(1 + (λy·t1/(4.4h))²) + ηb]·εk²,
// with A in mm², h and t1 in mm, Wx in mm³.
double hBeamStabilityFactor(double betaB, double lambdaY, double area, double h, double Wx,
                            double t1, double etaB, double epsK);

// What table C.0.2 gives for one I-beam: the row and group read, the two columns the span lies
// between (m) and their values, the value read linearly between, and φb = value·εk².
struct IBeamTableReading {
    int row = 1;   // 1 to 5
    int group = 1; // 1 to 3
    double l1Low = 2, l1High = 2;
    double valueLow = 0, valueHigh = 0;
    double value = 0;
    double phiB = 0;
};
// The longest unbraced length table C.0.2 holds, m; shorter than its first column takes it.
inline constexpr double K_ibeam_table_shortest = 2;
inline constexpr double K_ibeam_table_longest = 10;
// `number` is the I-beam's number, its depth in cm (h/10); nothing beyond 10 m.
std::optional<IBeamTableReading> iBeamStabilityFactor(double number, const LateralBracing& bracing,
                                                      double l1, double epsK);

// GB 50017-2017 (C.0.3): φb = 570·b·t/(l1·h)·εk², all lengths in mm.
double channelStabilityFactor(double b, double t, double l1, double h, double epsK);

// GB 50017-2017 (C.0.1-7): above 0.6, φb' = 1.07 − 0.282/φb, at most 1.0; else φb itself.
double inelasticStabilityFactor(double phiB);
// The formula of (C.0.1-7) itself, 1.07 − 0.282/φb, before it is held to 1.0.
double inelasticFormula(double phiB);
inline constexpr double K_elastic_phi_b_limit = 0.6;

// GB 50017-2017 (C.0.5-1): φb = 1.07 − λy²/(44000·εk²), at most 1.0, of an I or H section in
// compression and uniform bending; it holds while λy ≤ 120εk.
double uniformBendingStabilityFactor(double lambdaY, double epsK);
// 1.07 − λy²/(44000·εk²) as the formula gives it, before it is held to 1.0.
double uniformBendingFormula(double lambdaY, double epsK);
inline constexpr double K_uniform_bending_lambda_limit = 120; // × εk

// The buckling curves of table 7.2.1-1: a, b, c, d.
enum class BucklingCurve { A, B, C, D };

// The factors α1, α2, α3 of a curve, GB 50017-2017 表D.0.5; those of c and d change above
// λn = 1.05.
struct CurveFactors {
    double alpha1 = 0, alpha2 = 0, alpha3 = 0;
};
CurveFactors curveFactors(BucklingCurve curve, double lambdaN);
inline constexpr double K_curve_factor_change = 1.05;

// GB 50017-2017 D.0.5: the normalized slenderness λn = (λ/π)·√(fy/E), fy and E in N/mm².
double normalizedSlenderness(double lambda, double fy);

// GB 50017-2017 (D.0.5-1): up to λn = 0.215, φ = 1 − α1·λn²; beyond it (D.0.5-2),
// φ = [(α2 + α3·λn + λn²) − √((α2 + α3·λn + λn²)² − 4λn²)]/(2λn²).
double axialStabilityFactor(BucklingCurve curve, double lambdaN);
inline constexpr double K_short_member_limit = 0.215;

} // namespace engcalc
