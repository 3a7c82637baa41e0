#include "beam_check.h"

#include <array>

#include "codec.h"

namespace engcalc {

double beamFieldMaximum(BeamInputField field) {
    switch (field) {
    case BeamInputField::Span:
        return 100;
    case BeamInputField::Gk:
    case BeamInputField::Qk:
    case BeamInputField::PointGk:
    case BeamInputField::PointQk:
        return 1e5;
    case BeamInputField::Limit:
        return 1e4;
    case BeamInputField::GammaG:
    case BeamInputField::GammaQ:
        break;
    }
    return 10;
}

Outcome<BeamResult, BeamInputFault> checkBeam(const BeamInput&) {
    return BeamResult{};
}

BeamEffects beamEffectsAt(BeamSupport, double, const SizeCheck&, double) {
    return {};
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

Text beamFieldName(BeamInputField) {
    return {};
}

double steelYield(SteelGrade) {
    return 235;
}

std::optional<double> steelStrength(SteelGrade, double) {
    return std::nullopt;
}

std::optional<double> steelShearStrength(SteelGrade, double) {
    return std::nullopt;
}

std::span<const Text> beamNotChecked() {
    return {};
}

} // namespace engcalc
