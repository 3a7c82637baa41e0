#include "column_sheet.h"

#include "codec.h"
#include "member_sheet.h"
#include "sheet_writing.h"

namespace engcalc {

std::vector<Text> columnNotChecked(const ColumnInput& input) {
    const SectionFamily family = input.member.family;
    std::vector<Text> lines;
    lines.push_back(cp936("未计构件自重"));
    lines.push_back(cp936("未考虑截面开孔的削弱（第7.1.1条）"));
    if (input.limitLambda == 0) {
        lines.push_back(cp936("未验算长细比（[λ] = 0）"));
    }
    switch (family) {
    case SectionFamily::Channel:
        lines.push_back(cp936("槽钢：未计绕对称轴的弯扭屈曲（第7.2.2条的换算长细比）"));
        lines.push_back(cp936("槽钢：第7.3.1条未列其宽厚比限值，未验算局部稳定"));
        break;
    case SectionFamily::UnequalAngle:
        lines.push_back(cp936("不等边角钢：第7.3.1条未列其宽厚比限值，未验算局部稳定"));
        break;
    default:
        lines.push_back(cp936("宽厚比超过第7.3.1条的限值即不通过，未按第7.3.3条计算有效截面"));
        break;
    }
    if (isAngleFamily(family)) {
        lines.push_back(cp936("角钢：未计单边连接时强度设计值的折减（第7.6.1条）"));
    }
    lines.push_back(cp936("计算长度系数 μ 按输入，未按附录E计算"));
    return lines;
}

CalculationSheet columnSheet(const ColumnInput& input, const ColumnSizeCheck& size, bool lightest,
                             const SheetParticulars& particulars) {
    CalculationSheet sheet;
    sheet.title = cp936("轴心受压构件计算书");
    writeParticulars(sheet, particulars);
    writeChosenSize(sheet, input.member, size.size, lightest);
    SheetHeadings headings(sheet);
    headings.next(cp936("输入"));
    writeMemberInputs(sheet, input.member);
    if (input.limitLambda == 0) {
        sheet.line(cp936("不验算长细比（[λ] = 0）"));
    } else {
        sheet.line(SheetLine() << "容许长细比 [λ] = " << input.limitLambda);
    }
    headings.next(cp936("截面"));
    writeMemberSection(sheet, size.size);
    headings.next(cp936("轴心压力（GB 50068-2018 基本组合，γ0 = γL = 1.0）"));
    writeAxialForce(sheet, input.member, size.N);
    sheet.drawing(SheetDrawing::Member);
    writeChecksAndConclusion(sheet, headings, size.checks, size.verdict, columnNotChecked(input));
    return sheet;
}

} // namespace engcalc
