#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "codec.h"
#include "evaluate.h"
#include "evaluate_request.h"
#include "formula_form.h"
#include "named_formula.h"
#include "number_text.h"

namespace engcalc {
namespace {

constexpr double pi = std::numbers::pi;

struct Given {
    const char* number;
    const char* unit; // UTF-8; "" for the default unit
};

struct TemplateCase {
    const char* formula;       // the template's name
    std::vector<Given> values; // in the template's order of quantities
    const char* resultUnit;
    AngleUnit angleUnit;
    // Worked out by hand from the values converted into N, mm, MPa, mm⁴, N/mm, t/mm:
    // the result(s) in coherent units and in the chosen unit.
    std::vector<double> coherent;
    std::vector<double> shown;
};

std::vector<QuantityValue> quantityValues(const std::vector<Given>& given) {
    std::vector<QuantityValue> values;
    for (const Given& g : given) {
        values.push_back({cp936(g.number), cp936(g.unit)});
    }
    return values;
}

Outcome<FormulaEvaluation, FormulaFault> evaluateCase(const char* name,
                                                      const std::vector<Given>& given,
                                                      const char* resultUnit = "",
                                                      AngleUnit angleUnit = AngleUnit::Degrees) {
    const FormulaTemplate* formula = findFormulaNamed(name);
    if (formula == nullptr) {
        ADD_FAILURE() << "no template called " << name;
        return FormulaFault{FormulaFaultKind::Evaluation, std::nullopt, "none"};
    }
    return evaluateFormula(*formula, quantityValues(given), cp936(resultUnit), angleUnit);
}

const std::vector<TemplateCase>& everyTemplate() {
    constexpr auto Deg = AngleUnit::Degrees;
    constexpr auto Rad = AngleUnit::Radians;
    static const std::vector<TemplateCase> cases = {
        // c² = 30² + 40² − 2·30·40·cos 60° = 1300 (x 3 cm, y 0.04 m, the angle π/3 rad)
        {"余弦定理",
         {{"3", "cm"}, {"0.04", "m"}, {"1.0471975511965976", "rad"}},
         "cm",
         Deg,
         {std::sqrt(1300.0)},
         {std::sqrt(1300.0) / 10}},
        // the same triangle with the calculator in radians and the angle in degrees
        {"余弦定理",
         {{"30", ""}, {"40", "mm"}, {"60", "deg"}},
         "",
         Rad,
         {std::sqrt(1300.0)},
         {std::sqrt(1300.0)}},
        {"黄金分割", {}, "", Deg, {(std::sqrt(5.0) - 1) / 2}, {0.6180339887498949}},
        // 2x² − 10x + 12 = 0: x = (10 ± 2)/4
        {"一元二次方程解", {{"2", ""}, {"-10", ""}, {"12", ""}}, "", Deg, {3, 2}, {3, 2}},
        // P 20 kN, L 3 m, E 206 GPa, I 11000 cm⁴: 20000·3000³/(3·206000·1.1e8) = 7.94351 mm
        {"悬臂梁末端挠度（末端集中载）",
         {{"20", "kN"}, {"3", "m"}, {"206", "GPa"}, {"11000", "cm^4"}},
         "m",
         Deg,
         {20000 * 27e9 / (3 * 206000 * 1.1e8)},
         {20000 * 27e9 / (3 * 206000 * 1.1e8) / 1000}},
        // P 5000 N, L 250 cm, E 200000 MPa, I 2e-5 m⁴: 5000·2500²/(2·200000·2e7) = 0.00390625
        {"悬臂梁末端转角（末端集中载）",
         {{"5000", "N"}, {"250", "cm"}, {"200000", "MPa"}, {"2e-5", "m^4"}},
         "deg",
         Deg,
         {0.00390625},
         {0.00390625 * 180 / pi}},
        // q 10 kN/m = 10 N/mm, L 4 m, E 206000, I 8.5e7: 10·4000⁴/(8·206000·8.5e7)
        {"悬臂梁末端挠度（均布载）",
         {{"10", "kN/m"}, {"4", "m"}, {"206000", ""}, {"8.5e7", ""}},
         "",
         Deg,
         {10 * 256e12 / (8 * 206000 * 8.5e7)},
         {10 * 256e12 / (8 * 206000 * 8.5e7)}},
        // q 2 N/mm, L 2000 mm, E 2e11 Pa = 200000 MPa, I 3e7: 2·2000³/(6·200000·3e7) = 1/2250
        {"悬臂梁末端转角（均布载）",
         {{"2", "N/mm"}, {"2000", "mm"}, {"2e11", "Pa"}, {"3e7", "mm^4"}},
         "rad",
         Deg,
         {1.0 / 2250},
         {1.0 / 2250}},
        // P 100 kN, L 6 m, E 206 GPa, I 32000 cm⁴: 100000·6000³/(48·206000·3.2e8)
        {"简支梁跨中挠度（跨中集中载）",
         {{"100", "kN"}, {"6", "m"}, {"206", "GPa"}, {"32000", "cm^4"}},
         "mm",
         Deg,
         {1e5 * 216e9 / (48 * 206000 * 3.2e8)},
         {1e5 * 216e9 / (48 * 206000 * 3.2e8)}},
        // P 100 kN, L 6 m: 100000·6000²/(16·206000·3.2e8) rad, in degrees
        {"简支梁端部转角（跨中集中载）",
         {{"100", "kN"}, {"6000", "mm"}, {"206000", "MPa"}, {"3.2e8", "mm^4"}},
         "deg",
         Deg,
         {1e5 * 36e6 / (16 * 206000 * 3.2e8)},
         {1e5 * 36e6 / (16 * 206000 * 3.2e8) * 180 / pi}},
        // q 15 kN/m, L 600 cm: 5·15·6000⁴/(384·206000·3.2e8)
        {"简支梁跨中挠度（均布载）",
         {{"15", "kN/m"}, {"600", "cm"}, {"206", "GPa"}, {"3.2e-4", "m^4"}},
         "mm",
         Deg,
         {5 * 15 * 1296e12 / (384 * 206000 * 3.2e8)},
         {5 * 15 * 1296e12 / (384 * 206000 * 3.2e8)}},
        // q 15 N/mm, L 6 m: 15·6000³/(24·206000·3.2e8)
        {"简支梁端部转角（均布载）",
         {{"15", "N/mm"}, {"6", "m"}, {"206000", "MPa"}, {"3.2e8", "mm^4"}},
         "rad",
         Deg,
         {15 * 216e9 / (24 * 206000 * 3.2e8)},
         {15 * 216e9 / (24 * 206000 * 3.2e8)}},
        // P 40 kN, L 5 m: 40000·5000/8 = 2.5e7 N·mm = 25 kN·m
        {"两端固支梁最大弯矩（跨中集中载）",
         {{"40", "kN"}, {"5", "m"}},
         "kN*m",
         Deg,
         {2.5e7},
         {25}},
        // P 100 kN, L 6 m, E 210 GPa, I 2.4e8: 100000·6000³/(192·210000·2.4e8)
        {"两端固支梁跨中挠度（跨中集中载）",
         {{"100", "kN"}, {"6", "m"}, {"210", "GPa"}, {"2.4e8", ""}},
         "mm",
         Deg,
         {1e5 * 216e9 / (192 * 210000 * 2.4e8)},
         {1e5 * 216e9 / (192 * 210000 * 2.4e8)}},
        // q 12 kN/m, L 6 m: 12·6000²/12 = 3.6e7 N·mm = 36 kN·m
        {"两端固支梁最大弯矩（均布载）", {{"12", "kN/m"}, {"6", "m"}}, "kN·m", Deg, {3.6e7}, {36}},
        // the same in N/mm and mm, the moment in N·mm
        {"两端固支梁最大弯矩（均布载）", {{"12", "N/mm"}, {"6000", ""}}, "", Deg, {3.6e7}, {3.6e7}},
        // q 12 kN/m, L 6 m, E 210 GPa, I 2.4e8: 12·6000⁴/(384·210000·2.4e8)
        {"两端固支梁跨中挠度（均布载）",
         {{"12", "kN/m"}, {"6", "m"}, {"210000", "MPa"}, {"24000", "cm^4"}},
         "m",
         Deg,
         {12 * 1296e12 / (384 * 210000 * 2.4e8)},
         {12 * 1296e12 / (384 * 210000 * 2.4e8) / 1000}},
        // Columns: E 206000 MPa, I 1000 cm⁴ = 1e7 mm⁴, L 3 m; F = π²·E·I/(μL)², in kN
        {"欧拉临界压力（铰支+铰支）",
         {{"206000", ""}, {"1000", "cm^4"}, {"3", "m"}},
         "kN",
         Deg,
         {pi * pi * 2.06e12 / 9e6},
         {pi * pi * 2.06e12 / 9e6 / 1000}},
        {"欧拉临界压力（固支+铰支）",
         {{"206", "GPa"}, {"1e7", ""}, {"300", "cm"}},
         "kN",
         Deg,
         {pi * pi * 2.06e12 / (2100.0 * 2100.0)},
         {pi * pi * 2.06e12 / (2100.0 * 2100.0) / 1000}},
        {"欧拉临界压力（固支+自由）",
         {{"206000", "MPa"}, {"1e7", "mm^4"}, {"3000", "mm"}},
         "N",
         Deg,
         {pi * pi * 2.06e12 / 36e6},
         {pi * pi * 2.06e12 / 36e6}},
        {"欧拉临界压力（固支+竖滑）",
         {{"2.06e11", "Pa"}, {"1e-5", "m^4"}, {"3", "m"}},
         "kN",
         Deg,
         {pi * pi * 2.06e12 / 2.25e6},
         {pi * pi * 2.06e12 / 2.25e6 / 1000}},
        {"欧拉临界压力（固支+平滑）",
         {{"206000", ""}, {"1000", "cm^4"}, {"3", "m"}},
         "N",
         Deg,
         {pi * pi * 2.06e12 / 9e6},
         {pi * pi * 2.06e12 / 9e6}},
        // k 1, E 206000 MPa, I 2.5e8 mm⁴, 50 kg/m = 5e-5 t/mm, L 8 m:
        // ω = π²·√(206000·2.5e8/(5e-5·8000⁴)) ≈ 156.5 rad/s (π²/L²·√(EI/m) in SI: 9.8696/64 ·
        // √(5.15e7 N·m²/50 kg/m)); in Hz ω/2π ≈ 24.9
        {"简支梁自由振动固有频率",
         {{"1", ""}, {"206000", ""}, {"2.5e8", ""}, {"50", "kg/m"}, {"8", "m"}},
         "Hz",
         Deg,
         {pi * pi * std::sqrt(206000 * 2.5e8 / (5e-5 * 4096e12))},
         {pi * pi * std::sqrt(206000 * 2.5e8 / (5e-5 * 4096e12)) / (2 * pi)}},
        // the second mode: k² = 4 times the first
        {"简支梁自由振动固有频率",
         {{"2", ""}, {"206", "GPa"}, {"25000", "cm^4"}, {"50", ""}, {"8000", "mm"}},
         "rad/s",
         Deg,
         {4 * pi * pi * std::sqrt(206000 * 2.5e8 / (5e-5 * 4096e12))},
         {4 * pi * pi * std::sqrt(206000 * 2.5e8 / (5e-5 * 4096e12))}},
        // σ 0.1 GPa = 100 MPa, α 30°: 100/2·sin 60°
        {"单向应力状态的剪应力",
         {{"0.1", "GPa"}, {"30", "deg"}},
         "MPa",
         Deg,
         {50 * std::sin(pi / 3)},
         {50 * std::sin(pi / 3)}},
        // σ 80 MPa, α 0.5 rad with the calculator in degrees: 80·cos²(0.5)
        {"单向应力状态的正应力",
         {{"80", ""}, {"0.5", "rad"}},
         "GPa",
         Deg,
         {80 * std::cos(0.5) * std::cos(0.5)},
         {80 * std::cos(0.5) * std::cos(0.5) / 1000}},
        // τ 5e7 Pa = 50 MPa, α 15° with the calculator in radians: 50·cos 30°
        {"纯剪应力状态的剪应力",
         {{"5e7", "Pa"}, {"15", "deg"}},
         "",
         Rad,
         {50 * std::cos(pi / 6)},
         {50 * std::cos(pi / 6)}},
        // τ 60 MPa, α π/4 rad in radians: −60·sin(π/2) = −60 MPa = −6e7 Pa
        {"纯剪应力状态的正应力",
         {{"60", "MPa"}, {"0.7853981633974483", "rad"}},
         "Pa",
         Rad,
         {-60},
         {-6e7}},
        // D 100 mm, d 50 mm, p 16 MPa: π/40000·(10000 − 2500)·16 = 3π t
        {"油缸拉力(mm, MPa, t)",
         {{"100", "mm"}, {"50", ""}, {"16", "MPa"}},
         "t",
         Deg,
         {3 * pi},
         {3 * pi}},
        // D 80 mm, p 20 MPa: π/40000·6400·20 = 3.2π t, of 10 kN each
        {"油缸推力(mm, MPa, t)", {{"80", ""}, {"20", ""}}, "", Deg, {3.2 * pi}, {3.2 * pi}},
        {"油缸推力(mm, MPa, t)", {{"80", ""}, {"20", ""}}, "kN", Deg, {3.2 * pi}, {32 * pi}},
    };
    return cases;
}

void expectNear(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected) + 1e-300) << what;
}

