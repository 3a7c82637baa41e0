#include "beam_column_sheet.h"

#include "codec.h"
#include "member_sheet.h"
#include "sheet_writing.h"

namespace engcalc {
namespace {

void writeMomentInputs(CalculationSheet& sheet, const BeamColumnInput& in) {
    switch (in.moment) {
    case MomentCase::EndMoments:
        sheet.line(SheetLine() << "端弯矩：永久荷载产生的 MGk = " << in.MGk
                               << " kN·m，可变荷载产生的 MQk = " << in.MQk
                               << " kN·m；另一端 M2 = r·M1，r = " << in.ratio
                               << "（同号为单曲率弯曲）");
        break;
    case MomentCase::Uniform:
        sheet.line(SheetLine() << "沿构件全长的均布荷载：永久 gk = " << in.gk
                               << " kN/m，可变 qk = " << in.qk << " kN/m");
        break;
    case MomentCase::Point:
        sheet.line(SheetLine() << "跨中集中荷载：永久 Gk = " << in.Gk << " kN，可变 Qk = " << in.Qk
                               << " kN");
        break;
    }
    sheet.line(cp936("弯矩作用于强轴（x 轴）平面内；弯矩作用平面外仅构件两端有侧向支承"));
}

void writeMoment(CalculationSheet& sheet, const BeamColumnInput& in, const BeamColumnSizeCheck& c) {
    const MemberInput& m = in.member;
    switch (in.moment) {
    case MomentCase::EndMoments:
        sheet.line(SheetLine() << "M1 = γG·MGk + γQ·MQk = " << m.gammaG << " × " << in.MGk << " + "
                               << m.gammaQ << " × " << in.MQk << " = " << c.load << " kN·m");
        sheet.line(SheetLine() << "M2 = r·M1 = " << in.ratio << " × " << c.load << " = " << c.M2
                               << " kN·m");
        sheet.line(SheetLine() << "Mx = max(|M1|, |M2|) = " << c.Mx << " kN·m（构件端部）");
        break;
    case MomentCase::Uniform:
        sheet.line(SheetLine() << "q = γG·gk + γQ·qk = " << m.gammaG << " × " << in.gk << " + "
                               << m.gammaQ << " × " << in.qk << " = " << c.load << " kN/m");
        sheet.line(SheetLine() << "Mx = qL^2/8 = " << c.load << " × " << m.length
                               << "^2/8 = " << c.Mx << " kN·m（跨中）");
        break;
    case MomentCase::Point:
        sheet.line(SheetLine() << "P = γG·Gk + γQ·Qk = " << m.gammaG << " × " << in.Gk << " + "
                               << m.gammaQ << " × " << in.Qk << " = " << c.load << " kN");
        sheet.line(SheetLine() << "Mx = PL/4 = " << c.load << " × " << m.length << "/4 = " << c.Mx
                               << " kN·m（跨中）");
        break;
    }
}

} // namespace

std::vector<Text> beamColumnNotChecked(const BeamColumnInput& input) {
    std::vector<Text> lines;
    lines.push_back(cp936("未计构件自重"));
    lines.push_back(cp936("未考虑截面开孔的削弱"));
    lines.push_back(cp936("未验算抗剪强度与局部承压"));
    lines.push_back(cp936("未验算绕弱轴的弯矩（双向压弯，第8.2.5条）"));
    lines.push_back(cp936("截面超过 S4 级即不通过，未按第8.4.2条计算有效截面"));
    if (input.member.family == SectionFamily::Channel) {
        lines.push_back(cp936("槽钢：未计扭转与绕对称轴的弯扭屈曲"));
    }
    lines.push_back(cp936("未验算容许长细比（第7.4.6条）"));
    lines.push_back(cp936("计算长度系数 μ 按输入，未按附录E计算"));
    return lines;
}

CalculationSheet beamColumnSheet(const BeamColumnInput& input, const BeamColumnSizeCheck& size,
                                 bool lightest, const SheetParticulars& particulars) {
    CalculationSheet sheet;
    sheet.title = cp936("压弯构件计算书");
    writeParticulars(sheet, particulars);
    writeChosenSize(sheet, input.member, size.size, lightest);
    SheetHeadings headings(sheet);
    headings.next(cp936("输入"));
    writeMemberInputs(sheet, input.member);
    writeMomentInputs(sheet, input);
    headings.next(cp936("截面"));
    writeMemberSection(sheet, size.size);
    headings.next(cp936("轴力与弯矩（GB 50068-2018 基本组合，γ0 = γL = 1.0）"));
    writeAxialForce(sheet, input.member, size.N);
    writeMoment(sheet, input, size);
    sheet.drawing(SheetDrawing::Member);
    writeChecksAndConclusion(sheet, headings, size.checks, size.verdict,
                             beamColumnNotChecked(input));
    return sheet;
}

} // namespace engcalc
