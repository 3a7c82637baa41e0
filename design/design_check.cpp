#include "design_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "codec.h"

namespace engcalc {
namespace {

// Sheet figures below this are rounding left over from a difference of equal terms.
constexpr double K_sheet_zero = 5e-13;
constexpr int K_sheet_digits = 5;

// The template with its placeholders filled from the step's values and texts, which `value`
// and `text` count through across the step's templates.
void fill(Text& out, std::string_view pattern, const Step& step, std::size_t& value,
          std::size_t& text) {
    std::size_t from = 0;
    while (from < pattern.size()) {
        const std::size_t open = pattern.find('{', from);
        const std::size_t close =
            open == std::string_view::npos ? open : pattern.find('}', open + 1);
        if (close == std::string_view::npos) {
            out += cp936(std::string(pattern.substr(from)));
            return;
        }
        out += cp936(std::string(pattern.substr(from, open - from)));
        const std::string_view kind = pattern.substr(open + 1, close - open - 1);
        if (kind == "s") {
            out += text < step.texts.size() ? cp936(std::string(step.texts[text++])) : Text();
        } else {
            const double number = value < step.values.size() ? step.values[value++] : 0.0;
            out += kind == "r" ? sheetRatio(number) : sheetFigure(number);
        }
        from = close + 1;
    }
}

} // namespace

Verdict verdictOf(std::span<const DesignCheck> checks) {
    Verdict verdict;
    verdict.passes = std::all_of(checks.begin(), checks.end(),
                                 [](const DesignCheck& check) { return check.passes(); });
    std::optional<double> largest;
    for (const DesignCheck& check : checks) {
        if (!check.applies) {
            continue;
        }
        const bool larger = !largest || check.ratio > *largest ||
                            (check.ratio == *largest && check.kind < verdict.governing);
        if (larger) {
            largest = check.ratio;
            verdict.governing = check.kind;
        }
    }
    return verdict;
}

const DesignCheck* findCheck(std::span<const DesignCheck> checks, CheckKind kind) {
    const auto found = std::find_if(checks.begin(), checks.end(), [kind](const DesignCheck& check) {
        return check.kind == kind;
    });
    return found == checks.end() ? nullptr : &*found;
}

Text checkName(CheckKind kind) {
    switch (kind) {
    case CheckKind::Bending:
        return cp936("抗弯");
    case CheckKind::Shear:
        return cp936("抗剪");
    case CheckKind::Stability:
        return cp936("整体稳定");
    case CheckKind::Deflection:
        break;
    }
    return cp936("挠度");
}

Text checkRatioName(CheckKind kind) {
    switch (kind) {
    case CheckKind::Bending:
        return cp936("σ/f");
    case CheckKind::Shear:
        return cp936("τ/fv");
    case CheckKind::Stability:
        return cp936("M/(φb·Wx·f)");
    case CheckKind::Deflection:
        break;
    }
    return "v/[v]";
}

Text verdictName(bool passes) {
    return passes ? cp936("通过") : cp936("不通过");
}

Text stepText(const Step& step) {
    std::size_t value = 0;
    std::size_t text = 0;
    Text line;
    fill(line, step.formula, step, value, text);
    if (!step.numbers.empty()) {
        line += " = ";
        fill(line, step.numbers, step, value, text);
    }
    if (step.result) {
        line += (line.empty() ? "" : " = ") + sheetFigure(*step.result);
        if (!step.unit.empty()) {
            line += ' ' + cp936(std::string(step.unit));
        }
    }
    fill(line, step.note, step, value, text);
    return line;
}

Text sheetFigure(double value) {
    if (!std::isfinite(value)) {
        return "-";
    }
    if (std::abs(value) < K_sheet_zero) {
        value = 0.0;
    }
    const int magnitude =
        value == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, K_sheet_digits - 1 - magnitude);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

Text sheetRatio(double value) {
    if (!std::isfinite(value)) {
        return "-";
    }
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    return buffer;
}

} // namespace engcalc
