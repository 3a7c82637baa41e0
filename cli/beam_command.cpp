#include "beam_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "arguments.h"
#include "beam_check.h"
#include "codec.h"
#include "errors.h"
#include "family_argument.h"
#include "message_text.h"
#include "number_text.h"

namespace engcalc::cli {

const char* const K_beam_usage =
    // one line, so that the man page's synopsis holds all of it
    "engcalc-cli beam FAMILY --span L [--support 简支|悬臂|两端固定] [--gk N] [--qk N] [--Gk N] "
    "[--Qk N] [--grade Q235|Q355|Q390|Q420|Q460] [--limit n] [--gamma-g N] [--gamma-q N] "
    "[--no-self-weight] [--series HW|HM|HN] [--all]\n"
    "    The lightest size of a rolled beam family (FAMILY: 3 槽钢, 4 工字钢, 5 H型钢) that\n"
    "    passes the bending, shear and deflection checks of GB 50017-2017.\n"
    "    --span: the span L in m (required). --support: 简支 (simple, the default), 悬臂\n"
    "    (cantilever), 两端固定 (fixed). --gk, --qk: uniform permanent and variable loads in\n"
    "    kN/m; --Gk, --Qk: permanent and variable point loads in kN, at mid-span or at the\n"
    "    free end of a cantilever (all 0 by default). --grade: the steel (Q235). --limit: n of\n"
    "    the deflection limit l/n (250), l twice the length for a cantilever. --gamma-g,\n"
    "    --gamma-q: the load factors (1.3, 1.5). --no-self-weight: leave the beam's own weight\n"
    "    out. --series: one run of the H-beams. --all: every size's line in catalog order.\n"
    "    Output: a tab-separated header line, then the lines: 型号, 理论重量_(kg/m), M_(kN·m),\n"
    "    V_(kN), 挠度_(mm), 容许挠度_(mm), 截面等级, γx, f_(N/mm^2), fv_(N/mm^2), σ/f, τ/fv,\n"
    "    v/[v], 结果 (通过/不通过), 控制 (抗弯/抗剪/挠度); numbers with 6 significant digits.\n"
    "    Not checked: lateral-torsional stability (the compression flange is taken as braced),\n"
    "    local bearing, combined stresses, torsion of channels, fatigue, the variable-load-only\n"
    "    deflection limit, holes. Webs need no buckling check: every web of these sizes is\n"
    "    below 0.92 of the 80εk limit.\n"
    "    Exit status 0 when a size passes, 1 when none does (\"!没有满足全部验算的型号\" on\n"
    "    standard error), 2 for wrong usage or a bad input value.\n";

namespace {

const std::vector<OptionRule> K_beam_options = {
    {"span", true},
    {"support", true},
    {"gk", true},
    {"qk", true},
    {"Gk", true},
    {"Qk", true},
    {"grade", true},
    {"limit", true},
    {"gamma-g", true},
    {"gamma-q", true},
    {"no-self-weight", false},
    {"series", true},
    {"all", false},
};

int usageError(std::ostream& err, const std::string& message) {
    err << "engcalc-cli: " << message << "\nusage: " << K_beam_usage;
    return 2;
}

// The numbers of the table: 6 significant digits, trailing zeros dropped ("24", "0.993986").
std::string sixDigits(double value) {
    std::array<char, 32> text{};
    const auto [end, fault] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6);
    return fault == std::errc() ? std::string(text.data(), end) : std::string();
}

std::optional<BeamSupport> supportOf(const std::string& utf8) {
    static constexpr std::array<std::pair<std::string_view, BeamSupport>, 3> english{{
        {"simple", BeamSupport::Simple},
        {"cantilever", BeamSupport::Cantilever},
        {"fixed", BeamSupport::Fixed},
    }};
    for (const auto& [name, support] : english) {
        if (utf8 == name || toCp936(utf8) == beamSupportName(support)) {
            return support;
        }
    }
    return std::nullopt;
}

std::optional<SteelGrade> gradeOf(const std::string& utf8) {
    for (std::size_t k = 0; k < K_steel_grade_count; ++k) {
        const auto grade = static_cast<SteelGrade>(k);
        if (utf8 == steelGradeName(grade)) {
            return grade;
        }
    }
    return std::nullopt;
}

std::optional<HSeries> seriesOf(const std::string& utf8) {
    for (const HSeries series : {HSeries::HW, HSeries::HM, HSeries::HN}) {
        if (utf8 == hSeriesName(series)) {
            return series;
        }
    }
    return std::nullopt;
}

// A number option's value, or the usage error that names it.
OrUsageError<double> numberOption(const ParsedArguments& parsed, const std::string& name,
                                  double otherwise) {
    if (!parsed.has(name)) {
        return otherwise;
    }
    const std::string text = parsed.value(name);
    try {
        if (!text.empty()) {
            return convertNumber(text);
        }
    } catch (const ConversionError&) {
    }
    return "--" + name + " 的值" + quotedText(text) + "不是数值";
}

OrUsageError<BeamInput> beamInput(const std::vector<std::string>& args, bool& all) {
    const OrUsageError<ParsedArguments> parsed = parseArguments(args, K_beam_options);
    if (!parsed) {
        return parsed.fault();
    }
    const std::vector<std::string>& operands = parsed->positional;
    if (operands.empty()) {
        return missingFamilyMessage();
    }
    if (operands.size() > 1) {
        return "多余的参数" + quotedText(operands[1]);
    }
    const std::optional<SectionFamily> family = rolledFamilyOf(operands[0]);
    if (!family && !namesCustomType(operands[0])) {
        return unknownFamilyMessage(operands[0]);
    }
    if (!family || (*family != SectionFamily::Channel && *family != SectionFamily::IBeam &&
                    *family != SectionFamily::HBeam)) {
        return quotedText(operands[0]) + "不能作梁验算；可用：3 槽钢、4 工字钢、5 H型钢";
    }
    BeamInput in;
    in.family = *family;
    if (!parsed->has("span")) {
        return std::string("缺少 --span（跨度，m）");
    }
    struct NumberField {
        const char* option;
        double* value;
    };
    for (const NumberField& field :
         {NumberField{"span", &in.span}, NumberField{"gk", &in.gk}, NumberField{"qk", &in.qk},
          NumberField{"Gk", &in.Gk}, NumberField{"Qk", &in.Qk}, NumberField{"limit", &in.limit},
          NumberField{"gamma-g", &in.gammaG}, NumberField{"gamma-q", &in.gammaQ}}) {
        const OrUsageError<double> number = numberOption(*parsed, field.option, *field.value);
        if (!number) {
            return number.fault();
        }
        *field.value = *number;
    }
    if (parsed->has("support")) {
        const std::optional<BeamSupport> support = supportOf(parsed->value("support"));
        if (!support) {
            return quotedText(parsed->value("support")) +
                   "不是支承方式；可用：简支、悬臂、两端固定、simple、cantilever、fixed";
        }
        in.support = *support;
    }
    if (parsed->has("grade")) {
        const std::optional<SteelGrade> grade = gradeOf(parsed->value("grade"));
        if (!grade) {
            return quotedText(parsed->value("grade")) +
                   "不是钢材牌号；可用：Q235、Q355、Q390、Q420、Q460";
        }
        in.grade = *grade;
    }
    if (parsed->has("series")) {
        if (in.family != SectionFamily::HBeam) {
            return std::string("--series 只用于 H型钢");
        }
        const std::optional<HSeries> series = seriesOf(parsed->value("series"));
        if (!series) {
            return quotedText(parsed->value("series")) + "不是 H型钢的系列；可用：HW、HM、HN";
        }
        in.series = *series;
    }
    in.selfWeight = !parsed->has("no-self-weight");
    all = parsed->has("all");
    return in;
}

std::string sizeLine(const SizeCheck& c) {
    const std::array<std::string, 15> fields{
        toUtf8(c.name),
        sixDigits(c.weight),
        sixDigits(c.moment),
        sixDigits(c.shear),
        sixDigits(c.deflection),
        sixDigits(c.allowedDeflection),
        sectionClassName(c.sectionClass),
        sixDigits(c.gammaX),
        sixDigits(c.f),
        sixDigits(c.fv),
        sixDigits(c.bendingRatio),
        sixDigits(c.shearRatio),
        sixDigits(c.deflectionRatio),
        toUtf8(beamVerdictName(c.passes)),
        toUtf8(beamCheckName(c.governing)),
    };
    std::string line;
    for (const std::string& field : fields) {
        line += (line.empty() ? "" : "\t") + field;
    }
    return line + "\n";
}

} // namespace

int runBeamCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool all = false;
    const OrUsageError<BeamInput> input = beamInput(args, all);
    if (!input) {
        return usageError(err, input.fault());
    }
    const auto result = checkBeam(*input);
    if (!result) {
        return usageError(err, toUtf8(result.fault().message));
    }
    out << "型号\t理论重量_(kg/m)\tM_(kN·m)\tV_(kN)\t挠度_(mm)\t容许挠度_(mm)\t截面等级\tγx\t"
           "f_(N/mm^2)\tfv_(N/mm^2)\tσ/f\tτ/fv\tv/[v]\t结果\t控制\n";
    if (all) {
        for (const SizeCheck& c : result->sizes) {
            out << sizeLine(c);
        }
    } else if (result->lightest) {
        out << sizeLine(result->sizes[*result->lightest]);
    }
    if (!result->lightest) {
        out.flush();
        err << "!没有满足全部验算的型号\n";
        return 1;
    }
    return 0;
}

} // namespace engcalc::cli
