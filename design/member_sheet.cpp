#include "member_sheet.h"

#include "codec.h"
#include "materials.h"

namespace engcalc {
namespace {

Text figure(double value) {
    return sheetFigure(value);
}

} // namespace

void writeChosenSize(CalculationSheet& sheet, const MemberInput& input, const RolledSize& size,
                     bool lightest) {
    SheetLine chosen;
    chosen << "型号：" << size.shortName << "（" << familyItemText(input.family);
    if (input.family == SectionFamily::HBeam && input.series != HSeries::All) {
        chosen << " " << hSeriesName(input.series);
    }
    chosen << "）";
    if (lightest) {
        chosen << "，满足所列验算的最轻型号";
    }
    sheet.line(chosen);
}

void writeMemberInputs(CalculationSheet& sheet, const MemberInput& in) {
    SheetLine length;
    length << "构件长度 L = " << in.length << " m；";
    if (isAngleFamily(in.family)) {
        length << "计算长度系数 μ = " << in.muX << "（l0 = μ·L，绕两主轴相同）";
    } else {
        length << "计算长度系数 μx = " << in.muX << "，μy = " << in.muY
               << "（l0x = μx·L，l0y = μy·L）";
    }
    sheet.line(length);
    if (in.designForce) {
        sheet.line(SheetLine() << "轴心压力设计值 N = " << in.N << " kN");
    } else {
        sheet.line(SheetLine() << "轴心压力：永久荷载产生的 NGk = " << in.NGk
                               << " kN，可变荷载产生的 NQk = " << in.NQk
                               << " kN；γG = " << in.gammaG << "，γQ = " << in.gammaQ);
    }
    sheet.line(SheetLine() << "钢号 " << steelGradeName(in.grade)
                           << "；不计自重；结构重要性系数 γ0 = 1.0");
}

void writeMemberSection(CalculationSheet& sheet, const RolledSize& z) {
    sheet.line(SheetLine() << z.shortName << "（型钢表 " << z.name << "，"
                           << catalogStandard(z.family) << "）");
    sheet.drawing(SheetDrawing::CrossSection);
    if (isAngleFamily(z.family)) {
        const AngleLegs& l = z.legs;
        if (z.family == SectionFamily::UnequalAngle) {
            sheet.table({{"B", "b", "t", "r", cp936("单位")},
                         {figure(l.B), figure(l.b), figure(l.t), figure(l.r), "mm"}});
        } else {
            sheet.table(
                {{"b", "t", "r", cp936("单位")}, {figure(l.b), figure(l.t), figure(l.r), "mm"}});
        }
        sheet.table({
            {"A", cp936("理论重量"), cp936("iv（强主轴）"), cp936("iu（弱主轴）")},
            {figure(z.area), figure(z.weight), figure(z.iMax), figure(z.iMin)},
            {"mm^2", "kg/m", "mm", "mm"},
        });
    } else {
        const FlangedOutline& o = z.outline;
        const bool hBeam = z.family == SectionFamily::HBeam;
        sheet.table({
            {hBeam ? "H" : "h", "B", cp936(hBeam ? "tw（t1）" : "tw（d）"),
             cp936(hBeam ? "t（t2）" : "t（平均）"), "r", cp936("单位")},
            {figure(o.h), figure(o.B), figure(o.tw), figure(o.t), figure(o.r), "mm"},
        });
        sheet.table({
            {"A", cp936("理论重量"), "Ix", "Wx", "ix", "iy"},
            {figure(z.area), figure(z.weight), figure(z.Ix), figure(z.Wx), figure(z.ix),
             figure(z.iy)},
            {"mm^2", "kg/m", "mm^4", "mm^3", "mm", "mm"},
        });
    }
    sheet.line(SheetLine() << "E = " << K_steel_modulus << " N/mm^2（表4.4.8）");
}

void writeAxialForce(CalculationSheet& sheet, const MemberInput& in, double N) {
    if (in.designForce) {
        sheet.line(SheetLine() << "N = " << N << " kN（设计值，直接给出）");
        return;
    }
    sheet.line(SheetLine() << "N = γG·NGk + γQ·NQk = " << in.gammaG << " × " << in.NGk << " + "
                           << in.gammaQ << " × " << in.NQk << " = " << N << " kN");
}

} // namespace engcalc
