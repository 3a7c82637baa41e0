#pragma once
// A design check as a value: what it checks, by which clause, the demand against the capacity,
// their ratio, and the steps of the calculation as the sheet sets them out. A member's result
// is the list of its checks; whether it passes and which check governs are read off the list.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "text.h"

namespace engcalc {

// In the order a tie between equal ratios is decided: a beam's four (抗弯, 抗剪, 整体稳定,
// 挠度), an axially loaded member's (稳定, 长细比, 局部稳定) and a member's in compression and
// bending (强度, 平面内稳定, 平面外稳定, 局部稳定) each in the order listed.
enum class CheckKind {
    Bending,
    Shear,
    Stability,
    Deflection,
    AxialStability,
    Slenderness,
    Strength,
    InPlaneStability,
    OutOfPlaneStability,
    LocalStability,
};

// One line of a calculation. `formula` and the templates are UTF-8; in `numbers` and `note`
// each "{}" takes the next of `values` as a sheet figure, "{r}" as a ratio of four decimals
// and "{s}" the next of `texts`. The line reads: formula = numbers = result unit note, each
// part present only when given.
struct Step {
    std::string_view formula{};
    std::string_view numbers{};
    std::optional<double> result{};
    std::string_view unit{};
    std::string_view note{};
    std::array<double, 12> values{};
    std::array<std::string_view, 3> texts{};
};

// A figure a check shows beside its ratio in the result tables (l1, φb).
struct CheckFigure {
    std::string_view name; // the column's header, UTF-8: "l1_(m)", "φb"
    double value = 0;
};

struct DesignCheck {
    CheckKind kind = CheckKind::Bending;
    std::string_view clause{}; // of GB 50017-2017, UTF-8: "第6.1.1条"
    // A check that does not apply to the input (a beam held by a deck is not checked for its
    // stability) shows no figures and passes.
    bool applies = true;
    double demand = 0;   // σ, τ, M/(φb·Wx), v
    double capacity = 0; // f, fv, f, [v]
    double ratio = 0;    // demand/capacity
    // The demand lies beyond what the check's formula holds (a force at or above the member's
    // critical load): the check has no ratio, fails and governs.
    bool unbounded = false;
    std::vector<CheckFigure> figures{};
    std::vector<Step> steps{};

    bool passes() const { return !applies || (!unbounded && ratio <= 1); }
};

struct Verdict {
    bool passes = false;
    CheckKind governing = CheckKind::Bending;
};

// Passing is passing every check that applies; the largest ratio governs (an unbounded check
// above any), a tie going to the earlier kind.
Verdict verdictOf(std::span<const DesignCheck> checks);

// The check of a kind in the list, or nothing.
const DesignCheck* findCheck(std::span<const DesignCheck> checks, CheckKind kind);

// The names as the tables and the sheet show them (code page 936): 抗弯, 抗剪, 整体稳定, 挠度,
// 稳定, 长细比, 强度, 平面内稳定, 平面外稳定, 局部稳定; the ratio's header σ/f, τ/fv,
// M/(φb·Wx·f), v/[v], N/(φAf), λ/[λ], 强度, 平面内, 平面外, 宽厚比/限值; a sheet's heading of
// the check (抗弯强度, 抗剪强度, 整体稳定, 挠度, 整体稳定, 长细比, 强度, 弯矩作用平面内的稳定,
// 弯矩作用平面外的稳定, 局部稳定); 通过, 不通过.
Text checkName(CheckKind kind);
Text checkRatioName(CheckKind kind);
Text checkTitle(CheckKind kind);
Text verdictName(bool passes);

// A step's line as the sheet prints it (code page 936).
Text stepText(const Step& step);

// A figure of the sheet: five significant digits, no trailing zeros, never an exponent; a
// value that is not finite reads "-".
Text sheetFigure(double value);
// A ratio of the sheet: four decimals.
Text sheetRatio(double value);

} // namespace engcalc
