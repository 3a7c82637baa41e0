#pragma once
// The fields of the column sizing window as typed, read into the input of a column or a
// beam-column check: a field that holds no number gives a fault naming it, and the checks
// refuse what is out of range in the same way; faults phrased as the window shows them.

#include <array>
#include <optional>
#include <variant>
#include <vector>

#include "beam_column_check.h"
#include "column_check.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// The families a column is sized from, in the order of the window's list.
inline constexpr std::array<SectionFamily, 5> K_column_families{
    SectionFamily::IBeam, SectionFamily::Channel, SectionFamily::HBeam, SectionFamily::EqualAngle,
    SectionFamily::UnequalAngle};

// The items of the moment list: none (an axially loaded member), then the three cases.
enum class MomentItem { None, EndMoments, Uniform, Point };

// The texts of the window's fields and the items of its lists, as the user left them.
struct ColumnFormTexts {
    int family = 2; // an item of columnFamilyItems()
    int series = 0; // an item of the H series
    int grade = 0;
    Text length, muX, muY; // μ: a number, or an item of endConditionItems()
    Text NGk, NQk;
    int moment = 0; // an item of momentItems()
    Text MGk, MQk, ratio;
    Text gk, qk;
    Text Gk, Qk;
    Text gammaG, gammaQ;
    Text limitLambda; // [λ]; 0 leaves the slenderness unchecked
};

// The first start's fields: a 6 m pinned column of H-beams under 300 + 200 kN.
ColumnFormTexts firstColumnForm();

std::vector<Text> columnFamilyItems();
std::vector<Text> momentItems(); // 无（轴心受压）, 端弯矩, 均布荷载, 跨中集中荷载
// The ideal end conditions offered for μ: "1.0 两端铰接", "0.7 一端固定一端铰接",
// "0.5 两端固定", "2.0 一端固定一端自由"; another μ may be typed.
std::vector<Text> endConditionItems();

// What the fields ask for: an axially loaded member or a beam-column.
using ColumnRequest = std::variant<ColumnInput, BeamColumnInput>;

// Why the fields give no result: a field without a number, or the checks' fault.
struct ColumnFormFault {
    MemberField field = MemberField::Length;
    bool missing = false;    // an empty field that needs a value
    bool notANumber = false; // a text that reads as no number
    MemberFault fault;       // the checks' fault otherwise
};

// The request from the fields; an empty load field is no load. The checks judge the ranges.
Outcome<ColumnRequest, ColumnFormFault> readColumnForm(const ColumnFormTexts& texts);

// A fault as the window says it under the fields (code page 936): the field's name and why.
Text columnFaultText(const ColumnFormFault& fault);
Text memberFieldName(MemberField field);

} // namespace engcalc
