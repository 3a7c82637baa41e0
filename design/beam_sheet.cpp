#include "beam_sheet.h"

#include <array>

#include "codec.h"
#include "loads.h"
#include "number_text.h"
#include "sheet_writing.h"
#include "units.h"

namespace engcalc {
namespace {

using Line = SheetLine;

// "/8" after a product; nothing for a divisor of 1.
Text over(double divisor) {
    if (divisor == 1.0) {
        return {};
    }
    Text text = "/";
    return text.append(sheetFigure(divisor));
}

void writeInputs(CalculationSheet& sheet, const BeamInput& in) {
    const bool cantilever = in.support == BeamSupport::Cantilever;
    sheet.line(Line() << "支座：" << beamSupportName(in.support) << "；跨度 L = " << in.span
                      << " m");
    sheet.line(Line() << "均布荷载：永久 gk = " << in.gk << " kN/m，可变 qk = " << in.qk
                      << " kN/m");
    sheet.line(Line() << (cantilever ? "集中荷载（自由端）" : "集中荷载（跨中）")
                      << "：永久 Gk = " << in.Gk << " kN，可变 Qk = " << in.Qk << " kN");
    sheet.line(Line() << "钢号 " << steelGradeName(in.grade) << "；挠度限值 l/" << in.limit
                      << "；γG = " << in.gammaG << "，γQ = " << in.gammaQ << "；"
                      << (in.selfWeight ? "计入自重" : "不计自重"));
    Line restraint;
    restraint << "受压翼缘侧向支承：";
    if (in.deck) {
        restraint << "铺板（与受压翼缘牢固相连）";
    } else if (in.braces == 0) {
        restraint << "仅支座处";
    } else {
        restraint << "支座处及跨中 " << static_cast<double>(in.braces) << " 个等间距支承点";
    }
    restraint << "；荷载作用于" << loadHeightName(in.loadHeight);
    sheet.line(std::move(restraint));
    sheet.line(Line() << "结构重要性系数 γ0 = 1.0");
}

void writeSection(CalculationSheet& sheet, const BeamSizeCheck& c) {
    const RolledSize& z = c.size;
    const FlangedOutline& o = z.outline;
    const bool hBeam = z.family == SectionFamily::HBeam;
    sheet.line(Line() << z.shortName << "（型钢表 " << z.name << "，" << catalogStandard(z.family)
                      << "）");
    sheet.drawing(SheetDrawing::CrossSection);
    sheet.table({
        {hBeam ? "H" : "h", "B", cp936(hBeam ? "tw（t1）" : "tw（d）"),
         cp936(hBeam ? "t（t2）" : "t（平均）"), "r", cp936("单位")},
        {sheetFigure(o.h), sheetFigure(o.B), sheetFigure(o.tw), sheetFigure(o.t), sheetFigure(o.r),
         "mm"},
    });
    sheet.table({
        {"A", cp936("理论重量"), "Ix", "Wx", "iy", "S"},
        {sheetFigure(z.area), sheetFigure(z.weight), sheetFigure(z.Ix), sheetFigure(z.Wx),
         sheetFigure(z.iy), sheetFigure(z.Sx)},
        {"mm^2", "kg/m", "mm^4", "mm^3", "mm", "mm^3"},
    });
    sheet.line(Line() << "E = " << K_steel_modulus << " N/mm^2（表4.4.8）");
    // S with every piece's numbers: the flange, its tapers, the web, the root fillets added and
    // the toe roundings taken away, as the catalog's area formula draws the section.
    const FilletFigures f = filletFigures(o);
    const double half = o.h / 2;
    const double n = o.n;
    sheet.line(
        Line() << "S（中和轴以上半截面面积矩）= B·tt·(h/2 - tt/2) + n·(w·rise/2)·(h/2 - tt - "
                  "rise/3) + tw·(h/2 - tt)^2/2"
               << " + n·kA·r^2·(h/2 - t - rise/2 - tanφ·kc·r) - n·kA·r1^2·(h/2 - t + "
                  "rise/2 + tanφ·kc·r1)");
    Line where;
    where << "其中 n = " << n << "，w = " << o.w << " mm，翼缘内侧坡度 s = ";
    if (o.s > 0) {
        where << "1/" << 1 / o.s;
    } else {
        where << 0.0;
    }
    where << "，rise = w·s = " << f.rise << " mm，tt = t - rise/2 = " << f.tt << " mm，r = " << o.r
          << " mm，r1 = " << o.r1 << " mm";
    sheet.line(std::move(where));
    sheet.line(Line() << "φ = π/4 - atan(s)/2 = " << f.phi << "，kA = tanφ - φ = " << f.kA
                      << "，kc = 1 - (tanφ - sinφ·cosφ)/(3kA) = " << f.kc);
    sheet.line(Line() << "S = " << o.B << " × " << f.tt << " × (" << half << " - " << f.tt
                      << "/2) + " << n << " × (" << o.w << " × " << f.rise << "/2) × (" << half
                      << " - " << f.tt << " - " << f.rise << "/3) + " << o.tw << " × (" << half
                      << " - " << f.tt << ")^2/2 + " << n << " × " << f.kA << " × " << o.r
                      << "^2 × (" << half << " - " << o.t << " - " << f.rise << "/2 - " << f.tanPhi
                      << " × " << f.kc << " × " << o.r << ") - " << n << " × " << f.kA << " × "
                      << o.r1 << "^2 × (" << half << " - " << o.t << " + " << f.rise << "/2 + "
                      << f.tanPhi << " × " << f.kc << " × " << o.r1 << ") = " << z.Sx << " mm^3");
}

void writeLoads(CalculationSheet& sheet, const BeamInput& in, const BeamSizeCheck& c) {
    const BeamLoads& l = c.loads;
    if (in.selfWeight) {
        const Text g = normalForm(K_gravity);
        sheet.line(Line() << "自重 g = 理论重量 × " << g << "/1000 = " << c.size.weight << " × "
                          << g << "/1000 = " << l.selfWeight << " kN/m");
    } else {
        sheet.line(Line() << "自重不计：g = 0");
    }
    sheet.line(Line() << "设计值 q = γG·(gk + g) + γQ·qk = " << in.gammaG << " × (" << in.gk
                      << " + " << l.selfWeight << ") + " << in.gammaQ << " × " << in.qk << " = "
                      << l.q << " kN/m");
    sheet.line(Line() << "设计值 P = γG·Gk + γQ·Qk = " << in.gammaG << " × " << in.Gk << " + "
                      << in.gammaQ << " × " << in.Qk << " = " << l.P << " kN");
    sheet.line(Line() << "标准值 qk' = gk + g + qk = " << l.qk << " kN/m；Pk' = Gk + Qk = " << l.Pk
                      << " kN（用于挠度）");
}

void writeEffects(CalculationSheet& sheet, const BeamInput& in, const BeamSizeCheck& c) {
    const EffectCoefficients k = effectCoefficients(in.support);
    const double L = in.span;
    const double mm = L * K_mm_per_m;
    const double EI = K_steel_modulus;
    const BeamLoads& l = c.loads;
    sheet.line(Line() << "M = qL^2" << over(k.mq) << " + PL" << over(k.mp) << " = " << l.q << " × "
                      << L << "^2" << over(k.mq) << " + " << l.P << " × " << L << over(k.mp)
                      << " = " << c.effects.moment << " kN·m");
    sheet.line(Line() << "V = qL" << over(k.vq) << " + P" << over(k.vp) << " = " << l.q << " × "
                      << L << over(k.vq) << " + " << l.P << over(k.vp) << " = " << c.effects.shear
                      << " kN");
    Line v;
    v << "v = " << (k.dk == 1 ? Text() : sheetFigure(k.dk)) << "qk'L^4/(" << k.dq
      << "EI) + Pk'L^3/(" << k.dp << "EI) = ";
    if (k.dk != 1) {
        v << k.dk << " × ";
    }
    v << l.qk << " × " << mm << "^4/(" << k.dq << " × " << EI << " × " << c.size.Ix << ") + "
      << l.Pk << " × 10^3 × " << mm << "^3/(" << k.dp << " × " << EI << " × " << c.size.Ix
      << ") = " << c.effects.deflection << " mm";
    sheet.line(std::move(v));
    sheet.drawing(SheetDrawing::Member);
}

} // namespace

std::vector<Text> beamNotChecked(const BeamInput& input) {
    std::vector<Text> lines;
    if (input.deck) {
        lines.push_back(cp936("受压翼缘有铺板（6.2.1），不验算整体稳定"));
    }
    lines.push_back(cp936("未验算集中荷载作用处及支座处的局部承压"));
    lines.push_back(cp936("未验算折算应力（弯矩、剪力共同作用）"));
    if (input.family == SectionFamily::Channel) {
        lines.push_back(cp936("未验算槽钢的扭转"));
    }
    lines.push_back(cp936("未验算疲劳"));
    lines.push_back(cp936("未验算仅由可变荷载产生的挠度限值"));
    lines.push_back(cp936("未考虑截面开孔的削弱"));
    lines.push_back(cp936("腹板局部稳定无需验算：各型号腹板高厚比均小于 80εk 的 0.92 倍"));
    return lines;
}

CalculationSheet beamSheet(const BeamInput& input, const BeamSizeCheck& size, bool lightest,
                           const SheetParticulars& particulars) {
    CalculationSheet sheet;
    sheet.title = cp936("梁选型计算书");
    writeParticulars(sheet, particulars);
    Line chosen;
    chosen << "型号：" << size.size.shortName << "（" << familyItemText(input.family);
    if (input.family == SectionFamily::HBeam && input.series != HSeries::All) {
        chosen << " " << hSeriesName(input.series);
    }
    chosen << "）";
    if (lightest) {
        chosen << "，满足所列验算的最轻型号";
    }
    sheet.line(std::move(chosen));

    SheetHeadings headings(sheet);
    headings.next(cp936("输入"));
    writeInputs(sheet, input);
    headings.next(cp936("截面"));
    writeSection(sheet, size);
    headings.next(cp936("荷载（GB 50068-2018 基本组合，γ0 = γL = 1.0）"));
    writeLoads(sheet, input, size);
    headings.next(Line() << "内力与挠度（弹性，" << beamSupportName(input.support) << "）");
    writeEffects(sheet, input, size);

    writeChecksAndConclusion(sheet, headings, size.checks, size.verdict, beamNotChecked(input));
    return sheet;
}

} // namespace engcalc
