#include "beam_form.h"

#include <cmath>
#include <string>

#include "codec.h"
#include "number_field.h"
#include "number_text.h"

namespace engcalc {
namespace {

template <typename E> E itemOf(int index, std::size_t count) {
    return static_cast<E>(index >= 0 && static_cast<std::size_t>(index) < count ? index : 0);
}

} // namespace

const BeamFormTexts& firstBeamForm() {
    static const BeamFormTexts first = [] {
        BeamFormTexts texts;
        texts.span = Text("6");
        texts.gk = Text("10");
        texts.qk = Text("15");
        texts.limit = Text("250");
        texts.gammaG = Text("1.3");
        texts.gammaQ = Text("1.5");
        texts.braces = Text("2");
        return texts;
    }();
    return first;
}

std::vector<Text> beamSupportItems() {
    return {beamSupportName(BeamSupport::Simple), beamSupportName(BeamSupport::Cantilever),
            beamSupportName(BeamSupport::Fixed)};
}

std::vector<Text> steelGradeItems() {
    std::vector<Text> items;
    for (std::size_t i = 0; i < K_steel_grade_count; ++i) {
        items.emplace_back(steelGradeName(static_cast<SteelGrade>(i)));
    }
    return items;
}

std::vector<Text> beamFamilyItems() {
    std::vector<Text> items;
    for (const SectionFamily family : K_beam_families) {
        items.push_back(familyItemText(family));
    }
    return items;
}

std::vector<Text> hSeriesItems() {
    return {hSeriesName(HSeries::All), hSeriesName(HSeries::HW), hSeriesName(HSeries::HM),
            hSeriesName(HSeries::HN)};
}

std::vector<Text> restraintItems() {
    return {cp936("铺板"), cp936("仅支座处"), cp936("跨中1个支承"), cp936("跨中n个支承")};
}

std::vector<Text> loadHeightItems() {
    return {loadHeightName(LoadHeight::TopFlange), loadHeightName(LoadHeight::BottomFlange)};
}

std::vector<Text> deflectionLimitItems() {
    return {"250", "400"};
}

Outcome<BeamInput, BeamInputFault> readBeamForm(const BeamFormTexts& texts) {
    BeamInput input;
    input.support = itemOf<BeamSupport>(texts.support, K_beam_support_count);
    input.grade = itemOf<SteelGrade>(texts.grade, K_steel_grade_count);
    input.selfWeight = texts.selfWeight;
    input.family = K_beam_families[static_cast<std::size_t>(
        texts.family >= 0 && static_cast<std::size_t>(texts.family) < K_beam_families.size()
            ? texts.family
            : 1)];
    input.series = itemOf<HSeries>(texts.series, 4);
    input.loadHeight = itemOf<LoadHeight>(texts.loadHeight, 2);
    const auto restraint = itemOf<RestraintItem>(texts.restraint, 4);
    input.deck = restraint == RestraintItem::Deck;
    input.braces = restraint == RestraintItem::OneBrace ? 1 : 0;
    const struct {
        BeamField field;
        const Text* text;
        double BeamInput::*value;
        bool emptyIsZero;
    } fields[] = {
        {BeamField::Span, &texts.span, &BeamInput::span, false},
        {BeamField::Gk, &texts.gk, &BeamInput::gk, true},
        {BeamField::Qk, &texts.qk, &BeamInput::qk, true},
        {BeamField::PointGk, &texts.Gk, &BeamInput::Gk, true},
        {BeamField::PointQk, &texts.Qk, &BeamInput::Qk, true},
        {BeamField::Limit, &texts.limit, &BeamInput::limit, false},
        {BeamField::GammaG, &texts.gammaG, &BeamInput::gammaG, false},
        {BeamField::GammaQ, &texts.gammaQ, &BeamInput::gammaQ, false},
    };
    for (const auto& f : fields) {
        const bool empty = f.text->find_first_not_of(" \t") == Text::npos;
        if (empty && f.emptyIsZero) {
            input.*f.value = 0.0;
            continue;
        }
        const std::optional<double> value = fieldNumber(*f.text);
        if (!value) {
            return BeamInputFault{f.field, empty ? FaultReason::Missing : FaultReason::NotANumber,
                                  0};
        }
        input.*f.value = *value;
    }
    if (restraint == RestraintItem::Braces) {
        const bool empty = texts.braces.find_first_not_of(" \t") == Text::npos;
        const std::optional<double> n = fieldNumber(texts.braces);
        if (!n) {
            return BeamInputFault{BeamField::Braces,
                                  empty ? FaultReason::Missing : FaultReason::NotANumber, 0};
        }
        const double most = beamFieldMaximum(BeamField::Braces);
        if (!(*n >= 0) || *n != std::floor(*n)) {
            return BeamInputFault{BeamField::Braces, FaultReason::NotWhole, 0};
        }
        if (*n > most) {
            return BeamInputFault{BeamField::Braces, FaultReason::AboveMaximum, most};
        }
        input.braces = static_cast<int>(*n);
    }
    return input;
}

Text beamFieldName(BeamField field) {
    switch (field) {
    case BeamField::Span:
        return cp936("跨度 L");
    case BeamField::Gk:
        return cp936("均布永久荷载 gk");
    case BeamField::Qk:
        return cp936("均布可变荷载 qk");
    case BeamField::PointGk:
        return cp936("集中永久荷载 Gk");
    case BeamField::PointQk:
        return cp936("集中可变荷载 Qk");
    case BeamField::Limit:
        return cp936("挠度限值 l/n 的 n");
    case BeamField::GammaG:
        return cp936("永久荷载分项系数 γG");
    case BeamField::GammaQ:
        return cp936("可变荷载分项系数 γQ");
    case BeamField::Braces:
        return cp936("跨中侧向支承点数 n");
    case BeamField::Restraint:
        break;
    }
    return cp936("侧向支承");
}

Text beamFaultText(const BeamInputFault& fault) {
    const Text name = beamFieldName(fault.field);
    switch (fault.reason) {
    case FaultReason::Missing:
        return name + cp936("：请填入一个数");
    case FaultReason::NotANumber:
        return name + cp936("：不是一个数");
    case FaultReason::NotFinite:
        return name + cp936(" 应为有限的数值");
    case FaultReason::NotPositive:
        return name + cp936(" 应大于 0");
    case FaultReason::Negative:
        return name + cp936(" 不能为负");
    case FaultReason::BelowMinimum:
        return name + cp936(" 不能小于 ") + normalForm(fault.limit);
    case FaultReason::AboveMaximum:
        return name + cp936(" 不能超过 ") + normalForm(fault.limit);
    case FaultReason::NotWhole:
        return name + cp936(" 应为不小于 0 的整数");
    case FaultReason::OutsideTable:
        return name + cp936("：l1 = L/(n + 1) 超出表C.0.2范围（2–10 m），请增加跨中支承或选铺板");
    case FaultReason::NeedsDeck:
        break;
    }
    return name + cp936("：整体稳定仅对简支梁按附录C验算；悬臂梁和两端固定梁须选铺板");
}

} // namespace engcalc
