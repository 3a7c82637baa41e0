#include "materials.h"

#include <array>
#include <cmath>

namespace engcalc {
namespace {

// One band of a grade's design strengths: up to `thickness` mm, f and fv in N/mm².
struct StrengthBand {
    double thickness;
    double f;
    double fv;
};

struct GradeStrengths {
    std::string_view name;
    double fy;
    std::array<StrengthBand, 5> bands; // unused bands have thickness 0
};

// 表4.4.1
constexpr std::array<GradeStrengths, K_steel_grade_count> K_grades{{
    {"Q235", 235, {{{16, 215, 125}, {40, 205, 120}, {100, 200, 115}, {0, 0, 0}, {0, 0, 0}}}},
    {"Q355",
     355,
     {{{16, 305, 175}, {40, 295, 170}, {63, 290, 165}, {80, 280, 160}, {100, 270, 155}}}},
    {"Q390", 390, {{{16, 345, 200}, {40, 330, 190}, {63, 310, 180}, {100, 295, 170}, {0, 0, 0}}}},
    {"Q420", 420, {{{16, 375, 215}, {40, 355, 205}, {63, 320, 185}, {100, 305, 175}, {0, 0, 0}}}},
    {"Q460", 460, {{{16, 410, 235}, {40, 390, 225}, {63, 355, 205}, {100, 340, 195}, {0, 0, 0}}}},
}};

const GradeStrengths& strengthsOf(SteelGrade grade) {
    return K_grades[static_cast<std::size_t>(grade)];
}

const StrengthBand* bandOf(SteelGrade grade, double thickness) {
    for (const StrengthBand& band : strengthsOf(grade).bands) {
        if (band.thickness > 0 && thickness <= band.thickness) {
            return &band;
        }
    }
    return nullptr;
}

} // namespace

std::string_view steelGradeName(SteelGrade grade) {
    return strengthsOf(grade).name;
}

double steelYield(SteelGrade grade) {
    return strengthsOf(grade).fy;
}

double epsilonK(SteelGrade grade) {
    return std::sqrt(K_reference_yield / steelYield(grade));
}

std::optional<double> steelStrength(SteelGrade grade, double thickness) {
    const StrengthBand* band = bandOf(grade, thickness);
    return band ? std::optional<double>(band->f) : std::nullopt;
}

std::optional<double> steelShearStrength(SteelGrade grade, double thickness) {
    const StrengthBand* band = bandOf(grade, thickness);
    return band ? std::optional<double>(band->fv) : std::nullopt;
}

} // namespace engcalc