// The hand-worked figures hold every template and every unit it offers to its size: a case
// for each template, and each unit of a quantity or a result given in at least one case.
TEST(FormulaForm, EveryTemplateComputesInCoherentUnitsFromValuesInMixedUnits) {
    std::set<const FormulaTemplate*> covered;
    std::set<const FormulaUnit*> converted;
    for (const TemplateCase& c : everyTemplate()) {
        const std::string where = c.formula;
        const auto outcome = evaluateCase(c.formula, c.values, c.resultUnit, c.angleUnit);
        ASSERT_TRUE(outcome.ok()) << where << " " << toUtf8(outcome.fault().text);
        ASSERT_EQ(outcome->results.size(), c.coherent.size()) << where;
        for (std::size_t k = 0; k < c.coherent.size(); ++k) {
            const FormulaResult& r = outcome->results[k];
            expectNear(r.coherent, c.coherent[k], where + " " + toUtf8(r.expression));
            expectNear(r.value, c.shown[k], where + " shown");
        }
        const FormulaTemplate* formula = findFormulaNamed(c.formula);
        covered.insert(formula);
        converted.insert(outcome->unit);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            const std::span<const FormulaUnit> units = formula->quantities[i].units;
            const Text unit = cp936(c.values[i].unit);
            converted.insert(unit.empty() ? &units.front() : findUnit(units, unit));
        }
    }
    for (const FormulaTemplate& t : FormulaTemplates()) {
        EXPECT_TRUE(covered.contains(&t)) << "no case for " << toUtf8(t.name);
        for (const FormulaQuantity& q : t.quantities) {
            for (const FormulaUnit& unit : q.units) {
                EXPECT_TRUE(converted.contains(&unit)) << "no case gives " << unit.key;
            }
        }
        for (const FormulaUnit& unit : t.resultUnits) {
            EXPECT_TRUE(converted.contains(&unit)) << "no case asks for " << unit.key;
        }
    }
}

