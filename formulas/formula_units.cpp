#include <array>
#include <cctype>
#include <numbers>

#include "codec.h"
#include "formula_form.h"

namespace engcalc {
namespace {

constexpr double K_pi = std::numbers::pi;

constexpr FormulaUnit K_number[] = {{"", "", 1.0}};
constexpr FormulaUnit K_force[] = {{"N", "N", 1.0}, {"kN", "kN", 1e3}};
constexpr FormulaUnit K_length[] = {{"mm", "mm", 1.0}, {"cm", "cm", 10.0}, {"m", "m", 1e3}};
constexpr FormulaUnit K_stress[] = {
    {"MPa", "MPa", 1.0}, {"GPa", "GPa", 1e3}, {"Pa", "Pa", 1.0, 1e6}};
constexpr FormulaUnit K_second_moment[] = {
    {"mm^4", "mm⁴", 1.0}, {"cm^4", "cm⁴", 1e4}, {"m^4", "m⁴", 1e12}};
// 1 kN/m is 1000 N over 1000 mm.
constexpr FormulaUnit K_load_per_length[] = {{"N/mm", "N/mm", 1.0}, {"kN/m", "kN/m", 1.0}};
// A mass per length enters in t/mm, so that E*I/(m*L^4) comes out in 1/s² with N = t·mm/s².
constexpr FormulaUnit K_mass_per_length[] = {{"kg/m", "kg/m", 1.0, 1e6}};
constexpr FormulaUnit K_angle[] = {{"deg", "Deg", K_pi, 180.0}, {"rad", "Rad", 1.0}};
constexpr FormulaUnit K_deflection[] = {{"mm", "mm", 1.0}, {"m", "m", 1e3}};
constexpr FormulaUnit K_rotation[] = {{"rad", "rad", 1.0}, {"deg", "°", K_pi, 180.0}};
constexpr FormulaUnit K_moment[] = {{"N*mm", "N·mm", 1.0}, {"kN*m", "kN·m", 1e6}};
constexpr FormulaUnit K_frequency[] = {{"rad/s", "rad/s", 1.0}, {"Hz", "Hz", 2.0 * K_pi}};
// The hydraulic rows' tonne is 10 kN, as their π/40000 takes it.
constexpr FormulaUnit K_tonnage[] = {{"t", "t", 1.0}, {"kN", "kN", 1.0, 10.0}};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// A unit is written as its key or as its label where code page 936 has the label's
// characters ("N·mm", "°"; "mm⁴" has none).
bool spelledAs(const FormulaUnit& unit, std::string_view name) {
    if (name == unit.key) {
        return true;
    }
    const std::optional<Text> label = toCp936(unit.label);
    if (label && name == *label) {
        return true;
    }
    // The angles' names are the calculator's "Deg" and "Rad", written in any case.
    if ((unit.key == "deg" || unit.key == "rad") && equalIgnoringCase(name, unit.key)) {
        return true;
    }
    return unit.key == "deg" && name == cp936("°");
}

} // namespace

std::span<const FormulaUnit> unitsOf(QuantityKind kind) {
    switch (kind) {
    case QuantityKind::Number:
        return K_number;
    case QuantityKind::Force:
        return K_force;
    case QuantityKind::Length:
        return K_length;
    case QuantityKind::Stress:
        return K_stress;
    case QuantityKind::SecondMoment:
        return K_second_moment;
    case QuantityKind::LoadPerLength:
        return K_load_per_length;
    case QuantityKind::MassPerLength:
        return K_mass_per_length;
    case QuantityKind::Angle:
        return K_angle;
    case QuantityKind::Deflection:
        return K_deflection;
    case QuantityKind::Rotation:
        return K_rotation;
    case QuantityKind::Moment:
        return K_moment;
    case QuantityKind::Frequency:
        return K_frequency;
    case QuantityKind::Tonnage:
        return K_tonnage;
    }
    return K_number;
}

Text kindName(QuantityKind kind) {
    const char* name = "数值";
    switch (kind) {
    case QuantityKind::Number:
        name = "数值";
        break;
    case QuantityKind::Force:
        name = "力";
        break;
    case QuantityKind::Length:
        name = "长度";
        break;
    case QuantityKind::Stress:
        name = "弹性模量/应力";
        break;
    case QuantityKind::SecondMoment:
        name = "惯性矩";
        break;
    case QuantityKind::LoadPerLength:
        name = "线荷载";
        break;
    case QuantityKind::MassPerLength:
        name = "线质量";
        break;
    case QuantityKind::Angle:
        name = "角度";
        break;
    case QuantityKind::Deflection:
        name = "挠度";
        break;
    case QuantityKind::Rotation:
        name = "转角";
        break;
    case QuantityKind::Moment:
        name = "弯矩";
        break;
    case QuantityKind::Frequency:
        name = "频率";
        break;
    case QuantityKind::Tonnage:
        name = "吨位";
        break;
    }
    return cp936(name);
}

const FormulaUnit* findUnit(std::span<const FormulaUnit> units, std::string_view name) {
    for (const FormulaUnit& unit : units) {
        if (spelledAs(unit, name)) {
            return &unit;
        }
    }
    return nullptr;
}

} // namespace engcalc
