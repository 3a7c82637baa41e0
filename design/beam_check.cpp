#include "beam_check.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "channel_section.h"
#include "codec.h"
#include "half_section_moment.h"
#include "hbeam_section.h"
#include "ibeam_section.h"
#include "math_constants.h"
#include "number_text.h"
#include "rolled_steel_properties.h"
#include "size_names.h"

namespace engcalc {
namespace {

constexpr double K_gravity = 9.80665;      // m/s², kg of mass to N of weight
constexpr double K_steel_modulus = 206000; // E, N/mm²

// One band of a grade's design strengths: up to `thickness` mm, f and fv in N/mm².
struct StrengthBand {
    double thickness;
    double f;
    double fv;
};

struct GradeStrengths {
    double fy;
    std::array<StrengthBand, 5> bands; // unused bands have thickness 0
};

constexpr std::array<GradeStrengths, K_steel_grade_count> K_grades{{
    {235, {{{16, 215, 125}, {40, 205, 120}, {100, 200, 115}, {0, 0, 0}, {0, 0, 0}}}},
    {355, {{{16, 305, 175}, {40, 295, 170}, {63, 290, 165}, {80, 280, 160}, {100, 270, 155}}}},
    {390, {{{16, 345, 200}, {40, 330, 190}, {63, 310, 180}, {100, 295, 170}, {0, 0, 0}}}},
    {420, {{{16, 375, 215}, {40, 355, 205}, {63, 320, 185}, {100, 305, 175}, {0, 0, 0}}}},
    {460, {{{16, 410, 235}, {40, 390, 225}, {63, 355, 205}, {100, 340, 195}, {0, 0, 0}}}},
}};

const GradeStrengths& strengthsOf(SteelGrade grade) {
    return K_grades[static_cast<std::size_t>(grade)];
}

// The band holding a thickness; each band includes its upper limit.
const StrengthBand* bandOf(SteelGrade grade, double thickness) {
    for (const StrengthBand& band : strengthsOf(grade).bands) {
        if (band.thickness > 0 && thickness <= band.thickness) {
            return &band;
        }
    }
    return nullptr;
}

// The class of a width-to-thickness ratio against the S1–S4 limits (times εk) and the S5
// limit; past the S5 limit the part is still taken as S5.
SectionClass classOf(double ratio, double epsK, const std::array<double, 4>& limits) {
    for (std::size_t i = 0; i < limits.size(); ++i) {
        if (ratio <= limits[i] * epsK) {
            return static_cast<SectionClass>(i);
        }
    }
    return SectionClass::S5;
}

constexpr std::array<double, 4> K_flange_limits{9, 11, 13, 15};
constexpr std::array<double, 4> K_web_limits{65, 72, 93, 124};

struct CatalogFigures {
    double area;   // mm²
    double weight; // kg/m
    double Ix;     // mm⁴
    double Wx;     // mm³
};

CatalogFigures catalogFigures(SectionFamily family, const FlangedOutline& o) {
    switch (family) {
    case SectionFamily::IBeam: {
        const IBeamSection s(o.h, o.B, o.tw, o.t, o.r, o.s);
        return {s.area(), s.weight(), s.momentX(), s.modulusX()};
    }
    case SectionFamily::Channel: {
        const ChannelSection s(o.h, o.B, o.tw, o.t, o.r, o.s);
        return {s.area(), s.weight(), s.momentX(), s.modulusX()};
    }
    default: {
        const HBeamSection s(o.h, o.B, o.tw, o.t, o.r);
        return {s.area(), s.weight(), s.momentX(), s.modulusX()};
    }
    }
}

// The elastic modulus at the compression fibre with each compression-flange outstand kept to
// `kept` mm from the end of the root fillet: the strips beyond it are taken out, and the
// neutral axis moves away from that flange.
double effectiveModulus(const FlangedOutline& o, const CatalogFigures& full, double outstand,
                        double kept) {
    const double strip = outstand - kept; // width taken out of one outstand
    const double removed = o.n * strip * o.t;
    const double arm = o.h / 2 - o.t / 2; // from the full section's axis to the strips
    const double area = full.area - removed;
    const double shift = removed * arm / area;
    const double I = full.Ix - o.n * (strip * o.t * o.t * o.t / 12 + strip * o.t * arm * arm) -
                     area * shift * shift;
    return I / (o.h / 2 + shift);
}

struct FieldRule {
    BeamInputField field;
    double value;
    bool positive; // zero refused too, not only negative values
};

Text fieldFault(const FieldRule& rule) {
    const Text name = beamFieldName(rule.field) + ' ';
    if (!std::isfinite(rule.value)) {
        return name + cp936("应为有限的数值");
    }
    if (rule.positive && rule.value <= 0) {
        return name + cp936("应大于 0");
    }
    if (rule.value < 0) {
        return name + cp936("不能为负");
    }
    const double most = beamFieldMaximum(rule.field);
    if (rule.value > most) {
        return name + cp936("不能超过 ") + normalForm(most);
    }
    return {};
}

std::optional<BeamInputFault> inputFault(const BeamInput& in) {
    using enum BeamInputField;
    const std::array<FieldRule, 8> rules{{
        {Span, in.span, true},
        {Gk, in.gk, false},
        {Qk, in.qk, false},
        {PointGk, in.Gk, false},
        {PointQk, in.Qk, false},
        {Limit, in.limit, true},
        {GammaG, in.gammaG, true},
        {GammaQ, in.gammaQ, true},
    }};
    for (const FieldRule& rule : rules) {
        Text message = fieldFault(rule);
        if (!message.empty()) {
            return BeamInputFault{rule.field, std::move(message)};
        }
    }
    return std::nullopt;
}

bool inSeries(SectionFamily family, HSeries series, std::size_t row) {
    return family != SectionFamily::HBeam || series == HSeries::All || hSeriesOfRow(row) == series;
}

// The largest effects of the design loads and the largest deflection under the
// characteristic ones, for a span in m, loads in kN/m and kN, E in N/mm² and I in mm⁴.
void applyEffects(BeamSupport support, double L, double EI, SizeCheck& c) {
    const double q = c.designQ, P = c.designP;
    const double mm = L * 1000;
    const double qk = c.characteristicQ; // kN/m is N/mm
    const double Pk = c.characteristicP * 1000;
    switch (support) {
    case BeamSupport::Simple:
        c.moment = q * L * L / 8 + P * L / 4;
        c.shear = q * L / 2 + P / 2;
        c.deflection = 5 * qk * mm * mm * mm * mm / (384 * EI) + Pk * mm * mm * mm / (48 * EI);
        c.deflectionLength = L;
        return;
    case BeamSupport::Cantilever:
        c.moment = q * L * L / 2 + P * L;
        c.shear = q * L + P;
        c.deflection = qk * mm * mm * mm * mm / (8 * EI) + Pk * mm * mm * mm / (3 * EI);
        // the limit of a cantilever is taken on twice its length
        c.deflectionLength = 2 * L;
        return;
    case BeamSupport::Fixed:
        c.moment = q * L * L / 12 + P * L / 8;
        c.shear = q * L / 2 + P / 2;
        c.deflection = qk * mm * mm * mm * mm / (384 * EI) + Pk * mm * mm * mm / (192 * EI);
        c.deflectionLength = L;
        return;
    }
}

SizeCheck checkSize(const BeamInput& in, std::size_t row, const SectionRowValues& values) {
    const FlangedOutline o = *flangedOutline(in.family, values);
    const CatalogFigures full = catalogFigures(in.family, o);
    SizeCheck c;
    c.row = row;
    c.name = sizeName(in.family, values);
    c.weight = full.weight;

    c.selfWeight = in.selfWeight ? full.weight * K_gravity / 1000 : 0;
    c.designQ = in.gammaG * (in.gk + c.selfWeight) + in.gammaQ * in.qk;
    c.designP = in.gammaG * in.Gk + in.gammaQ * in.Qk;
    c.characteristicQ = in.gk + c.selfWeight + in.qk;
    c.characteristicP = in.Gk + in.Qk;

    c.E = K_steel_modulus;
    c.Ix = full.Ix;
    c.WxCatalog = full.Wx;
    applyEffects(in.support, in.span, c.E * c.Ix, c);
    c.allowedDeflection = c.deflectionLength * 1000 / in.limit;

    c.S = *halfSectionMoment(in.family, values);
    c.tw = o.tw;
    c.t = o.t;
    // the outstand from the end of the root fillet, and the flat of the web between the
    // fillets, whose tangent points lie r·tan φ from the corners
    c.b = o.w - o.r;
    const double tanPhi = std::tan(K_pi / 4 - std::atan(o.s) / 2);
    c.h0 = o.h - 2 * (o.t + o.w * o.s / 2 + o.r * tanPhi);
    c.fy = strengthsOf(in.grade).fy;
    c.epsK = std::sqrt(235 / c.fy);
    c.flangeRatio = c.b / c.t;
    c.webRatio = c.h0 / c.tw;
    c.flangeClass =
        c.flangeRatio <= 20 ? classOf(c.flangeRatio, c.epsK, K_flange_limits) : SectionClass::S5;
    c.webClass = classOf(c.webRatio, c.epsK, K_web_limits);
    c.sectionClass = std::max(c.flangeClass, c.webClass);
    c.gammaX = c.sectionClass <= SectionClass::S3 ? 1.05 : 1.0;
    c.Wx = c.sectionClass == SectionClass::S5 && c.flangeClass == SectionClass::S5
               ? effectiveModulus(o, full, c.b, 15 * c.epsK * c.t)
               : full.Wx;

    const StrengthBand* flangeBand = bandOf(in.grade, c.t);
    const StrengthBand* webBand = bandOf(in.grade, c.tw);
    c.f = flangeBand ? flangeBand->f : 0;
    c.fv = webBand ? webBand->fv : 0;

    c.sigma = c.moment * 1e6 / (c.gammaX * c.Wx);
    c.tau = c.shear * 1e3 * c.S / (c.Ix * c.tw);
    c.bendingRatio = c.sigma / c.f;
    c.shearRatio = c.tau / c.fv;
    c.deflectionRatio = c.deflection / c.allowedDeflection;
    c.passes = c.bendingRatio <= 1 && c.shearRatio <= 1 && c.deflectionRatio <= 1;
    // the largest ratio governs; a tie goes to the earlier check
    c.governing = BeamCheckKind::Bending;
    double largest = c.bendingRatio;
    if (c.shearRatio > largest) {
        c.governing = BeamCheckKind::Shear;
        largest = c.shearRatio;
    }
    if (c.deflectionRatio > largest) {
        c.governing = BeamCheckKind::Deflection;
    }
    return c;
}

} // namespace

double beamFieldMaximum(BeamInputField field) {
    switch (field) {
    case BeamInputField::Span:
        return 100;
    case BeamInputField::Gk:
    case BeamInputField::Qk:
    case BeamInputField::PointGk:
    case BeamInputField::PointQk:
    case BeamInputField::Limit:
        return 10000;
    case BeamInputField::GammaG:
    case BeamInputField::GammaQ:
        break;
    }
    return 10;
}

Outcome<BeamResult, BeamInputFault> checkBeam(const BeamInput& input) {
    if (auto fault = inputFault(input)) {
        return std::move(*fault);
    }
    BeamResult result;
    if (input.family != SectionFamily::IBeam && input.family != SectionFamily::Channel &&
        input.family != SectionFamily::HBeam) {
        return result;
    }
    const auto rows = catalogRows(input.family);
    result.sizes.reserve(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!inSeries(input.family, input.series, row)) {
            continue;
        }
        result.sizes.push_back(checkSize(input, row, rows[row]));
        const SizeCheck& added = result.sizes.back();
        // the lightest passing size; an equal weight keeps the earlier row
        if (added.passes &&
            (!result.lightest || added.weight < result.sizes[*result.lightest].weight)) {
            result.lightest = result.sizes.size() - 1;
        }
    }
    return result;
}