TEST(FormulaForm, TheExpressionIsWhatEqualsEvaluatesToTheSameValue) {
    for (const TemplateCase& c : everyTemplate()) {
        const auto outcome = evaluateCase(c.formula, c.values, c.resultUnit, c.angleUnit);
        ASSERT_TRUE(outcome.ok());
        for (const FormulaResult& r : outcome->results) {
            RequestState state;
            state.Flag_rad = c.angleUnit == AngleUnit::Radians ? 1 : 0;
            // the variables hold something else: the expression must not need them
            const auto request = EvaluateRequest(state, r.expression, "7", "9", false);
            ASSERT_TRUE(request.has_value());
            ASSERT_TRUE(request->historyLine.has_value()) << toUtf8(request->shown);
            EXPECT_EQ(toUtf8(*request->historyLine),
                      toUtf8(r.expression) + "=" + toUtf8(normalForm(r.coherent)));
        }
    }
}

TEST(FormulaForm, SubstitutesNumbersWhereTheRightHandSideNamesItsQuantities) {
    const struct {
        const char* formula;
        std::vector<Given> values;
        AngleUnit angleUnit;
        std::vector<const char*> expressions;
    } cases[] = {
        {"悬臂梁末端挠度（末端集中载）",
         {{"20", "kN"}, {"3", "m"}, {"206000", "MPa"}, {"1.1e8", "mm^4"}},
         AngleUnit::Degrees,
         {"20000*3000^3/(3*206000*110000000)"}},
        // products written side by side get their "*"; an angle stays in the calculator's unit
        {"余弦定理",
         {{"3", "cm"}, {"4", "cm"}, {"60", "deg"}},
         AngleUnit::Degrees,
         {"sqrt(30^2+40^2-2*30*40*cos(60))"}},
        {"余弦定理",
         {{"3", ""}, {"4", ""}, {"0.5", "rad"}},
         AngleUnit::Radians,
         {"sqrt(3^2+4^2-2*3*4*cos(0.5))"}},
        // negative numbers in brackets; "±" as "+" and then "−"
        {"一元二次方程解",
         {{"2", ""}, {"-10", ""}, {"-12", ""}},
         AngleUnit::Degrees,
         {"(-(-10)+sqrt((-10)^2-4*2*(-12)))/(2*2)", "(-(-10)-sqrt((-10)^2-4*2*(-12)))/(2*2)"}},
        {"黄金分割", {}, AngleUnit::Degrees, {"(sqrt(5)-1)/2"}},
        // the longer Chinese names are taken whole; a mass per length enters in t/mm (50 kg/m is
        // 5E-5 t/mm, below the fixed range as the result field writes it)
        {"纯剪应力状态的正应力",
         {{"-40", "MPa"}, {"30", ""}},
         AngleUnit::Degrees,
         {"-(-40)*sin(2*30)"}},
        // a value in Pa becomes MPa in one rounding: 2E5 Pa is 0.2 MPa, not 0.19999999999999998
        {"单向应力状态的正应力",
         {{"2e5", "Pa"}, {"30", ""}},
         AngleUnit::Degrees,
         {"0.2*cos(30)^2"}},
        {"简支梁自由振动固有频率",
         {{"1", ""}, {"206000", ""}, {"2.5e8", ""}, {"50", "kg/m"}, {"8", "m"}},
         AngleUnit::Degrees,
         {"1^2*π^2*((206000*250000000)/(5E-5*8000^4))^0.5"}},
        {"油缸拉力(mm, MPa, t)",
         {{"100", ""}, {"50", ""}, {"16", ""}},
         AngleUnit::Degrees,
         {"π/40000*(100^2-50^2)*16"}},
        // numbers beyond the result field's fixed range in the engine's exponent form
        {"欧拉临界压力（铰支+铰支）",
         {{"206000", ""}, {"1e16", ""}, {"1e-6", ""}},
         AngleUnit::Degrees,
         {"(π^2*206000*1E16)/1E-6^2"}},
    };
    for (const auto& c : cases) {
        const auto outcome = evaluateCase(c.formula, c.values, "", c.angleUnit);
        ASSERT_TRUE(outcome.ok()) << toUtf8(outcome.fault().text);
        ASSERT_EQ(outcome->results.size(), c.expressions.size());
        for (std::size_t k = 0; k < c.expressions.size(); ++k) {
            EXPECT_EQ(toUtf8(outcome->results[k].expression), c.expressions[k]);
        }
    }
}

