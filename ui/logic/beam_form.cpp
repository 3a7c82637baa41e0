#include "beam_form.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "codec.h"

namespace engcalc {
namespace {

template <typename E> E itemOf(int index, std::size_t count) {
    return static_cast<E>(index >= 0 && static_cast<std::size_t>(index) < count ? index : 0);
}

} // namespace

std::vector<Text> beamSupportItems() {
    return {beamSupportName(BeamSupport::Simple), beamSupportName(BeamSupport::Cantilever),
            beamSupportName(BeamSupport::Fixed)};
}

std::vector<Text> steelGradeItems() {
    std::vector<Text> items;
    for (std::size_t i = 0; i < K_steel_grade_count; ++i) {
        items.push_back(steelGradeName(static_cast<SteelGrade>(i)));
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

std::vector<Text> deflectionLimitItems() {
    return {"250", "400"};
}

std::optional<double> fieldNumber(const Text& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == Text::npos) {
        return std::nullopt;
    }
    const std::size_t last = text.find_last_not_of(" \t");
    const std::string number = text.substr(first, last - first + 1);
    // strtod would also read "inf", "nan" and hexadecimal numbers; a field holds decimals.
    if (number.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return std::nullopt;
    }
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(number.c_str(), &end);
    // A number too large for a double reads as infinite: the checks refuse it as out of range.
    if (end != number.c_str() + number.size() || std::isnan(value)) {
        return std::nullopt;
    }
    return value;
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
    const struct {
        BeamInputField field;
        const Text* text;
        double BeamInput::*value;
        bool emptyIsZero;
    } fields[] = {
        {BeamInputField::Span, &texts.span, &BeamInput::span, false},
        {BeamInputField::Gk, &texts.gk, &BeamInput::gk, true},
        {BeamInputField::Qk, &texts.qk, &BeamInput::qk, true},
        {BeamInputField::PointGk, &texts.Gk, &BeamInput::Gk, true},
        {BeamInputField::PointQk, &texts.Qk, &BeamInput::Qk, true},
        {BeamInputField::Limit, &texts.limit, &BeamInput::limit, false},
        {BeamInputField::GammaG, &texts.gammaG, &BeamInput::gammaG, false},
        {BeamInputField::GammaQ, &texts.gammaQ, &BeamInput::gammaQ, false},
    };
    for (const auto& f : fields) {
        const bool empty = f.text->find_first_not_of(" \t") == Text::npos;
        if (empty && f.emptyIsZero) {
            input.*f.value = 0.0;
            continue;
        }
        const std::optional<double> value = fieldNumber(*f.text);
        if (!value) {
            const char* why = empty ? "：请填入一个数" : "：不是一个数";
            return BeamInputFault{f.field, beamFieldName(f.field) + cp936(why)};
        }
        input.*f.value = *value;
    }
    return input;
}

} // namespace engcalc