BeamEffects beamEffectsAt(BeamSupport support, double span, const SizeCheck& size, double x) {
    const double L = span;
    const double q = size.designQ, P = size.designP;
    const double EI = size.E * size.Ix;
    const double qk = size.characteristicQ;        // N/mm
    const double Pk = size.characteristicP * 1000; // N
    const double Lm = L * 1000, xm = x * 1000;     // mm
    const double a = std::min(x, L - x);           // from the nearer end, for the point load
    const double am = a * 1000;
    BeamEffects e;
    switch (support) {
    case BeamSupport::Simple:
        e.moment = q * x * (L - x) / 2 + P * a / 2;
        e.shear = q * (L / 2 - x) + (x < L / 2 ? P / 2 : -P / 2);
        e.deflection = qk * xm * (Lm * Lm * Lm - 2 * Lm * xm * xm + xm * xm * xm) / (24 * EI) +
                       Pk * am * (3 * Lm * Lm - 4 * am * am) / (48 * EI);
        break;
    case BeamSupport::Cantilever:
        // x from the fixed end; the moment hogs along the whole length
        e.moment = -q * (L - x) * (L - x) / 2 - P * (L - x);
        e.shear = q * (L - x) + P;
        e.deflection = qk * xm * xm * (6 * Lm * Lm - 4 * Lm * xm + xm * xm) / (24 * EI) +
                       Pk * xm * xm * (3 * Lm - xm) / (6 * EI);
        break;
    case BeamSupport::Fixed:
        e.moment = q * (6 * L * x - 6 * x * x - L * L) / 12 + P * (4 * a - L) / 8;
        e.shear = q * (L / 2 - x) + (x < L / 2 ? P / 2 : -P / 2);
        e.deflection = qk * xm * xm * (Lm - xm) * (Lm - xm) / (24 * EI) +
                       Pk * am * am * (3 * Lm - 4 * am) / (48 * EI);
        break;
    }
    return e;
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

Text steelGradeName(SteelGrade grade) {
    static constexpr std::array<const char*, K_steel_grade_count> names{"Q235", "Q355", "Q390",
                                                                        "Q420", "Q460"};
    return names[static_cast<std::size_t>(grade)];
}

Text beamCheckName(BeamCheckKind kind) {
    switch (kind) {
    case BeamCheckKind::Bending:
        return cp936("抗弯");
    case BeamCheckKind::Shear:
        return cp936("抗剪");
    case BeamCheckKind::Deflection:
        break;
    }
    return cp936("挠度");
}

Text sectionClassName(SectionClass sectionClass) {
    static constexpr std::array<const char*, 5> names{"S1", "S2", "S3", "S4", "S5"};
    return names[static_cast<std::size_t>(sectionClass)];
}

Text beamVerdictName(bool passes) {
    return passes ? cp936("通过") : cp936("不通过");
}

Text beamFieldName(BeamInputField field) {
    switch (field) {
    case BeamInputField::Span:
        return cp936("跨度 L");
    case BeamInputField::Gk:
        return cp936("均布永久荷载 gk");
    case BeamInputField::Qk:
        return cp936("均布可变荷载 qk");
    case BeamInputField::PointGk:
        return cp936("集中永久荷载 Gk");
    case BeamInputField::PointQk:
        return cp936("集中可变荷载 Qk");
    case BeamInputField::Limit:
        return cp936("挠度限值 l/n 的 n");
    case BeamInputField::GammaG:
        return cp936("永久荷载分项系数 γG");
    case BeamInputField::GammaQ:
        break;
    }
    return cp936("可变荷载分项系数 γQ");
}

double steelYield(SteelGrade grade) {
    return strengthsOf(grade).fy;
}

std::optional<double> steelStrength(SteelGrade grade, double thickness) {
    const StrengthBand* band = bandOf(grade, thickness);
    return band ? std::optional<double>(band->f) : std::nullopt;
}

std::optional<double> steelShearStrength(SteelGrade grade, double thickness) {
    const StrengthBand* band = bandOf(grade, thickness);
    return band ? std::optional<double>(band->fv) : std::nullopt;
}

std::span<const Text> beamNotChecked() {
    static const std::array<Text, 8> lines{
        cp936(
            "未验算整体稳定：受压翼缘视为有可靠侧向支承（简支梁为上翼缘，两端固定梁支座处为下翼缘，"
            "悬臂梁全长为下翼缘）"),
        cp936("未验算集中荷载作用处及支座处的局部承压"),
        cp936("未验算折算应力（弯矩、剪力共同作用）"),
        cp936("未验算槽钢的扭转"),
        cp936("未验算疲劳"),
        cp936("未验算仅由可变荷载产生的挠度限值"),
        cp936("未考虑截面开孔的削弱"),
        cp936("腹板局部稳定无需验算：各型号腹板高厚比均小于 80εk 的 0.92 倍"),
    };
    return lines;
}

} // namespace engcalc
