#include "beam_sheet.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "catalogs.h"
#include "codec.h"
#include "half_section_moment.h"

namespace engcalc {
namespace {

// Sheet lines are written readably in UTF-8 and converted once; every figure is ASCII.
class Sheet {
public:
    Sheet& operator<<(const char* utf8) {
        text_ += cp936(utf8);
        return *this;
    }
    Sheet& operator<<(const Text& cp936Text) {
        text_ += cp936Text;
        return *this;
    }
    Sheet& operator<<(double value) {
        text_ += sheetFigure(value);
        return *this;
    }
    void line() { text_ += '\n'; }
    Text take() { return std::move(text_); }

private:
    Text text_;
};

struct Formulas {
    const char* moment;
    const char* shear;
    const char* deflection;
    double momentQ, momentP;         // M = qL²/momentQ + PL/momentP
    double shearQ, shearP;           // V = qL/shearQ + P/shearP
    double deflectionQ, deflectionP; // v = qL⁴/(deflectionQ·EI) + PL³/(deflectionP·EI)
    double deflectionQFactor;        // the numerator of the uniform term
};

Formulas formulasOf(BeamSupport support) {
    switch (support) {
    case BeamSupport::Simple:
        return {"M = qL^2/8 + PL/4",
                "V = qL/2 + P/2",
                "v = 5qL^4/(384EI) + PL^3/(48EI)",
                8,
                4,
                2,
                2,
                384,
                48,
                5};
    case BeamSupport::Cantilever:
        return {
            "M = qL^2/2 + PL", "V = qL + P", "v = qL^4/(8EI) + PL^3/(3EI)", 2, 1, 1, 1, 8, 3, 1};
    case BeamSupport::Fixed:
        break;
    }
    return {"M = qL^2/12 + PL/8",
            "V = qL/2 + P/2",
            "v = qL^4/(384EI) + PL^3/(192EI)",
            12,
            8,
            2,
            2,
            384,
            192,
            1};
}

// The bound of the class a plate falls in (table 3.5.1), with its value for the grade: "9εk =
// 6.4327"; the last class's bound does not scale with the grade.
Text classLimitText(SectionClass c, bool web, double epsK) {
    static constexpr int flange[] = {9, 11, 13, 15, 20};
    static constexpr int webs[] = {65, 72, 93, 124, 250};
    const auto index = static_cast<std::size_t>(c);
    const double factor = (web ? webs : flange)[index];
    if (c == SectionClass::S5) {
        return sheetFigure(factor);
    }
    return sheetFigure(factor) + cp936("εk = ") + sheetFigure(factor * epsK);
}

// "/8" after a product; nothing for a divisor of 1.
Text over(double divisor) {
    Text text;
    if (divisor != 1.0) {
        text.append("/").append(sheetFigure(divisor));
    }
    return text;
}

std::optional<FlangedOutline> outlineOf(const BeamInput& input, const SizeCheck& size) {
    const auto rows = catalogRows(input.family);
    if (size.row >= rows.size()) {
        return std::nullopt;
    }
    return flangedOutline(input.family, rows[size.row]);
}

// The outline's derived figures, as the half-section moment and the flat of the web take them:
// the rise of the inner flange face over an outstand, the flange's thickness at its toe, the
// angle φ of a fillet's tangent points and the fillet's area and centroid factors.
struct OutlineFigures {
    double rise, tt, phi, tanPhi, kA, kc;
};

OutlineFigures figuresOf(const FlangedOutline& o) {
    OutlineFigures f{};
    f.rise = o.w * o.s;
    f.tt = o.t - f.rise / 2;
    f.phi = std::atan(1.0) - std::atan(o.s) / 2;
    f.tanPhi = std::tan(f.phi);
    f.kA = f.tanPhi - f.phi;
    f.kc = 1 - (f.tanPhi - std::sin(f.phi) * std::cos(f.phi)) / (3 * f.kA);
    return f;
}

// S with every piece's numbers: the flange, its tapers, the web, the root fillets added and
// the toe roundings taken away, as the catalog's area formula draws the section.
void writeHalfSectionMoment(Sheet& s, const FlangedOutline& o, const SizeCheck& size) {
    const OutlineFigures f = figuresOf(o);
    const double half = o.h / 2;
    s << "S = B·tt·(h/2 - tt/2) + n·(w·rise/2)·(h/2 - tt - rise/3) + tw·(h/2 - tt)^2/2"
      << " + n·kA·r^2·(h/2 - t - rise/2 - tanφ·kc·r) - n·kA·r1^2·(h/2 - t + rise/2 + tanφ·kc·r1)";
    s.line();
    s << "其中 n = " << static_cast<double>(o.n) << "，w = " << o.w << " mm，翼缘内侧坡度 s = ";
    if (o.s > 0) {
        s << "1/" << 1 / o.s;
    } else {
        s << 0.0;
    }
    s << "，rise = w·s = " << f.rise << " mm，tt = t - rise/2 = " << f.tt << " mm，r = " << o.r
      << " mm，r1 = " << o.r1 << " mm";
    s.line();
    s << "φ = π/4 - atan(s)/2 = " << f.phi << "，kA = tanφ - φ = " << f.kA
      << "，kc = 1 - (tanφ - sinφ·cosφ)/(3kA) = " << f.kc;
    s.line();
    s << "S = " << o.B << " × " << f.tt << " × (" << half << " - " << f.tt << "/2) + "
      << static_cast<double>(o.n) << " × (" << o.w << " × " << f.rise << "/2) × (" << half << " - "
      << f.tt << " - " << f.rise << "/3) + " << o.tw << " × (" << half << " - " << f.tt
      << ")^2/2 + " << static_cast<double>(o.n) << " × " << f.kA << " × " << o.r << "^2 × (" << half
      << " - " << o.t << " - " << f.rise << "/2 - " << f.tanPhi << " × " << f.kc << " × " << o.r
      << ") - " << static_cast<double>(o.n) << " × " << f.kA << " × " << o.r1 << "^2 × (" << half
      << " - " << o.t << " + " << f.rise << "/2 + " << f.tanPhi << " × " << f.kc << " × " << o.r1
      << ") = " << size.S << " mm^3";
    s.line();
}

std::optional<double> dimension(const BeamInput& input, const SizeCheck& size, Dimension d) {
    const auto rows = catalogRows(input.family);
    if (size.row >= rows.size()) {
        return std::nullopt;
    }
    return dimensionOf(input.family, rows[size.row], d);
}

} // namespace

Text sheetFigure(double value) {
    if (!std::isfinite(value)) {
        return "-";
    }
    if (std::abs(value) < 5e-13) {
        value = 0.0;
    }
    const int magnitude =
        value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, 4 - magnitude);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

Text sheetRatio(double value) {
    if (!std::isfinite(value)) {
        return "-";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

Text beamSheet(const BeamInput& input, const SizeCheck& size, bool lightest) {
    const bool hBeam = input.family == SectionFamily::HBeam;
    const bool channel = input.family == SectionFamily::Channel;
    const bool cantilever = input.support == BeamSupport::Cantilever;
    const Formulas formulas = formulasOf(input.support);
    const double spanMm = input.span * 1000.0;
    Sheet s;

    s << "梁选型计算书";
    s.line();
    s << "型号：" << size.name << "（" << familyItemText(input.family);
    if (hBeam && input.series != HSeries::All) {
        s << " " << hSeriesName(input.series);
    }
    s << "）";
    if (lightest) {
        s << "，满足全部验算的最轻型号";
    }
    s.line();
    s.line();

    s << "一、输入";
    s.line();
    s << "支座：" << beamSupportName(input.support) << "；跨度 L = " << input.span << " m";
    s.line();
    s << "均布荷载：永久 gk = " << input.gk << " kN/m，可变 qk = " << input.qk << " kN/m";
    s.line();
    s << (cantilever ? "集中荷载（自由端）" : "集中荷载（跨中）") << "：永久 Gk = " << input.Gk
      << " kN，可变 Qk = " << input.Qk << " kN";
    s.line();
    s << "钢号 " << steelGradeName(input.grade) << "；挠度限值 l/" << input.limit
      << "；γG = " << input.gammaG << "，γQ = " << input.gammaQ << "；"
      << (input.selfWeight ? "计入自重" : "不计自重");
    s.line();
    s.line();

    s << "二、截面（型钢表）";
    s.line();
    s << "理论重量 " << size.weight << " kg/m；Ix = " << size.Ix << " mm^4；Wx = " << size.WxCatalog
      << " mm^3；S = " << size.S << " mm^3（中和轴以上半截面面积矩）";
    s.line();
    s << "腹板厚度 tw = " << size.tw << (hBeam ? " mm（t1）" : " mm（d）")
      << "；翼缘厚度 t = " << size.t << (hBeam ? " mm（t2）" : " mm（平均厚度）")
      << "；E = " << size.E << " N/mm^2";
    s.line();
    const std::optional<FlangedOutline> outline = outlineOf(input, size);
    if (outline) {
        writeHalfSectionMoment(s, *outline, size);
    }
    s.line();

    s << "三、荷载（GB 50068-2018 基本组合，γ0 = γL = 1）";
    s.line();
    if (input.selfWeight) {
        s << "自重 g = 理论重量 × 9.80665/1000 = " << size.weight
          << " × 9.80665/1000 = " << size.selfWeight << " kN/m";
    } else {
        s << "自重不计：g = 0";
    }
    s.line();
    s << "设计值 q = γG·(gk + g) + γQ·qk = " << input.gammaG << " × (" << input.gk << " + "
      << size.selfWeight << ") + " << input.gammaQ << " × " << input.qk << " = " << size.designQ
      << " kN/m";
    s.line();
    s << "设计值 P = γG·Gk + γQ·Qk = " << input.gammaG << " × " << input.Gk << " + " << input.gammaQ
      << " × " << input.Qk << " = " << size.designP << " kN";
    s.line();
    s << "标准值 qk' = gk + g + qk = " << size.characteristicQ
      << " kN/m；Pk' = Gk + Qk = " << size.characteristicP << " kN（用于挠度）";
    s.line();
    s.line();

    s << "四、内力与挠度（弹性，" << beamSupportName(input.support) << "）";
    s.line();
    s << formulas.moment << " = " << size.designQ << " × " << input.span << "^2"
      << over(formulas.momentQ) << " + " << size.designP << " × " << input.span
      << over(formulas.momentP) << " = " << size.moment << " kN·m";
    s.line();
    s << formulas.shear << " = " << size.designQ << " × " << input.span << over(formulas.shearQ)
      << " + " << size.designP << over(formulas.shearP) << " = " << size.shear << " kN";
    s.line();
    s << formulas.deflection << " = ";
    if (formulas.deflectionQFactor != 1.0) {
        s << formulas.deflectionQFactor << " × ";
    }
    s << size.characteristicQ << " × " << spanMm << "^4/(" << formulas.deflectionQ << " × "
      << size.E << " × " << size.Ix << ") + " << size.characteristicP << " × 10^3 × " << spanMm
      << "^3/(" << formulas.deflectionP << " × " << size.E << " × " << size.Ix
      << ") = " << size.deflection << " mm";
    s.line();
    s.line();

    s << "五、抗弯强度（GB 50017-2017 第6.1.1条）";
    s.line();
    s << "截面板件宽厚比等级（表3.5.1）：εk = √(235/fy) = √(235/" << size.fy << ") = " << size.epsK;
    s.line();
    const std::optional<double> B = dimension(input, size, hBeam ? Dimension::B : Dimension::b);
    const std::optional<double> r = dimension(input, size, Dimension::r);
    s << "翼缘 b = " << (channel ? "(B - tw) - r" : "(B - tw)/2 - r");
    if (B && r) {
        s << " = " << (channel ? "(" : "(") << *B << " - " << size.tw
          << (channel ? ") - " : ")/2 - ") << *r;
    }
    s << " = " << size.b << " mm，b/t = " << size.b << "/" << size.t << " = " << size.flangeRatio
      << " → " << sectionClassName(size.flangeClass) << "（≤ "
      << classLimitText(size.flangeClass, false, size.epsK) << "）";
    s.line();
    // The flat of the web ends at the fillets' tangent points, r·tanφ beyond the inner flange
    // face at the web, which lies rise/2 deeper than the mean thickness t.
    s << "腹板 h0 = " << (hBeam ? "H - 2t2 - 2r" : "h - 2(t + rise/2 + r·tanφ)（腹板平直段高度）");
    const std::optional<double> H = dimension(input, size, hBeam ? Dimension::H : Dimension::h);
    if (hBeam && H && r) {
        s << " = " << *H << " - 2 × " << size.t << " - 2 × " << *r;
    } else if (outline) {
        const OutlineFigures f = figuresOf(*outline);
        s << " = " << outline->h << " - 2 × (" << outline->t << " + " << f.rise << "/2 + "
          << outline->r << " × " << f.tanPhi << ")";
    }
    s << " = " << size.h0 << " mm，h0/tw = " << size.h0 << "/" << size.tw << " = " << size.webRatio
      << " → " << sectionClassName(size.webClass) << "（≤ "
      << classLimitText(size.webClass, true, size.epsK) << "）";
    s.line();
    s << "截面等级 " << sectionClassName(size.sectionClass) << "，γx = " << size.gammaX
      << "（第6.1.2条）";
    if (size.sectionClass == SectionClass::S5) {
        s << "；Wx 取有效截面模量 " << size.Wx << " mm^3（受压翼缘外伸宽度取 15εk·t）";
    }
    s.line();
    s << "f = " << size.f << " N/mm^2（表4.4.1，" << steelGradeName(input.grade) << "，厚度 "
      << size.t << " mm）";
    s.line();
    s << "σ = M/(γx·Wx) = " << size.moment << " × 10^6/(" << size.gammaX << " × " << size.Wx
      << ") = " << size.sigma << " N/mm^2";
    s.line();
    s << "σ/f = " << size.sigma << "/" << size.f << " = " << sheetRatio(size.bendingRatio)
      << (size.bendingRatio <= 1.0 ? " ≤ 1，满足" : " > 1，不满足");
    s.line();
    s.line();

    s << "六、抗剪强度（GB 50017-2017 第6.1.3条）";
    s.line();
    s << "fv = " << size.fv << " N/mm^2（表4.4.1，" << steelGradeName(input.grade) << "，厚度 "
      << size.tw << " mm）";
    s.line();
    s << "τ = V·S/(Ix·tw) = " << size.shear << " × 10^3 × " << size.S << "/(" << size.Ix << " × "
      << size.tw << ") = " << size.tau << " N/mm^2";
    s.line();
    s << "τ/fv = " << size.tau << "/" << size.fv << " = " << sheetRatio(size.shearRatio)
      << (size.shearRatio <= 1.0 ? " ≤ 1，满足" : " > 1，不满足");
    s.line();
    s.line();

    s << "七、挠度（GB 50017-2017 附录B 表B.1.1）";
    s.line();
    s << "[v] = l/" << input.limit << "，l = " << (cantilever ? "2L（悬臂）" : "L") << " = "
      << size.deflectionLength * 1000.0 << " mm；[v] = " << size.deflectionLength * 1000.0 << "/"
      << input.limit << " = " << size.allowedDeflection << " mm";
    s.line();
    s << "v/[v] = " << size.deflection << "/" << size.allowedDeflection << " = "
      << sheetRatio(size.deflectionRatio)
      << (size.deflectionRatio <= 1.0 ? " ≤ 1，满足" : " > 1，不满足");
    s.line();
    s.line();

    s << "八、结论";
    s.line();
    s << "σ/f = " << sheetRatio(size.bendingRatio) << "，τ/fv = " << sheetRatio(size.shearRatio)
      << "，v/[v] = " << sheetRatio(size.deflectionRatio) << "；控制："
      << beamCheckName(size.governing) << "；结果：" << beamVerdictName(size.passes);
    s.line();
    s.line();

    s << "九、未验算";
    s.line();
    for (const Text& item : beamNotChecked()) {
        s << "· " << item;
        s.line();
    }
    return s.take();
}

} // namespace engcalc
