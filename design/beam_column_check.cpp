#include "beam_column_check.h"

#include <algorithm>
#include <cmath>

#include "check_steps.h"
#include "codec.h"
#include "column_check.h"
#include "half_section_moment.h"
#include "math_constants.h"
#include "stability.h"
#include "units.h"

namespace engcalc {
namespace {

// GB 50017-2017 (8.2.1-1)
constexpr double K_euler_reduction = 1.1;
constexpr double K_second_order = 0.8;
// GB 50017-2017 8.2.1: βmx of end moments 0.6 + 0.4·r; of a transverse load 1 − k·N/Ncr.
constexpr double K_beta_end_base = 0.6;
constexpr double K_beta_end_slope = 0.4;
constexpr double K_beta_uniform = 0.18;
constexpr double K_beta_point = 0.36;
// βtx: the largest moment in the middle third over the largest, at least 0.5.
constexpr double K_beta_tx_least = 0.5;
// GB 50017-2017 (8.2.1-3): η of an open section.
constexpr double K_eta_open = 1.0;
// (C.0.1-1) beyond λy = 120εk: βb and ηb of a member in compression and bending.
constexpr double K_beta_b_member = 1.0;
constexpr double K_eta_b_member = 0;
// M = qL²/8 and PL/4
constexpr double K_uniform_moment = 8;
constexpr double K_point_moment = 4;

Step classStep(std::string_view formula, double value, double thickness, double ratio,
               SectionClass sectionClass, double bound) {
    Step step{.formula = formula, .numbers = "{}/{}", .result = ratio};
    step.values = {value, thickness, bound};
    step.texts = {sectionClassName(sectionClass)};
    step.note = sectionClass == SectionClass::S5 ? " → {s}（> S4 的 {}）" : " → {s}（≤ {}）";
    return step;
}

CompressionBendingSection sectionOf(const BeamColumnInput& in, const BeamColumnSizeCheck& c,
                                    std::vector<Step>& steps) {
    const RolledSize& z = c.size;
    const FlangedOutline& o = z.outline;
    CompressionBendingSection s;
    s.epsK = epsilonK(in.member.grade);
    s.b = flangeOutstand(o);
    s.h0 = webFlat(o);
    s.flangeRatio = s.b / o.t;
    s.webRatio = s.h0 / o.tw;
    for (std::size_t i = 0; i < s.flangeBounds.size(); ++i) {
        s.flangeBounds[i] = classBound(static_cast<SectionClass>(i), s.epsK, K_compression_flange);
    }
    s.flangeClass = classOf(s.flangeRatio, s.epsK, K_compression_flange);
    const double axial = c.N * K_n_per_kn / z.area;
    const double bending = c.Mx * K_nmm_per_knm * (s.h0 / 2) / z.Ix;
    s.sigmaMax = axial + bending;
    s.sigmaMin = axial - bending;
    s.alpha0 = stressGradient(s.sigmaMax, s.sigmaMin);
    s.webBounds = compressionWebBounds(s.alpha0, c.x.lambda, s.epsK);
    s.webClass = webClassOf(s.webRatio, s.webBounds);
    s.sectionClass = std::max(s.flangeClass, s.webClass);
    s.gammaX = plasticFactorX(s.sectionClass);

    Step eps{.formula = "εk = √(235/fy)", .numbers = "√(235/{})", .result = s.epsK};
    eps.values = {steelYield(in.member.grade)};
    const auto flangeBound = [&](SectionClass k) {
        return s.flangeBounds[std::min(static_cast<std::size_t>(k), std::size_t{3})];
    };
    Step flangeBounds{.formula = "翼缘 b/t 限值：S1 9εk = {}，S2 11εk = {}，S3 13εk = {}，"
                                 "S4 15εk = {}"};
    flangeBounds.values = {s.flangeBounds[0], s.flangeBounds[1], s.flangeBounds[2],
                           s.flangeBounds[3]};
    Step top{.formula = "σmax = N/A + Mx·(h0/2)/Ix",
             .numbers = "{} × 10^3/{} + {} × 10^6 × ({}/2)/{}",
             .result = s.sigmaMax,
             .unit = "N/mm^2"};
    top.values = {c.N, z.area, c.Mx, s.h0, z.Ix};
    Step bottom{.formula = "σmin = N/A - Mx·(h0/2)/Ix",
                .numbers = "{} × 10^3/{} - {} × 10^6 × ({}/2)/{}",
                .result = s.sigmaMin,
                .unit = "N/mm^2"};
    bottom.values = {c.N, z.area, c.Mx, s.h0, z.Ix};
    Step gradient{.formula = "α0 = (σmax - σmin)/σmax"};
    if (s.sigmaMax <= 0) {
        gradient.note = "：σmax ≤ 0，取 2.0";
        gradient.result = s.alpha0;
    } else {
        // a tensile edge reads as the sum of the two magnitudes
        if (s.sigmaMin < 0) {
            gradient.numbers = "({} + {})/{}";
            gradient.values = {s.sigmaMax, -s.sigmaMin, s.sigmaMax};
        } else {
            gradient.numbers = "({} - {})/{}";
            gradient.values = {s.sigmaMax, s.sigmaMin, s.sigmaMax};
        }
        gradient.result = s.alpha0;
        if ((s.sigmaMax - s.sigmaMin) / s.sigmaMax > K_stress_gradient_limit) {
            gradient.note = "（大于 2.0 取 2.0）";
        }
    }
    Step lambda{.formula = "λx = μx·L/ix", .numbers = "{} × {} × 10^3/{}", .result = c.x.lambda};
    lambda.values = {c.x.mu, in.member.length, z.ix};
    const bool lowGradient = s.alpha0 <= K_web_gradient_change;
    Step webBounds{
        .formula = lowGradient
                       ? "腹板 h0/tw 限值：S1 (33 + 13α0^1.3)εk = {}，S2 (38 + 13α0^1.39)εk = {}，"
                         "S3 (16α0 + 0.5λx + 25)εk = {}，S4 (45 + 25α0^1.66)εk = {}"
                       : "腹板 h0/tw 限值：S1 (33 + 13α0^1.3)εk = {}，S2 (38 + 13α0^1.39)εk = {}，"
                         "S3 (48α0 + 0.5λx - 26.2)εk = {}，S4 (45 + 25α0^1.66)εk = {}"};
    webBounds.values = {s.webBounds[0], s.webBounds[1], s.webBounds[2], s.webBounds[3]};
    const double webShown = s.webClass == SectionClass::S5
                                ? s.webBounds[3]
                                : s.webBounds[static_cast<std::size_t>(s.webClass)];
    Step cls{.formula = "截面等级 {s}，γx = {}（第8.1.1条）"};
    cls.texts = {sectionClassName(s.sectionClass)};
    cls.values = {s.gammaX};
    steps.insert(
        steps.end(),
        {eps, outstandStep(z, s.b), flangeBounds,
         classStep("b/t", s.b, o.t, s.flangeRatio, s.flangeClass, flangeBound(s.flangeClass)),
         webFlatStep(z, s.h0), top, bottom, gradient, lambda, webBounds,
         classStep("h0/tw", s.h0, o.tw, s.webRatio, s.webClass, webShown), cls});
    return s;
}

DesignCheck strengthCheck(const BeamColumnInput& in, const BeamColumnSizeCheck& c,
                          std::vector<Step> classSteps) {
    DesignCheck check{.kind = CheckKind::Strength, .clause = "第8.1.1条"};
    check.steps = std::move(classSteps);
    const RolledSize& z = c.size;
    const CompressionBendingSection& s = c.section;
    check.steps.push_back(strengthStep("f", c.f, in.member.grade, c.thickness));
    check.ratio = compressionBendingStrength(c.N * K_n_per_kn, z.area, c.Mx * K_nmm_per_knm,
                                             s.gammaX, z.Wx, c.f);
    check.demand = check.ratio * c.f;
    check.capacity = c.f;
    Step ratio{.formula = "(N/A + Mx/(γx·Wx))/f",
               .numbers = "({} × 10^3/{} + {} × 10^6/({} × {}))/{} = {r}"};
    ratio.values = {c.N, z.area, c.Mx, s.gammaX, z.Wx, c.f, check.ratio};
    ratio.note = verdictNote(check.ratio);
    check.steps.push_back(ratio);
    return check;
}

void betaMxSteps(const BeamColumnInput& in, const BeamColumnSizeCheck& c,
                 std::vector<Step>& steps) {
    if (in.moment == MomentCase::EndMoments) {
        Step beta{.formula = "βmx = 0.6 + 0.4·M2/M1",
                  .numbers = "0.6 + 0.4 × {}",
                  .result = c.betaMx,
                  .note = "（端弯矩，无横向荷载）"};
        beta.values = {in.ratio};
        steps.push_back(beta);
        return;
    }
    Step critical{.formula = "Ncr = π^2·E·Ix/(μx·L)^2",
                  .numbers = "π^2 × {} × {}/({} × {} × 10^3)^2 × 10^-3",
                  .result = c.Ncr,
                  .unit = "kN"};
    critical.values = {K_steel_modulus, c.size.Ix, in.member.muX, in.member.length};
    const bool uniform = in.moment == MomentCase::Uniform;
    Step beta{.formula = uniform ? "βmx = 1 - 0.18·N/Ncr" : "βmx = 1 - 0.36·N/Ncr",
              .numbers = uniform ? "1 - 0.18 × {}/{}" : "1 - 0.36 × {}/{}",
              .result = c.betaMx,
              .note = uniform ? "（全跨均布荷载）" : "（跨中集中荷载）"};
    beta.values = {c.N, c.Ncr};
    steps.insert(steps.end(), {critical, beta});
}

DesignCheck inPlaneCheck(const BeamColumnInput& in, const BeamColumnSizeCheck& c) {
    DesignCheck check{.kind = CheckKind::InPlaneStability, .clause = "第8.2.1条、附录D"};
    const RolledSize& z = c.size;
    const SteelGrade grade = in.member.grade;
    appendSlendernessSteps(MemberAxis::X, c.x, in.member.length, check.steps);
    Step row{.formula = "截面分类：{s}"};
    row.texts = {bucklingClassRow(z)};
    check.steps.push_back(row);
    appendStabilitySteps(MemberAxis::X, c.x, grade, check.steps);
    Step euler{.formula = "N'Ex = π^2·E·A/(1.1·λx^2)",
               .numbers = "π^2 × {} × {}/(1.1 × {}^2) × 10^-3",
               .result = c.NEx,
               .unit = "kN"};
    euler.values = {K_steel_modulus, z.area, c.x.lambda};
    check.steps.push_back(euler);
    betaMxSteps(in, c, check.steps);
    check.steps.push_back(strengthStep("f", c.f, grade, c.thickness));
    const std::optional<double> ratio =
        inPlaneStability(c.N * K_n_per_kn, c.x.phi, z.area, c.betaMx, c.Mx * K_nmm_per_knm,
                         c.section.gammaX, z.Wx, c.NEx * K_n_per_kn, c.f);
    check.capacity = c.f;
    if (!ratio) {
        check.unbounded = true;
        Step beyond{.formula = "0.8·N/N'Ex",
                    .numbers = "0.8 × {}/{}",
                    .result = K_second_order * c.N / c.NEx,
                    .note = " ≥ 1：N ≥ 1.25·N'Ex = {} kN，式(8.2.1-1)不再适用，不满足"};
        beyond.values = {c.N, c.NEx, c.NEx / K_second_order};
        check.steps.push_back(beyond);
        return check;
    }
    check.ratio = *ratio;
    check.demand = check.ratio * c.f;
    Step sum{.formula = "N/(φx·A·f) + βmx·Mx/(γx·W1x·(1 - 0.8·N/N'Ex)·f)",
             .numbers = "{} × 10^3/({} × {} × {}) + {} × {} × 10^6/({} × {} × (1 - 0.8 × {}/{}) "
                        "× {}) = {r}"};
    sum.values = {c.N,  c.x.phi, z.area, c.f, c.betaMx,   c.Mx, c.section.gammaX,
                  z.Wx, c.N,     c.NEx,  c.f, check.ratio};
    sum.note = verdictNote(check.ratio);
    check.steps.push_back(sum);
    return check;
}

void phiBSteps(const BeamColumnSizeCheck& c, std::vector<Step>& steps) {
    const RolledSize& z = c.size;
    const FlangedOutline& o = z.outline;
    const double epsK = c.section.epsK;
    const double lambdaY = c.y.lambda;
    double elastic = 0;
    if (z.family == SectionFamily::Channel) {
        const double l1 = c.y.effectiveLength * K_mm_per_m;
        elastic = channelStabilityFactor(o.B, o.t, l1, o.h, epsK);
        Step phi{.formula = "φb = 570·b·t/(l1·h)·εk^2",
                 .numbers = "570 × {} × {}/({} × {}) × {}^2",
                 .result = elastic,
                 .note = "（式C.0.3，l1 = μy·L）"};
        phi.values = {o.B, o.t, l1, o.h, epsK};
        steps.push_back(phi);
    } else if (lambdaY <= K_uniform_bending_lambda_limit * epsK) {
        Step phi{.formula = "λy ≤ 120εk = {}：φb = 1.07 - λy^2/(44000·εk^2)",
                 .numbers = "1.07 - {}^2/(44000 × {}^2)",
                 .result = c.phiB,
                 .note = c.phiB == 1.0 ? "，取 1.0（式C.0.5-1）" : "（式C.0.5-1）"};
        phi.values = {K_uniform_bending_lambda_limit * epsK, lambdaY, epsK};
        if (c.phiB == 1.0) {
            phi.result = std::nullopt;
            phi.numbers = "1.07 - {}^2/(44000 × {}^2) = {}";
            phi.values = {K_uniform_bending_lambda_limit * epsK, lambdaY, epsK,
                          uniformBendingFormula(lambdaY, epsK)};
        }
        steps.push_back(phi);
        return;
    } else {
        elastic = hBeamStabilityFactor(K_beta_b_member, lambdaY, z.area, o.h, z.Wx, o.t,
                                       K_eta_b_member, epsK);
        Step phi{.formula =
                     "λy > 120εk = {}：φb = βb·(4320/λy^2)·(A·h/Wx)·[√(1 + (λy·t1/(4.4h))^2) "
                     "+ ηb]·εk^2",
                 .numbers = "1.0 × (4320/{}^2) × ({} × {}/{}) × [√(1 + ({} × {}/(4.4 × {}))^2) "
                            "+ 0] × {}^2",
                 .result = elastic,
                 .note = "（式C.0.1-1，βb = 1.0，ηb = 0）"};
        phi.values = {K_uniform_bending_lambda_limit * epsK,
                      lambdaY,
                      z.area,
                      o.h,
                      z.Wx,
                      lambdaY,
                      o.t,
                      o.h,
                      epsK};
        steps.push_back(phi);
    }
    if (elastic > K_elastic_phi_b_limit) {
        Step corrected{.formula = "φb > 0.6：φb' = 1.07 - 0.282/φb",
                       .numbers = "1.07 - 0.282/{}",
                       .result = c.phiB,
                       .note = c.phiB == 1.0 ? "，取 1.0（式C.0.1-7）" : "（式C.0.1-7）"};
        corrected.values = {elastic};
        if (c.phiB == 1.0) {
            corrected.result = std::nullopt;
            corrected.numbers = "1.07 - 0.282/{} = {}";
            corrected.values = {elastic, inelasticFormula(elastic)};
        }
        steps.push_back(corrected);
    } else {
        steps.push_back(Step{.formula = "φb ≤ 0.6，不作修正（式C.0.1-7）"});
    }
}

DesignCheck outOfPlaneCheck(const BeamColumnInput& in, const BeamColumnSizeCheck& c) {
    DesignCheck check{.kind = CheckKind::OutOfPlaneStability, .clause = "第8.2.1条、附录C、附录D"};
    const RolledSize& z = c.size;
    const SteelGrade grade = in.member.grade;
    check.steps.push_back(Step{.formula = "弯矩作用平面外仅在构件两端有侧向支承"});
    appendSlendernessSteps(MemberAxis::Y, c.y, in.member.length, check.steps);
    appendStabilitySteps(MemberAxis::Y, c.y, grade, check.steps);
    phiBSteps(c, check.steps);
    if (in.moment == MomentCase::EndMoments) {
        Step beta{.formula = "βtx = max(0.5, (2 + M2/M1)/3)",
                  .numbers = "max(0.5, (2 + {})/3)",
                  .result = c.betaTx,
                  .note = "（中间三分之一段内的最大弯矩与全段最大弯矩之比，不小于 0.5）"};
        beta.values = {in.ratio};
        check.steps.push_back(beta);
    } else {
        check.steps.push_back(Step{.formula = "βtx",
                                   .result = c.betaTx,
                                   .note = "（横向荷载：最大弯矩在中间三分之一段内）"});
    }
    check.steps.push_back(Step{.formula = "η", .result = K_eta_open, .note = "（开口截面）"});
    check.steps.push_back(strengthStep("f", c.f, grade, c.thickness));
    check.ratio = outOfPlaneStability(c.N * K_n_per_kn, c.y.phi, z.area, K_eta_open, c.betaTx,
                                      c.Mx * K_nmm_per_knm, c.phiB, z.Wx, c.f);
    check.demand = check.ratio * c.f;
    check.capacity = c.f;
    Step sum{.formula = "N/(φy·A·f) + η·βtx·Mx/(φb·W1x·f)",
             .numbers = "{} × 10^3/({} × {} × {}) + {} × {} × {} × 10^6/({} × {} × {}) = {r}"};
    sum.values = {c.N,  c.y.phi, z.area, c.f, K_eta_open, c.betaTx,
                  c.Mx, c.phiB,  z.Wx,   c.f, check.ratio};
    sum.note = verdictNote(check.ratio);
    check.steps.push_back(sum);
    return check;
}

// GB 50017-2017 8.4.1: a section past S4 is not taken without its effective section, which is
// not computed; the ratio is the larger of the flange's and the web's over their S4 bounds.
DesignCheck localCheck(const BeamColumnSizeCheck& c) {
    DesignCheck check{.kind = CheckKind::LocalStability, .clause = "第8.4.1条、表3.5.1"};
    const CompressionBendingSection& s = c.section;
    const double flangeBound = s.flangeBounds[3];
    const double webBound = s.webBounds[3];
    check.ratio = std::max(s.flangeRatio / flangeBound, s.webRatio / webBound);
    check.demand = check.ratio;
    check.capacity = 1;
    Step ratio{.formula = "宽厚比/限值 = max((b/t)/15εk, (h0/tw)/((45 + 25α0^1.66)εk))",
               .numbers = "max({}/{}, {}/{}) = {r}"};
    ratio.values = {s.flangeRatio, flangeBound, s.webRatio, webBound, check.ratio};
    ratio.note = check.ratio <= 1 ? " ≤ 1，满足（不超过 S4 级）"
                                  : " > 1，超过 S4 级，未计算有效截面（第8.4.2条），不满足";
    check.steps.push_back(ratio);
    return check;
}

BeamColumnSizeCheck checkSize(const BeamColumnInput& in, RolledSize size) {
    const MemberInput& m = in.member;
    BeamColumnSizeCheck c;
    c.size = std::move(size);
    const RolledSize& z = c.size;
    c.N = designAxialForce(m);
    switch (in.moment) {
    case MomentCase::EndMoments:
        c.load = basicCombination(m.gammaG, in.MGk, m.gammaQ, in.MQk);
        c.M2 = in.ratio * c.load;
        c.Mx = std::max(std::abs(c.load), std::abs(c.M2));
        break;
    case MomentCase::Uniform:
        c.load = basicCombination(m.gammaG, in.gk, m.gammaQ, in.qk);
        c.Mx = c.load * m.length * m.length / K_uniform_moment;
        break;
    case MomentCase::Point:
        c.load = basicCombination(m.gammaG, in.Gk, m.gammaQ, in.Qk);
        c.Mx = c.load * m.length / K_point_moment;
        break;
    }
    c.thickness = thickestPlate(z);
    c.f = steelStrength(m.grade, c.thickness).value_or(0);
    const AxisClasses classes = bucklingClasses(z);
    c.x = axisBuckling(m.muX, m.length, z.ix, classes.x, m.grade);
    c.y = axisBuckling(m.muY, m.length, z.iy, classes.y, m.grade);
    c.NEx = reducedEulerLoad(z.area, c.x.lambda) / K_n_per_kn;
    const double l0x = m.muX * m.length * K_mm_per_m;
    c.Ncr = K_pi * K_pi * K_steel_modulus * z.Ix / (l0x * l0x) / K_n_per_kn;
    switch (in.moment) {
    case MomentCase::EndMoments:
        c.betaMx = K_beta_end_base + K_beta_end_slope * in.ratio;
        c.betaTx = std::max(K_beta_tx_least, (2 + in.ratio) / 3);
        break;
    case MomentCase::Uniform:
        c.betaMx = 1 - K_beta_uniform * c.N / c.Ncr;
        c.betaTx = 1;
        break;
    case MomentCase::Point:
        c.betaMx = 1 - K_beta_point * c.N / c.Ncr;
        c.betaTx = 1;
        break;
    }
    const double epsK = epsilonK(m.grade);
    if (z.family == SectionFamily::Channel) {
        const FlangedOutline& o = z.outline;
        c.phiB = inelasticStabilityFactor(
            channelStabilityFactor(o.B, o.t, c.y.effectiveLength * K_mm_per_m, o.h, epsK));
    } else if (c.y.lambda <= K_uniform_bending_lambda_limit * epsK) {
        c.phiB = uniformBendingStabilityFactor(c.y.lambda, epsK);
    } else {
        const FlangedOutline& o = z.outline;
        c.phiB = inelasticStabilityFactor(hBeamStabilityFactor(
            K_beta_b_member, c.y.lambda, z.area, o.h, z.Wx, o.t, K_eta_b_member, epsK));
    }
    std::vector<Step> classSteps;
    c.section = sectionOf(in, c, classSteps);
    c.checks.push_back(strengthCheck(in, c, std::move(classSteps)));
    c.checks.push_back(inPlaneCheck(in, c));
    c.checks.push_back(outOfPlaneCheck(in, c));
    c.checks.push_back(localCheck(c));
    c.verdict = verdictOf(c.checks);
    return c;
}

} // namespace

double compressionBendingStrength(double N, double area, double Mx, double gammaX, double Wx,
                                  double f) {
    return (N / area + Mx / (gammaX * Wx)) / f;
}

double reducedEulerLoad(double area, double lambdaX) {
    return K_pi * K_pi * K_steel_modulus * area / (K_euler_reduction * lambdaX * lambdaX);
}

std::optional<double> inPlaneStability(double N, double phiX, double area, double betaMx, double Mx,
                                       double gammaX, double W1x, double NEx, double f) {
    const double amplification = 1 - K_second_order * N / NEx;
    if (!(amplification > 0)) {
        return std::nullopt;
    }
    return N / (phiX * area * f) + betaMx * Mx / (gammaX * W1x * amplification * f);
}

double outOfPlaneStability(double N, double phiY, double area, double eta, double betaTx, double Mx,
                           double phiB, double W1x, double f) {
    return N / (phiY * area * f) + eta * betaTx * Mx / (phiB * W1x * f);
}

std::optional<MemberFault> beamColumnInputFault(const BeamColumnInput& in) {
    if (isAngleFamily(in.member.family)) {
        return MemberFault{MemberField::Family, MemberFaultReason::AxialOnly, 0};
    }
    if (auto fault = memberInputFault(in.member)) {
        return fault;
    }
    struct Number {
        MemberField field;
        double value;
    };
    std::vector<Number> numbers;
    switch (in.moment) {
    case MomentCase::EndMoments:
        numbers = {
            {MemberField::MGk, in.MGk}, {MemberField::MQk, in.MQk}, {MemberField::Ratio, in.ratio}};
        break;
    case MomentCase::Uniform:
        numbers = {{MemberField::UniformGk, in.gk}, {MemberField::UniformQk, in.qk}};
        break;
    case MomentCase::Point:
        numbers = {{MemberField::PointGk, in.Gk}, {MemberField::PointQk, in.Qk}};
        break;
    }
    for (const Number& number : numbers) {
        if (auto fault = numberFault(number.field, number.value)) {
            return fault;
        }
    }
    return std::nullopt;
}

Outcome<BeamColumnResult, MemberFault> checkBeamColumn(const BeamColumnInput& input) {
    if (auto fault = beamColumnInputFault(input)) {
        return *fault;
    }
    BeamColumnResult result;
    const SectionFamily family = input.member.family;
    if (!isFlangedFamily(family)) {
        return result;
    }
    const std::size_t rows = catalogRows(family).size();
    result.sizes.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        if (!inSeries(input.member, row)) {
            continue;
        }
        result.sizes.push_back(checkSize(input, *flangedSize(family, row)));
        BeamColumnSizeCheck& added = result.sizes.back();
        dropSteps(added.checks);
        if (added.verdict.passes &&
            (!result.lightest || added.size.weight < result.sizes[*result.lightest].size.weight)) {
            result.lightest = result.sizes.size() - 1;
        }
    }
    return result;
}

Outcome<std::optional<BeamColumnSizeCheck>, MemberFault>
checkBeamColumnSize(const BeamColumnInput& input, std::size_t row) {
    if (auto fault = beamColumnInputFault(input)) {
        return *fault;
    }
    std::optional<RolledSize> size = flangedSize(input.member.family, row);
    if (!size) {
        return std::optional<BeamColumnSizeCheck>();
    }
    return std::optional<BeamColumnSizeCheck>(checkSize(input, std::move(*size)));
}

Text momentCaseName(MomentCase moment) {
    switch (moment) {
    case MomentCase::EndMoments:
        return cp936("端弯矩");
    case MomentCase::Uniform:
        return cp936("均布荷载");
    case MomentCase::Point:
        break;
    }
    return cp936("跨中集中荷载");
}

} // namespace engcalc