TEST(FormulaForm, TheQuadraticGivesItsRootsAsX1AndX2) {
    // x² − 5x + 6 = 0
    const auto outcome = evaluateCase("一元二次方程解", {{"1", ""}, {"-5", ""}, {"6", ""}});
    ASSERT_TRUE(outcome.ok());
    ASSERT_EQ(outcome->results.size(), 2u);
    EXPECT_EQ(outcome->results[0].name, "x1");
    EXPECT_EQ(outcome->results[1].name, "x2");
    EXPECT_EQ(outcome->results[0].value, 3);
    EXPECT_EQ(outcome->results[1].value, 2);
}

// A circular frequency shown in Hz is the frequency f = ω/2π: named so in its line, and the
// form says so beside it.
TEST(FormulaForm, AFrequencyInHzIsNamedF) {
    const std::vector<Given> beam = {
        {"1", ""}, {"206000", ""}, {"2.5e8", ""}, {"50", "kg/m"}, {"8", "m"}};
    const FormulaTemplate& formula = *findFormulaNamed("简支梁自由振动固有频率");
    for (const auto& [unit, name, meaning] : {
             std::tuple{"rad/s", "ω", "固有圆频率"},
             std::tuple{"Hz", "f", "固有频率 f=ω/2π"},
         }) {
        const auto outcome = evaluateCase("简支梁自由振动固有频率", beam, unit);
        ASSERT_TRUE(outcome.ok()) << unit;
        EXPECT_EQ(toUtf8(outcome->results[0].name), name);
        EXPECT_EQ(toUtf8(resultNameIn(formula, *outcome->unit)), name);
        EXPECT_EQ(toUtf8(resultMeaningIn(formula, *outcome->unit)), meaning);
        const std::string line = toUtf8(formulaResultLine(outcome->results[0], *outcome->unit));
        EXPECT_TRUE(line.starts_with(std::string(name) + "=")) << line;
    }
    // every other result keeps its name in every unit
    for (const FormulaTemplate& t : FormulaTemplates()) {
        for (const FormulaUnit& unit : t.resultUnits) {
            if (&t != &formula) {
                EXPECT_EQ(resultNameIn(t, unit), t.resultName) << toUtf8(t.name);
            }
        }
    }
}

