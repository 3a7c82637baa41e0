#include "beam_check.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "check_steps.h"
#include "codec.h"
#include "loads.h"
#include "units.h"

namespace engcalc {
namespace {

// An S5 flange counts only the outstand that S4 allows: 15εk·t (GB 50017-2017 6.1.1 注).
constexpr double K_effective_outstand = 15;

// The fewest and the most lateral supports between the supports the check takes.
constexpr int K_most_braces = 100;

struct FieldRule {
    BeamField field;
    double value;
    bool positive; // zero refused too, not only negative values
};

std::optional<BeamInputFault> fieldFault(const FieldRule& rule) {
    if (!std::isfinite(rule.value)) {
        return BeamInputFault{rule.field, FaultReason::NotFinite, 0};
    }
    if (rule.positive && rule.value <= 0) {
        return BeamInputFault{rule.field, FaultReason::NotPositive, 0};
    }
    if (rule.value < 0) {
        return BeamInputFault{rule.field, FaultReason::Negative, 0};
    }
    const double least = beamFieldMinimum(rule.field);
    if (rule.value < least) {
        return BeamInputFault{rule.field, FaultReason::BelowMinimum, least};
    }
    const double most = beamFieldMaximum(rule.field);
    if (rule.value > most) {
        return BeamInputFault{rule.field, FaultReason::AboveMaximum, most};
    }
    return std::nullopt;
}

double unbracedLength(const BeamInput& in) {
    return in.span / (in.braces + 1);
}

std::optional<BeamInputFault> inputFault(const BeamInput& in) {
    using enum BeamField;
    const std::array<FieldRule, 9> rules{{
        {Span, in.span, true},
        {Gk, in.gk, false},
        {Qk, in.qk, false},
        {PointGk, in.Gk, false},
        {PointQk, in.Qk, false},
        {Limit, in.limit, true},
        {GammaG, in.gammaG, true},
        {GammaQ, in.gammaQ, true},
        {Braces, static_cast<double>(in.braces), false},
    }};
    for (const FieldRule& rule : rules) {
        if (auto fault = fieldFault(rule)) {
            return fault;
        }
    }
    if (in.deck) {
        return std::nullopt;
    }
    // Appendix C gives φb of simply supported beams only.
    if (in.support != BeamSupport::Simple) {
        return BeamInputFault{Restraint, FaultReason::NeedsDeck, 0};
    }
    if (in.family == SectionFamily::IBeam && unbracedLength(in) > K_ibeam_table_longest) {
        return BeamInputFault{Restraint, FaultReason::OutsideTable, K_ibeam_table_longest};
    }
    return std::nullopt;
}

bool inSeries(const BeamInput& in, std::size_t row) {
    return in.family != SectionFamily::HBeam || in.series == HSeries::All ||
           hSeriesOfRow(row) == in.series;
}

Step classStep(std::string_view formula, double value, double thickness, double ratio,
               SectionClass sectionClass, double bound, double factor) {
    Step step{.formula = formula, .numbers = "{}/{}", .result = ratio};
    step.values = {value, thickness, factor, bound};
    step.texts = {sectionClassName(sectionClass)};
    step.note =
        sectionClass == SectionClass::S5 ? " → {s}（> {}εk = {}）" : " → {s}（≤ {}εk = {}）";
    return step;
}

// The elastic modulus at the compression fibre with each compression-flange outstand kept to
// 15εk·t from the end of the root fillet: the strips beyond it are taken out, and the neutral
// axis moves away from that flange.
double effectiveModulus(const RolledSize& size, double outstand, double epsK,
                        std::vector<Step>& steps) {
    const FlangedOutline& o = size.outline;
    const double kept = K_effective_outstand * epsK * o.t;
    const double strip = outstand - kept; // width taken out of one outstand
    const double n = o.n;
    const double removed = n * strip * o.t;
    const double arm = o.h / 2 - o.t / 2; // from the full section's axis to the strips
    const double area = size.area - removed;
    const double shift = removed * arm / area;
    const double I = size.Ix - n * (strip * o.t * o.t * o.t / 12 + strip * o.t * arm * arm) -
                     area * shift * shift;
    const double W = I / (o.h / 2 + shift);
    Step s1{.formula = "受压翼缘外伸宽度取 15εk·t",
            .numbers = "15 × {} × {}",
            .result = kept,
            .unit = "mm"};
    s1.values = {epsK, o.t};
    Step s2{.formula = "每侧扣除 Δb = b - 15εk·t", .numbers = "{} - {}", .result = strip};
    s2.values = {outstand, kept};
    s2.unit = "mm";
    Step s3{.formula = "ΔA = n·Δb·t", .numbers = "{} × {} × {}", .result = removed, .unit = "mm^2"};
    s3.values = {n, strip, o.t};
    Step s4{.formula = "中和轴下移 e = ΔA·(h/2 - t/2)/(A - ΔA)",
            .numbers = "{} × {}/({} - {})",
            .result = shift,
            .unit = "mm"};
    s4.values = {removed, arm, size.area, removed};
    Step s5{.formula = "I = Ix - n·(Δb·t^3/12 + Δb·t·(h/2 - t/2)^2) - (A - ΔA)·e^2",
            .numbers = "{} - {} × ({} × {}^3/12 + {} × {} × {}^2) - {} × {}^2",
            .result = I,
            .unit = "mm^4"};
    s5.values = {size.Ix, n, strip, o.t, strip, o.t, arm, area, shift};
    Step s6{.formula = "Wx = I/(h/2 + e)", .numbers = "{}/({} + {})", .result = W, .unit = "mm^3"};
    s6.values = {I, o.h / 2, shift};
    steps.insert(steps.end(), {s1, s2, s3, s4, s5, s6});
    return W;
}

BendingSection bendingSection(const BeamInput& in, const RolledSize& size,
                              std::vector<Step>& steps) {
    const FlangedOutline& o = size.outline;
    const bool channel = size.family == SectionFamily::Channel;
    const bool hBeam = size.family == SectionFamily::HBeam;
    BendingSection s;
    const double fy = steelYield(in.grade);
    s.epsK = epsilonK(in.grade);
    s.b = flangeOutstand(o);
    s.h0 = webFlat(o);
    const double flangeRatio = s.b / o.t;
    const double webRatio = s.h0 / o.tw;
    s.flangeClass = classOf(flangeRatio, s.epsK, K_bending_flange);
    s.webClass = classOf(webRatio, s.epsK, K_bending_web);
    s.sectionClass = std::max(s.flangeClass, s.webClass);
    s.gammaX = plasticFactorX(s.sectionClass);

    Step eps{.formula = "截面板件宽厚比等级（表3.5.1）：εk = √(235/fy)",
             .numbers = "√(235/{})",
             .result = s.epsK};
    eps.values = {fy};
    Step b{.formula = channel ? "翼缘 b = (B - tw) - r" : "翼缘 b = (B - tw)/2 - r",
           .numbers = channel ? "({} - {}) - {}" : "({} - {})/2 - {}",
           .result = s.b,
           .unit = "mm"};
    b.values = {o.B, o.tw, o.r};
    // the bound a plate stays within, or for S5 the S4 bound it passes
    const auto bound = [&](SectionClass c, const ClassBounds& bounds) {
        const SectionClass shown = std::min(c, SectionClass::S4);
        return std::pair{bounds.factors[static_cast<std::size_t>(shown)],
                         classBound(shown, s.epsK, bounds)};
    };
    const auto [flangeFactor, flangeBound] = bound(s.flangeClass, K_bending_flange);
    const auto [webFactor, webBound] = bound(s.webClass, K_bending_web);
    Step h0{.formula = hBeam ? "腹板 h0 = H - 2t2 - 2r" : "腹板 h0 = h - 2(t + rise/2 + r·tanφ)",
            .numbers = hBeam ? "{} - 2 × {} - 2 × {}" : "{} - 2 × ({} + {}/2 + {} × {})",
            .result = s.h0,
            .unit = "mm"};
    const FilletFigures fillet = filletFigures(o);
    if (hBeam) {
        h0.values = {o.h, o.t, o.r};
    } else {
        h0.values = {o.h, o.t, fillet.rise, o.r, fillet.tanPhi};
    }
    steps.insert(steps.end(),
                 {eps, b,
                  classStep("b/t", s.b, o.t, flangeRatio, s.flangeClass, flangeBound, flangeFactor),
                  h0, classStep("h0/tw", s.h0, o.tw, webRatio, s.webClass, webBound, webFactor)});
    Step cls{.formula = "截面等级 {s}，γx = {}（第6.1.2条）"};
    cls.texts = {sectionClassName(s.sectionClass)};
    cls.values = {s.gammaX};
    steps.push_back(cls);
    s.Wx = s.flangeClass == SectionClass::S5 ? effectiveModulus(size, s.b, s.epsK, steps) : size.Wx;
    s.f = steelStrength(in.grade, o.t).value_or(0);
    s.fv = steelShearStrength(in.grade, o.tw).value_or(0);
    return s;
}

DesignCheck bendingCheck(const BeamInput& in, const BeamSizeCheck& c,
                         std::vector<Step> classSteps) {
    DesignCheck check{.kind = CheckKind::Bending, .clause = "第6.1.1条"};
    check.steps = std::move(classSteps);
    const BendingSection& s = c.section;
    check.steps.push_back(strengthStep("f", s.f, in.grade, c.size.outline.t));
    check.demand = c.effects.moment * K_nmm_per_knm / (s.gammaX * s.Wx);
    check.capacity = s.f;
    check.ratio = check.demand / check.capacity;
    Step sigma{.formula = "σ = M/(γx·Wx)",
               .numbers = "{} × 10^6/({} × {})",
               .result = check.demand,
               .unit = "N/mm^2"};
    sigma.values = {c.effects.moment, s.gammaX, s.Wx};
    check.steps.push_back(sigma);
    check.steps.push_back(ratioStep("σ/f", check.demand, check.capacity, check.ratio));
    return check;
}

DesignCheck shearCheck(const BeamInput& in, const BeamSizeCheck& c) {
    DesignCheck check{.kind = CheckKind::Shear, .clause = "第6.1.3条"};
    const RolledSize& z = c.size;
    check.steps.push_back(strengthStep("fv", c.section.fv, in.grade, z.outline.tw));
    check.demand = c.effects.shear * K_n_per_kn * z.Sx / (z.Ix * z.outline.tw);
    check.capacity = c.section.fv;
    check.ratio = check.demand / check.capacity;
    Step tau{.formula = "τ = V·S/(Ix·tw)",
             .numbers = "{} × 10^3 × {}/({} × {})",
             .result = check.demand,
             .unit = "N/mm^2"};
    tau.values = {c.effects.shear, z.Sx, z.Ix, z.outline.tw};
    check.steps.push_back(tau);
    check.steps.push_back(ratioStep("τ/fv", check.demand, check.capacity, check.ratio));
    return check;
}

DesignCheck deflectionCheck(const BeamInput& in, const BeamSizeCheck& c) {
    DesignCheck check{.kind = CheckKind::Deflection, .clause = "附录B 表B.1.1"};
    const double l = c.deflectionLength * K_mm_per_m;
    Step limit{.formula = "[v] = l/n",
               .numbers = "{}/{}",
               .result = c.allowedDeflection,
               .note = "（l = {s}）"};
    limit.texts = {in.support == BeamSupport::Cantilever ? "2L（悬臂）" : "L"};
    limit.values = {l, in.limit};
    limit.unit = "mm";
    check.demand = c.effects.deflection;
    check.capacity = c.allowedDeflection;
    check.ratio = check.demand / check.capacity;
    check.steps.push_back(limit);
    check.steps.push_back(ratioStep("v/[v]", check.demand, check.capacity, check.ratio));
    return check;
}

// φb of one load kind by the family's rule, with its steps.
double stabilityFactor(const BeamInput& in, const RolledSize& z, LoadKind kind, double l1,
                       double epsK, std::vector<Step>& steps) {
    const FlangedOutline& o = z.outline;
    const LateralBracing bracing{in.braces, kind, in.loadHeight};
    const std::string_view kindName = kind == LoadKind::Uniform ? "均布荷载" : "集中荷载";
    const double l1mm = l1 * K_mm_per_m;
    switch (z.family) {
    case SectionFamily::HBeam: {
        const double lambdaY = l1mm / z.iy;
        const double xi = l1mm * o.t / (o.B * o.h);
        const double betaB = equivalentMomentFactor(bracing, xi);
        const double phiB = hBeamStabilityFactor(betaB, lambdaY, z.area, o.h, z.Wx, o.t, 0, epsK);
        Step lambda{.formula = "λy = l1/iy", .numbers = "{} × 10^3/{}", .result = lambdaY};
        lambda.values = {l1, z.iy};
        Step xiStep{.formula = "ξ = l1·t1/(b1·h)", .numbers = "{} × {}/({} × {})", .result = xi};
        xiStep.values = {l1mm, o.t, o.B, o.h};
        Step beta{.formula = "βb", .result = betaB, .note = "（表C.0.1，{s}作用于{s}，跨中{s}）"};
        beta.texts = {kindName, in.loadHeight == LoadHeight::TopFlange ? "上翼缘" : "下翼缘",
                      in.braces == 0 ? "无侧向支承" : "有侧向支承"};
        Step phi{.formula = "φb = βb·(4320/λy^2)·(A·h/Wx)·[√(1 + (λy·t1/(4.4h))^2) + ηb]·εk^2",
                 .numbers = "{} × (4320/{}^2) × ({} × {}/{}) × [√(1 + ({} × {}/(4.4 × {}))^2) + "
                            "0] × {}^2",
                 .result = phiB,
                 .note = "（式C.0.1-1，ηb = 0）"};
        phi.values = {betaB, lambdaY, z.area, o.h, z.Wx, lambdaY, o.t, o.h, epsK};
        steps.insert(steps.end(), {lambda, xiStep, beta, phi});
        return phiB;
    }
    case SectionFamily::IBeam: {
        const double number = o.h / K_mm_per_cm; // the I-beam's number is its depth in cm
        const IBeamTableReading r = *iBeamStabilityFactor(number, bracing, l1, epsK);
        static constexpr std::array<std::string_view, 3> groupsRow1{"10～20", "22～32", "36～63"};
        static constexpr std::array<std::string_view, 3> groups{"10～20", "22～40", "45～63"};
        const double at = std::max(l1, K_ibeam_table_shortest);
        Step read{.formula = "表C.0.2 第{}项（{s}），{}号工字钢属 {s} 一组，"
                             "l1 = {} m 查 {} m 与 {} m 两栏：表值",
                  .numbers = "{} + ({} - {}) × ({} - {})/({} - {})",
                  .result = r.value};
        const auto group = static_cast<std::size_t>(r.group - 1);
        static constexpr std::array<std::string_view, 5> rows{
            "集中荷载作用于上翼缘", "集中荷载作用于下翼缘", "均布荷载作用于上翼缘",
            "均布荷载作用于下翼缘", "跨中有侧向支承"};
        read.texts = {rows[static_cast<std::size_t>(r.row - 1)],
                      (r.row == 1 ? groupsRow1 : groups)[group]};
        read.values = {static_cast<double>(r.row),
                       number,
                       l1,
                       r.l1Low,
                       r.l1High,
                       r.valueLow,
                       r.valueHigh,
                       r.valueLow,
                       at,
                       r.l1Low,
                       r.l1High,
                       r.l1Low};
        Step phi{.formula = "φb = 表值·εk^2", .numbers = "{} × {}^2", .result = r.phiB};
        phi.values = {r.value, epsK};
        steps.insert(steps.end(), {read, phi});
        return r.phiB;
    }
    default: {
        const double phiB = channelStabilityFactor(o.B, o.t, l1mm, o.h, epsK);
        Step phi{.formula = "φb = 570·b·t/(l1·h)·εk^2",
                 .numbers = "570 × {} × {}/({} × {}) × {}^2",
                 .result = phiB,
                 .note = "（式C.0.3）"};
        phi.values = {o.B, o.t, l1mm, o.h, epsK};
        steps.push_back(phi);
        return phiB;
    }
    }
}

DesignCheck stabilityCheck(const BeamInput& in, const BeamSizeCheck& c) {
    DesignCheck check{.kind = CheckKind::Stability, .clause = "第6.2.2条、附录C"};
    check.figures = {{"l1_(m)", 0}, {"φb", 0}};
    if (in.deck) {
        check.applies = false;
        check.steps.push_back(Step{.formula = "受压翼缘有铺板（6.2.1），不验算整体稳定"});
        return check;
    }
    const double l1 = unbracedLength(in);
    Step length{.formula = "l1 = L/(n + 1)",
                .numbers = "{}/({} + 1)",
                .result = l1,
                .unit = "m",
                .note = "（n 为跨中侧向支承点数）"};
    length.values = {in.span, static_cast<double>(in.braces)};
    check.steps.push_back(length);
    const std::vector<LoadKind> kinds = stabilityLoadKinds(in);
    // channels take one φb whatever the load
    const std::size_t taken = c.size.family == SectionFamily::Channel ? 1 : kinds.size();
    double phiB = 0;
    for (std::size_t i = 0; i < taken; ++i) {
        const double factor =
            stabilityFactor(in, c.size, kinds[i], l1, c.section.epsK, check.steps);
        phiB = i == 0 ? factor : std::min(phiB, factor);
    }
    if (taken > 1) {
        Step smaller{.formula = "均布与集中荷载并存，取较小者 φb", .result = phiB};
        check.steps.push_back(smaller);
    }
    const double used = inelasticStabilityFactor(phiB);
    if (phiB > K_elastic_phi_b_limit) {
        Step corrected{.formula = "φb > 0.6：φb' = 1.07 - 0.282/φb",
                       .numbers = "1.07 - 0.282/{}",
                       .result = inelasticFormula(phiB),
                       .note = used == 1.0 ? "，取 1.0（式C.0.1-7）" : "（式C.0.1-7）"};
        corrected.values = {phiB};
        check.steps.push_back(corrected);
    } else {
        check.steps.push_back(Step{.formula = "φb ≤ 0.6，不作修正（式C.0.1-7）"});
    }
    const BendingSection& s = c.section;
    check.steps.push_back(strengthStep("f", s.f, in.grade, c.size.outline.t));
    check.demand = c.effects.moment * K_nmm_per_knm / (used * s.Wx);
    check.capacity = s.f;
    check.ratio = check.demand / check.capacity;
    Step ratio{.formula = "M/(φb·Wx·f)", .numbers = "{} × 10^6/({} × {} × {}) = {r}"};
    ratio.values = {c.effects.moment, used, s.Wx, s.f, check.ratio};
    ratio.note = verdictNote(check.ratio);
    check.steps.push_back(ratio);
    check.figures = {{"l1_(m)", l1}, {"φb", used}};
    return check;
}

BeamSizeCheck checkSize(const BeamInput& in, RolledSize size) {
    BeamSizeCheck c;
    c.size = std::move(size);
    const RolledSize& z = c.size;
    BeamLoads& loads = c.loads;
    loads.selfWeight = in.selfWeight ? selfWeightLoad(z.weight) : 0;
    loads.q = basicCombination(in.gammaG, in.gk + loads.selfWeight, in.gammaQ, in.qk);
    loads.P = basicCombination(in.gammaG, in.Gk, in.gammaQ, in.Qk);
    loads.qk = in.gk + loads.selfWeight + in.qk;
    loads.Pk = in.Gk + in.Qk;
    c.effects = peakEffects(c.loading(in));
    c.deflectionLength = in.span * effectCoefficients(in.support).deflectionLength;
    c.allowedDeflection = c.deflectionLength * K_mm_per_m / in.limit;

    std::vector<Step> classSteps;
    c.section = bendingSection(in, z, classSteps);
    c.checks.push_back(bendingCheck(in, c, std::move(classSteps)));
    c.checks.push_back(shearCheck(in, c));
    c.checks.push_back(deflectionCheck(in, c));
    c.checks.push_back(stabilityCheck(in, c));
    c.verdict = verdictOf(c.checks);
    return c;
}

} // namespace

double beamFieldMinimum(BeamField field) {
    switch (field) {
    case BeamField::Span:
        return 0.1;
    case BeamField::Limit:
        return 1;
    default:
        return 0;
    }
}

double beamFieldMaximum(BeamField field) {
    switch (field) {
    case BeamField::Span:
        return 100;
    case BeamField::Gk:
    case BeamField::Qk:
    case BeamField::PointGk:
    case BeamField::PointQk:
    case BeamField::Limit:
        return 10000;
    case BeamField::Braces:
        return K_most_braces;
    case BeamField::GammaG:
    case BeamField::GammaQ:
    case BeamField::Restraint:
        break;
    }
    return 10;
}

BeamLoading BeamSizeCheck::loading(const BeamInput& input) const {
    return {
        input.support, input.span, loads.q, loads.P, loads.qk, loads.Pk, K_steel_modulus * size.Ix};
}

std::vector<LoadKind> stabilityLoadKinds(const BeamInput& input) {
    const bool uniform = input.gk != 0 || input.qk != 0;
    const bool point = input.Gk != 0 || input.Qk != 0;
    if (point && uniform) {
        return {LoadKind::Uniform, LoadKind::Point};
    }
    return {point ? LoadKind::Point : LoadKind::Uniform};
}

Outcome<BeamResult, BeamInputFault> checkBeam(const BeamInput& input) {
    if (auto fault = inputFault(input)) {
        return *fault;
    }
    BeamResult result;
    if (!isFlangedFamily(input.family)) {
        return result;
    }
    const std::size_t rows = catalogRows(input.family).size();
    result.sizes.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        if (!inSeries(input, row)) {
            continue;
        }
        result.sizes.push_back(checkSize(input, *flangedSize(input.family, row)));
        const BeamSizeCheck& added = result.sizes.back();
        // the lightest passing size; an equal weight keeps the earlier row
        if (added.verdict.passes &&
            (!result.lightest || added.size.weight < result.sizes[*result.lightest].size.weight)) {
            result.lightest = result.sizes.size() - 1;
        }
    }
    return result;
}

Outcome<std::optional<BeamSizeCheck>, BeamInputFault> checkBeamSize(const BeamInput& input,
                                                                    std::size_t row) {
    if (auto fault = inputFault(input)) {
        return *fault;
    }
    std::optional<RolledSize> size = flangedSize(input.family, row);
    if (!size) {
        return std::optional<BeamSizeCheck>();
    }
    return std::optional<BeamSizeCheck>(checkSize(input, std::move(*size)));
}

Text beamSupportName(BeamSupport support) {
    switch (support) {
    case BeamSupport::Simple:
        return cp936("简支");
    case BeamSupport::Cantilever:
        return cp936("悬臂");
    case BeamSupport::Fixed:
        break;
    }
    return cp936("两端固定");
}

Text loadHeightName(LoadHeight height) {
    return height == LoadHeight::TopFlange ? cp936("上翼缘") : cp936("下翼缘");
}

} // namespace engcalc
