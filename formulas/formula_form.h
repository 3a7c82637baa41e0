#pragma once
// The formula templates as data (what each right-hand side names, and in which units), and a
// template evaluated with values in mixed units: each value converted into one coherent set
// (N, mm, MPa, mm⁴, N/mm, t/mm; angles in the calculator's angle unit), put into the
// right-hand side as a number and computed by the engine, the result converted to the unit
// chosen for it.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "calculator_state.h"
#include "outcome.h"
#include "text.h"

namespace engcalc {

// What a quantity or a result measures; it fixes the units it may be written in.
enum class QuantityKind {
    Number,        // a pure number: coefficients, a mode number, a ratio
    Force,         // N, kN
    Length,        // mm, cm, m
    Stress,        // moduli and stresses: MPa, GPa, Pa
    SecondMoment,  // mm⁴, cm⁴, m⁴
    LoadPerLength, // N/mm, kN/m
    MassPerLength, // kg/m, taken as t/mm
    Angle,         // Deg, Rad: an argument of a trigonometric function
    Deflection,    // mm, m
    Rotation,      // rad, °
    Moment,        // N·mm, kN·m
    Frequency,     // rad/s, Hz
    Tonnage,       // t, as the hydraulic rows' names state (1 t taken as 10 kN), and kN
};

// One unit of a kind.
struct FormulaUnit {
    std::string_view key;   // ASCII, as engcalc-cli writes it: "mm^4", "kN*m", "deg"
    std::string_view label; // UTF-8, as a unit chooser shows it: "mm⁴", "kN·m", "°"
    // The size of one such unit in the kind's coherent unit, factor / per (kN: 1000 N; Pa:
    // 1/1000000 MPa; Hz: 2π rad/s; Deg: π/180 rad), so that a decimal unit converts in one
    // rounding.
    double factor;
    double per = 1.0;

    // A value in this unit in the coherent unit, and back.
    double toCoherent(double value) const { return value * factor / per; }
    double fromCoherent(double value) const { return value * per / factor; }
};

// The units a value of `kind` may be given in; the first is the default one (the coherent one,
// except kg/m for a mass per length and Deg for an angle).
std::span<const FormulaUnit> unitsOf(QuantityKind kind);

// The kind in words, for lists: "力", "长度", "弹性模量/应力", ….
Text kindName(QuantityKind kind);

// The unit of `units` written `name`: its key, its label ("N·mm", "°", "Deg") or, for the
// angles, either letter case; nullptr for any other text. `name` is code page 936.
const FormulaUnit* findUnit(std::span<const FormulaUnit> units, std::string_view name);

// A quantity that a right-hand side names.
struct FormulaQuantity {
    Text name;    // as the right-hand side writes it: "P", "自重集度"
    Text meaning; // in words: "集中载荷"
    QuantityKind kind;
    // The units it may be given in, the first one its default. A row whose name states its
    // units offers only those.
    std::span<const FormulaUnit> units;
};

// The result under another name in a unit that makes it another quantity: a circular
// frequency ω in Hz is the frequency f = ω/2π.
struct RenamedResult {
    std::string_view unitKey; // "Hz"
    Text name;                // "f"
    Text meaning;             // "固有频率 f=ω/2π"
};

// One formula row of the library: "name：result=rightHandSide".
struct FormulaTemplate {
    int discipline;  // index in FormulaDisciplines()
    int row;         // the row's place in FormulaRows(discipline), separators counted
    Text name;       // "悬臂梁末端挠度（末端集中载）"
    Text resultName; // "w"
    Text resultMeaning;
    Text rightHandSide;                      // "P*L^3/(3*E*I)"
    std::vector<FormulaQuantity> quantities; // as the right-hand side names them (a, b, c in order)
    QuantityKind resultKind;
    std::span<const FormulaUnit> resultUnits; // the first one the default
    bool twoResults; // the right-hand side's "±" stands for two results, "+" first
    std::optional<RenamedResult> renamed = std::nullopt;
    // What the form says beside the formula about what it assumes; empty for most.
    Text note = {};
};

// The result's name and meaning in `unit`: the template's own, or those it takes in that unit.
const Text& resultNameIn(const FormulaTemplate& formula, const FormulaUnit& unit);
const Text& resultMeaningIn(const FormulaTemplate& formula, const FormulaUnit& unit);

// Every formula row of every discipline, in list order.
const std::vector<FormulaTemplate>& FormulaTemplates();

// The template of row `row` of discipline `discipline`, or nullptr for a separator row or a
// place without a row.
const FormulaTemplate* findFormulaTemplate(int discipline, int row);

// The number and the unit typed for one quantity (code page 936). An empty unit is the
// quantity's default unit.
struct QuantityValue {
    Text number;
    Text unit;
};

// One value of a template.
struct FormulaResult {
    Text name; // the template's result name; "x1" and "x2" for the two roots of "±"
    // The right-hand side with the values in coherent units as numbers: what the user would
    // type, and what "=" evaluates to the same value.
    Text expression;
    double coherent; // the expression's value, in the coherent unit of the result's kind
    double value;    // the same in the chosen unit
};

struct FormulaEvaluation {
    std::vector<FormulaResult> results; // one, or two for "±"
    const FormulaUnit* unit;            // the chosen unit of the results
};

enum class FormulaFaultKind {
    Empty,       // a quantity without a number
    WrongNumber, // the number is no number the engine reads (its own error text)
    UnknownUnit, // a unit that the quantity or the result has not
    Evaluation,  // the right-hand side with the numbers failed (the engine's error text)
    NoRealRoots, // "±" of the root of a negative number: the text gives the complex pair
};

struct FormulaFault {
    FormulaFaultKind kind;
    // The index of the quantity at fault; nothing for the result (its unit, the evaluation).
    std::optional<std::size_t> quantity;
    // The message to show, naming the field: "P：请输入数值", "E：…" of the engine after the
    // quantity's name (a name it quotes spelled as typed), "单位“ft”不可用";
    // "无实根：x1=-0.5+0.866025i，x2=-0.5-0.866025i".
    Text text;
};

// `values[i]` is the value of `formula.quantities[i]` (a missing one counts as empty);
// `resultUnit` the unit of the results (empty: the default); `angleUnit` the calculator's
// angle unit, in which the trigonometric arguments are written. An overflow of the arithmetic
// is the fault of the field or of the evaluation that met it.
Outcome<FormulaEvaluation, FormulaFault> evaluateFormula(const FormulaTemplate& formula,
                                                         std::span<const QuantityValue> values,
                                                         const Text& resultUnit,
                                                         AngleUnit angleUnit);

// `value` as a number text in an expression: the shortest text that the engine reads back to
// the same value, a negative one in brackets: "2.5", "110000000", "(-1.5E-7)".
Text substitutedNumber(double value);

// The result as one line, "w=7.94351 mm": the value to 6 significant digits, the unit's label
// (nothing for a pure number). Code page 936.
Text formulaResultLine(const FormulaResult& result, const FormulaUnit& unit);

} // namespace engcalc