struct FaultCase {
    const char* formula;
    std::vector<Given> values;
    const char* resultUnit;
    FormulaFaultKind kind;
    std::optional<std::size_t> quantity;
    const char* text;
};

TEST(FormulaForm, AFaultNamesItsFieldAndCarriesTheEnginesText) {
    const std::vector<Given> beam = {{"20", "kN"}, {"3", "m"}, {"206000", ""}, {"1e8", ""}};
    const auto with = [&](std::size_t i, Given g) {
        std::vector<Given> v = beam;
        v[i] = g;
        return v;
    };
    const FaultCase cases[] = {
        {"悬臂梁末端挠度（末端集中载）", with(2, {"", ""}), "", FormulaFaultKind::Empty, 2,
         "E：请输入数值"},
        {"悬臂梁末端挠度（末端集中载）", with(0, {"  ", "kN"}), "", FormulaFaultKind::Empty, 0,
         "P：请输入数值"},
        {"悬臂梁末端挠度（末端集中载）",
         {{"20", "kN"}, {"3", "m"}},
         "",
         FormulaFaultKind::Empty,
         2,
         "E：请输入数值"},
        {"悬臂梁末端挠度（末端集中载）", with(1, {"1/0", "m"}), "", FormulaFaultKind::WrongNumber,
         1, "L：E：除数不能为0"},
        {"悬臂梁末端挠度（末端集中载）", with(3, {"(1", ""}), "", FormulaFaultKind::WrongNumber, 3,
         "I：E：1个“(”未闭合"},
        {"悬臂梁末端挠度（末端集中载）", with(0, {"x", "kN"}), "", FormulaFaultKind::WrongNumber, 0,
         "P：E：变量x未赋值"},
        {"悬臂梁末端挠度（末端集中载）", with(1, {"1e400", ""}), "", FormulaFaultKind::WrongNumber,
         1, "L：E：数值超出范围"},
        // a name the engine does not know is quoted as the field holds it, not as the engine
        // reads it in capitals
        {"悬臂梁末端挠度（末端集中载）", with(2, {"abc", ""}), "", FormulaFaultKind::WrongNumber, 2,
         "E：E：无法识别abc"},
        {"悬臂梁末端挠度（末端集中载）", with(0, {"20kN", ""}), "", FormulaFaultKind::WrongNumber,
         0, "P：E：无法识别kN"},
        {"悬臂梁末端挠度（末端集中载）", with(0, {"2*Abc+1", ""}), "",
         FormulaFaultKind::WrongNumber, 0, "P：E：无法识别Abc"},
        {"悬臂梁末端挠度（末端集中载）", with(0, {"2 + a b,c", ""}), "",
         FormulaFaultKind::WrongNumber, 0, "P：E：无法识别a b,c"},
        {"悬臂梁末端挠度（末端集中载）", with(0, {"pi q", ""}), "", FormulaFaultKind::WrongNumber,
         0, "P：E：无法识别pi q"},
        {"悬臂梁末端挠度（末端集中载）", with(0, {"2p", ""}), "", FormulaFaultKind::WrongNumber, 0,
         "P：E：无效符号：p"},
        {"悬臂梁末端挠度（末端集中载）", with(0, {"sin(x)+qq", ""}), "",
         FormulaFaultKind::WrongNumber, 0, "P：E：无法识别qq"},
        // what the typed text does not hold as such stays as the engine says it
        {"悬臂梁末端挠度（末端集中载）", with(0, {"ａｂｃ", ""}), "", FormulaFaultKind::WrongNumber,
         0, "P：E：无法识别AＢC"},
        {"悬臂梁末端挠度（末端集中载）", with(1, {"3", "ft"}), "", FormulaFaultKind::UnknownUnit, 1,
         "L：单位“ft”不可用"},
        // a second moment is no length, a length no second moment
        {"悬臂梁末端挠度（末端集中载）", with(3, {"1e8", "mm"}), "", FormulaFaultKind::UnknownUnit,
         3, "I：单位“mm”不可用"},
        {"悬臂梁末端挠度（末端集中载）", with(1, {"3", "mm^4"}), "", FormulaFaultKind::UnknownUnit,
         1, "L：单位“mm^4”不可用"},
        // a unit is looked at before any number
        {"悬臂梁末端挠度（末端集中载）",
         {{"", ""}, {"3", "ft"}},
         "",
         FormulaFaultKind::UnknownUnit,
         1,
         "L：单位“ft”不可用"},
        {"悬臂梁末端挠度（末端集中载）", beam, "kN", FormulaFaultKind::UnknownUnit, std::nullopt,
         "w：单位“kN”不可用"},
        // the cylinder's rows keep the units their names state
        {"油缸推力(mm, MPa, t)",
         {{"8", "cm"}, {"20", ""}},
         "",
         FormulaFaultKind::UnknownUnit,
         0,
         "缸径：单位“cm”不可用"},
        {"油缸推力(mm, MPa, t)",
         {{"80", ""}, {"20", ""}},
         "N",
         FormulaFaultKind::UnknownUnit,
         std::nullopt,
         "F：单位“N”不可用"},
        // no real roots: the complex pair, −b/2a ± √(4ac − b²)/2a·i
        {"一元二次方程解",
         {{"1", ""}, {"1", ""}, {"1", ""}},
         "",
         FormulaFaultKind::NoRealRoots,
         std::nullopt,
         "无实根：x1=-0.5+0.866025i，x2=-0.5-0.866025i"},
        {"一元二次方程解",
         {{"-2", ""}, {"4", ""}, {"-10", ""}},
         "",
         FormulaFaultKind::NoRealRoots,
         std::nullopt,
         "无实根：x1=1+2i，x2=1-2i"},
        {"一元二次方程解",
         {{"1", ""}, {"0", ""}, {"4", ""}},
         "",
         FormulaFaultKind::NoRealRoots,
         std::nullopt,
         "无实根：x1=2i，x2=-2i"},
        {"一元二次方程解",
         {{"0", ""}, {"1", ""}, {"1", ""}},
         "",
         FormulaFaultKind::Evaluation,
         std::nullopt,
         "E：除数不能为0"},
    };
    for (const FaultCase& c : cases) {
        const auto outcome = evaluateCase(c.formula, c.values, c.resultUnit);
        ASSERT_FALSE(outcome.ok()) << c.text;
        EXPECT_EQ(outcome.fault().kind, c.kind) << c.text;
        EXPECT_EQ(outcome.fault().quantity, c.quantity) << c.text;
        EXPECT_EQ(toUtf8(outcome.fault().text), c.text);
    }
}

