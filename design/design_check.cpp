#include "design_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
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
        const double rank = check.unbounded ? std::numeric_limits<double>::infinity() : check.ratio;
        const bool larger =
            !largest || rank > *largest || (rank == *largest && check.kind < verdict.governing);
        if (larger) {
            largest = rank;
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

namespace {

// The names of a kind: in the tables, over its ratio's column, as a sheet's heading (UTF-8).
struct KindNames {
    std::string_view name, ratio, title;
};

const KindNames& namesOf(CheckKind kind) {
    static constexpr KindNames names[] = {
        {"抗弯", "σ/f", "抗弯强度"},
        {"抗剪", "τ/fv", "抗剪强度"},
        {"整体稳定", "M/(φb·Wx·f)", "整体稳定"},
        {"挠度", "v/[v]", "挠度"},
        {"稳定", "N/(φAf)", "整体稳定"},
        {"长细比", "λ/[λ]", "长细比"},
        {"强度", "强度", "强度"},
        {"平面内稳定", "平面内", "弯矩作用平面内的稳定"},
        {"平面外稳定", "平面外", "弯矩作用平面外的稳定"},
        {"局部稳定", "宽厚比/限值", "局部稳定"},
    };
    return names[static_cast<std::size_t>(kind)];
}

} // namespace

Text checkName(CheckKind kind) {
    return cp936(namesOf(kind).name);
}

Text checkRatioName(CheckKind kind) {
    return cp936(namesOf(kind).ratio);
}

Text checkTitle(CheckKind kind) {
    return cp936(namesOf(kind).title);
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
