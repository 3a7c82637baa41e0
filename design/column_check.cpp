#include "column_check.h"

#include <algorithm>
#include <cmath>

#include "check_steps.h"
#include "half_section_moment.h"
#include "local_stability.h"
#include "units.h"

namespace engcalc {
namespace {

// GB 50017-2017 7.2.2: λz = 4.21·b1/t of an unequal angle, b1 its long leg.
constexpr double K_angle_torsion = 4.21;
constexpr double K_equivalent_term = 0.25;

// The most steps a check sets out, so that each list is allocated once.
constexpr std::size_t K_stability_steps = 20;
constexpr std::size_t K_plate_steps = 10;

// GB 50017-2017 7.2.2: the equivalent slenderness of an unequal angle, λv[1 + 0.25(λz/λv)²]
// when λv ≥ λz, else λz[1 + 0.25(λv/λz)²].
EquivalentSlenderness equivalentSlenderness(const RolledSize& z, double l0) {
    EquivalentSlenderness e;
    e.lambdaZ = K_angle_torsion * z.legs.B / z.legs.t;
    e.lambdaV = l0 * K_mm_per_m / z.iMin;
    const double larger = std::max(e.lambdaV, e.lambdaZ);
    const double smaller = std::min(e.lambdaV, e.lambdaZ);
    e.lambda = larger * (1 + K_equivalent_term * (smaller / larger) * (smaller / larger));
    return e;
}

Step epsilonStep(SteelGrade grade, double epsK) {
    Step eps{.formula = "εk = √(235/fy)", .numbers = "√(235/{})", .result = epsK};
    eps.values = {steelYield(grade)};
    return eps;
}

void angleSlendernessSteps(const ColumnSizeCheck& c, std::vector<Step>& steps) {
    const AxisBuckling& x = c.x;
    Step l0{.formula = "l0 = μ·L", .numbers = "{} × {}", .result = x.effectiveLength, .unit = "m"};
    l0.values = {x.mu, x.effectiveLength / x.mu};
    Step major{.formula = "λx = l0/iv",
               .numbers = "{} × 10^3/{}",
               .result = x.lambda,
               .note = "（绕强主轴）"};
    major.values = {x.effectiveLength, x.radius};
    steps.insert(steps.end(), {l0, major});
    if (!c.equivalent) {
        Step minor{.formula = "λy = l0/iu",
                   .numbers = "{} × 10^3/{}",
                   .result = c.y.lambda,
                   .note = "（绕弱主轴）"};
        minor.values = {x.effectiveLength, c.size.iMin};
        steps.push_back(minor);
        steps.push_back(
            Step{.formula = "等边角钢绕两主轴的计算长度相等，不计弯扭屈曲（第7.2.2条）"});
        return;
    }
    const EquivalentSlenderness& e = *c.equivalent;
    Step v{.formula = "λv = l0/iu",
           .numbers = "{} × 10^3/{}",
           .result = e.lambdaV,
           .note = "（绕弱主轴）"};
    v.values = {x.effectiveLength, c.size.iMin};
    Step z{.formula = "λz = 4.21·b1/t", .numbers = "4.21 × {}/{}", .result = e.lambdaZ};
    z.values = {c.size.legs.B, c.size.legs.t};
    const bool flexural = e.lambdaV >= e.lambdaZ;
    Step y{.formula = flexural ? "λv ≥ λz：λy = λv·[1 + 0.25·(λz/λv)^2]"
                               : "λv < λz：λy = λz·[1 + 0.25·(λv/λz)^2]",
           .numbers = "{} × [1 + 0.25 × ({}/{})^2]",
           .result = e.lambda,
           .note = "（弯扭屈曲的换算长细比，第7.2.2条）"};
    if (flexural) {
        y.values = {e.lambdaV, e.lambdaZ, e.lambdaV};
    } else {
        y.values = {e.lambdaZ, e.lambdaV, e.lambdaZ};
    }
    steps.insert(steps.end(), {v, z, y});
}

DesignCheck stabilityCheck(const ColumnInput& in, const ColumnSizeCheck& c) {
    DesignCheck check{.kind = CheckKind::AxialStability, .clause = "第7.2.1条、附录D"};
    check.steps.reserve(K_stability_steps);
    const SteelGrade grade = in.member.grade;
    if (isAngleFamily(c.size.family)) {
        angleSlendernessSteps(c, check.steps);
    } else {
        appendSlendernessSteps(MemberAxis::X, c.x, in.member.length, check.steps);
        appendSlendernessSteps(MemberAxis::Y, c.y, in.member.length, check.steps);
    }
    Step row{.formula = "截面分类：{s}"};
    row.texts = {bucklingClassRow(c.size)};
    check.steps.push_back(row);
    appendStabilitySteps(MemberAxis::X, c.x, grade, check.steps);
    appendStabilitySteps(MemberAxis::Y, c.y, grade, check.steps);
    Step phi{.formula = "φ = min(φx, φy)",
             .numbers = "min({}, {})",
             .result = c.phi,
             .note = c.axis == MemberAxis::X ? "（绕 x 轴屈曲）" : "（绕 y 轴屈曲）"};
    phi.values = {c.x.phi, c.y.phi};
    check.steps.push_back(phi);
    check.steps.push_back(strengthStep("f", c.f, grade, c.thickness));
    const double area = c.size.area;
    check.demand = c.N * K_n_per_kn / (c.phi * area);
    check.capacity = c.f;
    check.ratio = check.demand / check.capacity;
    Step ratio{.formula = "N/(φ·A·f)", .numbers = "{} × 10^3/({} × {} × {}) = {r}"};
    ratio.values = {c.N, c.phi, area, c.f, check.ratio};
    ratio.note = verdictNote(check.ratio);
    check.steps.push_back(ratio);
    return check;
}

DesignCheck slendernessCheck(const ColumnInput& in, const ColumnSizeCheck& c) {
    DesignCheck check{.kind = CheckKind::Slenderness, .clause = "第7.4.6条"};
    if (in.limitLambda == 0) {
        check.applies = false;
        check.steps.push_back(Step{.formula = "[λ] = 0：不验算长细比"});
        return check;
    }
    if (isAngleFamily(c.size.family)) {
        const double lambda = c.equivalent ? c.equivalent->lambdaV : c.y.lambda;
        check.demand = lambda;
        check.steps.push_back(Step{.formula = "λmax = l0/iu", .result = lambda});
    } else {
        check.demand = std::max(c.x.lambda, c.y.lambda);
        Step largest{
            .formula = "λmax = max(λx, λy)", .numbers = "max({}, {})", .result = check.demand};
        largest.values = {c.x.lambda, c.y.lambda};
        check.steps.push_back(largest);
    }
    check.capacity = in.limitLambda;
    check.ratio = check.demand / check.capacity;
    check.steps.push_back(Step{.formula = "[λ]", .result = in.limitLambda});
    check.steps.push_back(ratioStep("λmax/[λ]", check.demand, check.capacity, check.ratio));
    return check;
}

// GB 50017-2017 (7.3.1-1), (7.3.1-2): the flange outstands and the web of an I or H section.
void flangedPlateCheck(const ColumnInput& in, const ColumnSizeCheck& c, DesignCheck& check) {
    const FlangedOutline& o = c.size.outline;
    const double largest = std::max(c.x.lambda, c.y.lambda);
    const double lambda = heldSlenderness(largest);
    Step taken{.formula = "λ = max(λx, λy)", .numbers = "max({}, {})", .result = largest};
    taken.values = {c.x.lambda, c.y.lambda};
    Step held{.formula = "取 λ = min(max(λ, 30), 100)",
              .numbers = "min(max({}, 30), 100)",
              .result = lambda};
    held.values = {largest};
    const double b = flangeOutstand(o);
    const double h0 = webFlat(o);
    const double flangeRatio = b / o.t;
    const double webRatio = h0 / o.tw;
    const double flangeLimit = axialFlangeLimit(lambda, c.epsK);
    const double webLimit = axialWebLimit(lambda, c.epsK);
    Step flange{.formula = "b/t", .numbers = "{}/{}", .result = flangeRatio};
    flange.values = {b, o.t};
    Step flangeBound{.formula = "[b/t] = (10 + 0.1λ)εk",
                     .numbers = "(10 + 0.1 × {}) × {}",
                     .result = flangeLimit,
                     .note = "（式7.3.1-2）"};
    flangeBound.values = {lambda, c.epsK};
    Step web{.formula = "h0/tw", .numbers = "{}/{}", .result = webRatio};
    web.values = {h0, o.tw};
    Step webBound{.formula = "[h0/tw] = (25 + 0.5λ)εk",
                  .numbers = "(25 + 0.5 × {}) × {}",
                  .result = webLimit,
                  .note = "（式7.3.1-1）"};
    webBound.values = {lambda, c.epsK};
    check.ratio = std::max(flangeRatio / flangeLimit, webRatio / webLimit);
    check.demand = check.ratio;
    check.capacity = 1;
    Step ratio{.formula = "宽厚比/限值 = max((b/t)/[b/t], (h0/tw)/[h0/tw])",
               .numbers = "max({}/{}, {}/{}) = {r}"};
    ratio.values = {flangeRatio, flangeLimit, webRatio, webLimit, check.ratio};
    ratio.note = verdictNote(check.ratio);
    check.steps.insert(check.steps.end(),
                       {taken, held, epsilonStep(in.member.grade, c.epsK), outstandStep(c.size, b),
                        flange, flangeBound, webFlatStep(c.size, h0), web, webBound, ratio});
}

// GB 50017-2017 (7.3.1-5), (7.3.1-6): the legs of an equal angle, λ about its minor axis.
void equalAnglePlateCheck(const ColumnInput& in, const ColumnSizeCheck& c, DesignCheck& check) {
    const AngleLegs& legs = c.size.legs;
    const double lambda = c.y.lambda;
    const double w = legs.b - legs.t - legs.r;
    const double ratio = w / legs.t;
    const double limit = equalAngleLegLimit(lambda, c.epsK);
    const bool stocky = lambda <= K_angle_slenderness_change * c.epsK;
    Step taken{.formula = "λ = l0/iu", .result = lambda};
    Step plate{.formula = "w = b - t - r", .numbers = "{} - {} - {}", .result = w, .unit = "mm"};
    plate.values = {legs.b, legs.t, legs.r};
    Step leg{.formula = "w/t", .numbers = "{}/{}", .result = ratio};
    leg.values = {w, legs.t};
    Step bound{.formula =
                   stocky ? "λ ≤ 80εk = {}：[w/t] = 15εk" : "λ > 80εk = {}：[w/t] = 5εk + 0.125λ",
               .numbers = stocky ? "15 × {}" : "5 × {} + 0.125 × {}",
               .result = limit,
               .note = stocky ? "（式7.3.1-5）" : "（式7.3.1-6）"};
    bound.values = {K_angle_slenderness_change * c.epsK, c.epsK, lambda};
    check.ratio = ratio / limit;
    check.demand = ratio;
    check.capacity = limit;
    check.steps.insert(check.steps.end(),
                       {taken, epsilonStep(in.member.grade, c.epsK), plate, leg, bound,
                        ratioStep("宽厚比/限值 = (w/t)/[w/t]", ratio, limit, check.ratio)});
}

DesignCheck localCheck(const ColumnInput& in, const ColumnSizeCheck& c) {
    DesignCheck check{.kind = CheckKind::LocalStability, .clause = "第7.3.1条"};
    check.steps.reserve(K_plate_steps);
    switch (c.size.family) {
    case SectionFamily::IBeam:
    case SectionFamily::HBeam:
        flangedPlateCheck(in, c, check);
        break;
    case SectionFamily::EqualAngle:
        equalAnglePlateCheck(in, c, check);
        break;
    default:
        check.applies = false;
        check.steps.push_back(
            Step{.formula = "第7.3.1条未列{s}的宽厚比限值，不验算",
                 .texts = {c.size.family == SectionFamily::Channel ? "槽钢" : "不等边角钢"}});
        break;
    }
    return check;
}

ColumnSizeCheck checkSize(const ColumnInput& in, RolledSize size) {
    const MemberInput& m = in.member;
    ColumnSizeCheck c;
    c.size = std::move(size);
    const RolledSize& z = c.size;
    c.N = designAxialForce(m);
    c.epsK = epsilonK(m.grade);
    c.thickness = thickestPlate(z);
    c.f = steelStrength(m.grade, c.thickness).value_or(0);
    const AxisClasses classes = bucklingClasses(z);
    if (isAngleFamily(z.family)) {
        c.x = axisBuckling(m.muX, m.length, z.iMax, classes.x, m.grade);
        if (z.family == SectionFamily::UnequalAngle) {
            c.equivalent = equivalentSlenderness(z, c.x.effectiveLength);
            c.y = bucklingAt(c.equivalent->lambda, classes.y, m.grade);
            c.y.mu = m.muY;
            c.y.effectiveLength = c.x.effectiveLength;
            c.y.radius = z.iMin;
        } else {
            c.y = axisBuckling(m.muY, m.length, z.iMin, classes.y, m.grade);
        }
    } else {
        c.x = axisBuckling(m.muX, m.length, z.ix, classes.x, m.grade);
        c.y = axisBuckling(m.muY, m.length, z.iy, classes.y, m.grade);
    }
    c.axis = c.y.phi < c.x.phi ? MemberAxis::Y : MemberAxis::X;
    c.phi = std::min(c.x.phi, c.y.phi);
    c.checks.reserve(3);
    c.checks.push_back(stabilityCheck(in, c));
    c.checks.push_back(slendernessCheck(in, c));
    c.checks.push_back(localCheck(in, c));
    c.verdict = verdictOf(c.checks);
    return c;
}

} // namespace

double thickestPlate(const RolledSize& size) {
    return isAngleFamily(size.family) ? size.legs.t : std::max(size.outline.t, size.outline.tw);
}

Step webFlatStep(const RolledSize& size, double h0) {
    const FlangedOutline& o = size.outline;
    if (size.family == SectionFamily::HBeam) {
        Step step{.formula = "腹板 h0 = H - 2t2 - 2r",
                  .numbers = "{} - 2 × {} - 2 × {}",
                  .result = h0,
                  .unit = "mm"};
        step.values = {o.h, o.t, o.r};
        return step;
    }
    Step step{.formula = "腹板 h0 = h - 2t - 2s·(w/2 - r) - 2r·√(1 + s^2)",
              .numbers = "{} - 2 × {} - 2 × {} × ({}/2 - {}) - 2 × {} × √(1 + {}^2)",
              .result = h0,
              .unit = "mm",
              .note = "（w = {} mm，s = {}）"};
    step.values = {o.h, o.t, o.s, o.w, o.r, o.r, o.s, o.w, o.s};
    return step;
}

Step outstandStep(const RolledSize& size, double b) {
    const FlangedOutline& o = size.outline;
    const bool channel = size.family == SectionFamily::Channel;
    Step step{.formula = channel ? "翼缘 b = (B - tw) - r" : "翼缘 b = (B - tw)/2 - r",
              .numbers = channel ? "({} - {}) - {}" : "({} - {})/2 - {}",
              .result = b,
              .unit = "mm"};
    step.values = {o.B, o.tw, o.r};
    return step;
}

std::optional<MemberFault> columnInputFault(const ColumnInput& in) {
    if (auto fault = memberInputFault(in.member)) {
        return fault;
    }
    return numberFault(MemberField::LimitLambda, in.limitLambda);
}

Outcome<ColumnResult, MemberFault> checkColumn(const ColumnInput& input) {
    if (auto fault = columnInputFault(input)) {
        return *fault;
    }
    ColumnResult result;
    const SectionFamily family = input.member.family;
    const std::size_t rows = family == SectionFamily::Custom ? 0 : catalogRows(family).size();
    result.sizes.reserve(rows);
    for (std::size_t row = 0; row < rows; ++row) {
        if (!inSeries(input.member, row)) {
            continue;
        }
        result.sizes.push_back(checkSize(input, *rolledSize(family, row)));
        ColumnSizeCheck& added = result.sizes.back();
        dropSteps(added.checks);
        if (added.verdict.passes &&
            (!result.lightest || added.size.weight < result.sizes[*result.lightest].size.weight)) {
            result.lightest = result.sizes.size() - 1;
        }
    }
    return result;
}

Outcome<std::optional<ColumnSizeCheck>, MemberFault> checkColumnSize(const ColumnInput& input,
                                                                     std::size_t row) {
    if (auto fault = columnInputFault(input)) {
        return *fault;
    }
    std::optional<RolledSize> size = rolledSize(input.member.family, row);
    if (!size) {
        return std::optional<ColumnSizeCheck>();
    }
    return std::optional<ColumnSizeCheck>(checkSize(input, std::move(*size)));
}

} // namespace engcalc