TEST(FormulaForm, AnEmptyUnitIsTheQuantitysFirstUnit) {
    const auto bare =
        evaluateCase("两端固支梁最大弯矩（跨中集中载）", {{"40000", ""}, {"5000", ""}});
    const auto written =
        evaluateCase("两端固支梁最大弯矩（跨中集中载）", {{"40", "kN"}, {"5", "m"}}, "N*mm");
    ASSERT_TRUE(bare.ok() && written.ok());
    EXPECT_EQ(bare->results[0].value, 2.5e7);
    EXPECT_EQ(written->results[0].value, 2.5e7);
    EXPECT_EQ(bare->unit, written->unit);
}

TEST(FormulaForm, ResultLineWritesSixDigitsAndTheUnitsLabel) {
    const auto cantilever =
        evaluateCase("悬臂梁末端挠度（末端集中载）",
                     {{"20", "kN"}, {"3", "m"}, {"206000", "MPa"}, {"1.1e8", "mm^4"}});
    ASSERT_TRUE(cantilever.ok());
    EXPECT_EQ(toUtf8(formulaResultLine(cantilever->results[0], *cantilever->unit)), "w=7.94351 mm");
    const auto moment =
        evaluateCase("两端固支梁最大弯矩（跨中集中载）", {{"40", "kN"}, {"5", "m"}}, "kN*m");
    ASSERT_TRUE(moment.ok());
    EXPECT_EQ(toUtf8(formulaResultLine(moment->results[0], *moment->unit)), "M=25 kN·m");
    const auto golden = evaluateCase("黄金分割", {});
    ASSERT_TRUE(golden.ok());
    EXPECT_EQ(toUtf8(formulaResultLine(golden->results[0], *golden->unit)), "Ф=0.618034");
    const auto rotation =
        evaluateCase("悬臂梁末端转角（末端集中载）",
                     {{"5000", ""}, {"2500", ""}, {"200000", ""}, {"2e7", ""}}, "°");
    ASSERT_TRUE(rotation.ok());
    // 0.00390625 rad = 0.223812°
    EXPECT_EQ(toUtf8(formulaResultLine(rotation->results[0], *rotation->unit)), "θ=0.223812 °");
    // A power beyond the range of reals is infinite, without an error, as in the calculator:
    // the line says it as the result field does.
    const auto thrust = evaluateCase("油缸推力(mm, MPa, t)", {{"1e200", ""}, {"-16", ""}});
    ASSERT_TRUE(thrust.ok());
    EXPECT_EQ(toUtf8(formulaResultLine(thrust->results[0], *thrust->unit)), "F=-INF t");
}

