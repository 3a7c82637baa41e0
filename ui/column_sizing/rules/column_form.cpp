#include "column_form.h"

#include <string>

#include "codec.h"
#include "number_field.h"
#include "number_text.h"

namespace engcalc {
namespace {

template <typename E> E itemOf(int index, std::size_t count, E otherwise) {
    return index >= 0 && static_cast<std::size_t>(index) < count ? static_cast<E>(index)
                                                                 : otherwise;
}

bool isEmpty(const Text& text) {
    return text.find_first_not_of(" \t") == Text::npos;
}

// The ideal effective length factors and their end conditions.
struct EndCondition {
    double mu;
    const char* name;
};
constexpr std::array<EndCondition, 4> K_end_conditions{{
    {1.0, "1.0 两端铰接"},
    {0.7, "0.7 一端固定一端铰接"},
    {0.5, "0.5 两端固定"},
    {2.0, "2.0 一端固定一端自由"},
}};

// μ as typed: an item of the list stands for its factor.
std::optional<double> muNumber(const Text& text) {
    for (const EndCondition& condition : K_end_conditions) {
        if (text == cp936(condition.name)) {
            return condition.mu;
        }
    }
    return fieldNumber(text);
}

} // namespace

ColumnFormTexts firstColumnForm() {
    ColumnFormTexts texts;
    texts.length = Text("6");
    texts.muX = cp936(K_end_conditions[0].name);
    texts.muY = cp936(K_end_conditions[0].name);
    texts.NGk = Text("300");
    texts.NQk = Text("200");
    texts.ratio = Text("1");
    texts.gammaG = Text("1.3");
    texts.gammaQ = Text("1.5");
    texts.limitLambda = Text("150");
    return texts;
}

std::vector<Text> columnFamilyItems() {
    std::vector<Text> items;
    for (const SectionFamily family : K_column_families) {
        items.push_back(familyItemText(family));
    }
    return items;
}

std::vector<Text> momentItems() {
    return {cp936("无（轴心受压）"), momentCaseName(MomentCase::EndMoments),
            momentCaseName(MomentCase::Uniform), momentCaseName(MomentCase::Point)};
}

std::vector<Text> endConditionItems() {
    std::vector<Text> items;
    for (const EndCondition& condition : K_end_conditions) {
        items.push_back(cp936(condition.name));
    }
    return items;
}

Outcome<ColumnRequest, ColumnFormFault> readColumnForm(const ColumnFormTexts& texts) {
    MemberInput member;
    member.family = K_column_families[static_cast<std::size_t>(
        texts.family >= 0 && static_cast<std::size_t>(texts.family) < K_column_families.size()
            ? texts.family
            : 2)];
    member.series = itemOf<HSeries>(texts.series, 4, HSeries::All);
    member.grade = itemOf<SteelGrade>(texts.grade, K_steel_grade_count, SteelGrade::Q235);
    const auto moment = itemOf<MomentItem>(texts.moment, 4, MomentItem::None);

    struct Field {
        MemberField field;
        const Text* text;
        double* value;
        bool emptyIsZero;
        bool mu;
    };
    BeamColumnInput bent;
    double limitLambda = K_default_lambda_limit;
    std::vector<Field> fields{
        {MemberField::Length, &texts.length, &member.length, false, false},
        {MemberField::MuX, &texts.muX, &member.muX, false, true},
        {MemberField::MuY, &texts.muY, &member.muY, false, true},
        {MemberField::NGk, &texts.NGk, &member.NGk, true, false},
        {MemberField::NQk, &texts.NQk, &member.NQk, true, false},
        {MemberField::GammaG, &texts.gammaG, &member.gammaG, false, false},
        {MemberField::GammaQ, &texts.gammaQ, &member.gammaQ, false, false},
    };
    switch (moment) {
    case MomentItem::None:
        fields.push_back({MemberField::LimitLambda, &texts.limitLambda, &limitLambda, true, false});
        break;
    case MomentItem::EndMoments:
        fields.push_back({MemberField::MGk, &texts.MGk, &bent.MGk, true, false});
        fields.push_back({MemberField::MQk, &texts.MQk, &bent.MQk, true, false});
        fields.push_back({MemberField::Ratio, &texts.ratio, &bent.ratio, false, false});
        break;
    case MomentItem::Uniform:
        fields.push_back({MemberField::UniformGk, &texts.gk, &bent.gk, true, false});
        fields.push_back({MemberField::UniformQk, &texts.qk, &bent.qk, true, false});
        break;
    case MomentItem::Point:
        fields.push_back({MemberField::PointGk, &texts.Gk, &bent.Gk, true, false});
        fields.push_back({MemberField::PointQk, &texts.Qk, &bent.Qk, true, false});
        break;
    }
    for (const Field& f : fields) {
        const bool empty = isEmpty(*f.text);
        if (empty && f.emptyIsZero) {
            *f.value = 0;
            continue;
        }
        const std::optional<double> value = f.mu ? muNumber(*f.text) : fieldNumber(*f.text);
        if (!value) {
            return ColumnFormFault{f.field, empty, !empty, {}};
        }
        *f.value = *value;
    }
    if (moment == MomentItem::None) {
        ColumnInput column{member, limitLambda};
        if (const auto fault = columnInputFault(column)) {
            return ColumnFormFault{fault->field, false, false, *fault};
        }
        return ColumnRequest{column};
    }
    bent.member = member;
    bent.moment = moment == MomentItem::EndMoments ? MomentCase::EndMoments
                  : moment == MomentItem::Uniform  ? MomentCase::Uniform
                                                   : MomentCase::Point;
    if (const auto fault = beamColumnInputFault(bent)) {
        return ColumnFormFault{fault->field, false, false, *fault};
    }
    return ColumnRequest{bent};
}

Text memberFieldName(MemberField field) {
    switch (field) {
    case MemberField::Family:
        return cp936("类型");
    case MemberField::Length:
        return cp936("构件长度 L");
    case MemberField::MuX:
        return cp936("计算长度系数 μx");
    case MemberField::MuY:
        return cp936("计算长度系数 μy");
    case MemberField::NGk:
        return cp936("轴力永久值 NGk");
    case MemberField::NQk:
        return cp936("轴力可变值 NQk");
    case MemberField::N:
        return cp936("轴力设计值 N");
    case MemberField::GammaG:
        return cp936("永久荷载分项系数 γG");
    case MemberField::GammaQ:
        return cp936("可变荷载分项系数 γQ");
    case MemberField::LimitLambda:
        return cp936("容许长细比 [λ]");
    case MemberField::MGk:
        return cp936("端弯矩永久值 MGk");
    case MemberField::MQk:
        return cp936("端弯矩可变值 MQk");
    case MemberField::Ratio:
        return cp936("端弯矩比 r = M2/M1");
    case MemberField::UniformGk:
        return cp936("均布永久荷载 gk");
    case MemberField::UniformQk:
        return cp936("均布可变荷载 qk");
    case MemberField::PointGk:
        return cp936("集中永久荷载 Gk");
    case MemberField::PointQk:
        break;
    }
    return cp936("集中可变荷载 Qk");
}

Text columnFaultText(const ColumnFormFault& f) {
    const Text name = memberFieldName(f.field);
    if (f.missing) {
        return name + cp936("：请填入一个数");
    }
    if (f.notANumber) {
        return name + cp936("：不是一个数");
    }
    const Text limit = normalForm(f.fault.limit);
    switch (f.fault.reason) {
    case MemberFaultReason::NotFinite:
        return name + cp936(" 应为有限的数值");
    case MemberFaultReason::NotPositive:
        return name + cp936(" 应大于 0");
    case MemberFaultReason::Negative:
        return name + cp936(" 不能为负");
    case MemberFaultReason::BelowMinimum:
        return name + cp936(" 不能小于 ") + limit;
    case MemberFaultReason::AboveMaximum:
        return name + cp936(" 不能超过 ") + limit;
    case MemberFaultReason::UnequalLengths:
        return cp936("角钢绕主轴屈曲：μx 与 μy 应相同");
    case MemberFaultReason::AxialOnly:
        break;
    }
    return cp936("角钢只按轴心受压验算：弯矩选“无（轴心受压）”");
}

} // namespace engcalc