TEST(FormulaUnits, UnitsAreFoundByKeyOrLabelAndAnglesInAnyCase) {
    const struct {
        QuantityKind kind;
        const char* written; // UTF-8
        const char* key;     // nullptr: not a unit of the kind
    } cases[] = {
        {QuantityKind::Moment, "N·mm", "N*mm"},
        {QuantityKind::Moment, "kN·m", "kN*m"},
        {QuantityKind::Moment, "kN*m", "kN*m"},
        {QuantityKind::Rotation, "°", "deg"},
        {QuantityKind::Rotation, "deg", "deg"},
        {QuantityKind::Angle, "Deg", "deg"},
        {QuantityKind::Angle, "DEG", "deg"},
        {QuantityKind::Angle, "Rad", "rad"},
        {QuantityKind::Angle, "°", "deg"},
        {QuantityKind::Frequency, "Hz", "Hz"},
        {QuantityKind::Force, "kn", nullptr},
        {QuantityKind::Stress, "mpa", nullptr},
        {QuantityKind::SecondMoment, "mm4", nullptr},
        {QuantityKind::Length, "km", nullptr},
        {QuantityKind::Deflection, "cm", nullptr},
        {QuantityKind::Force, "", nullptr},
    };
    for (const auto& c : cases) {
        const FormulaUnit* unit = findUnit(unitsOf(c.kind), cp936(c.written));
        if (c.key == nullptr) {
            EXPECT_EQ(unit, nullptr) << c.written;
        } else {
            ASSERT_NE(unit, nullptr) << c.written;
            EXPECT_EQ(unit->key, c.key) << c.written;
        }
    }
}

TEST(SubstitutedNumber, WritesTheShortestTextInTheEnginesForms) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {2.5, "2.5"},
        {-2.5, "(-2.5)"},
        {0.1, "0.1"},
        {1.1e8, "110000000"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {-1.5e-7, "(-1.5E-7)"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1.7976931348623157e308, "1.7976931348623157E308"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(substitutedNumber(c.value), c.text) << c.text;
    }
}

TEST(SubstitutedNumber, TheEngineReadsItBackExactly) {
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> power(-300, 300);
    for (int i = 0; i < 3000; ++i) {
        const double value = (i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, power(random));
        const Text text = substitutedNumber(value);
        const Outcome<double> read = evaluate(text, "", "", AngleUnit::Degrees);
        ASSERT_TRUE(read.ok()) << text;
        ASSERT_EQ(*read, value) << text;
    }
}

} // namespace
} // namespace engcalc
