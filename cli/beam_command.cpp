#include "beam_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "arguments.h"
#include "beam_check.h"
#include "beam_sheet.h"
#include "codec.h"
#include "design_options.h"
#include "family_argument.h"
#include "message_text.h"
#include "number_text.h"
#include "size_names.h"

namespace engcalc::cli {

const char* const K_beam_usage =
    // one line, so that the man page's synopsis holds all of it
    "engcalc-cli beam FAMILY --span L [--support 简支|悬臂|两端固定] [--gk N] [--qk N] [--Gk N] "
    "[--Qk N] [--grade Q235|Q355|Q390|Q420|Q460] [--limit n] [--gamma-g N] [--gamma-q N] "
    "[--no-self-weight] [--deck | --braces N] [--load-at 上翼缘|下翼缘] [--series HW|HM|HN] "
    "[--all] [--sheet SIZE]\n"
    "    按 GB 50017-2017 验算一类热轧型钢梁（FAMILY：3 槽钢、4 工字钢、5 H型钢）的抗弯、抗剪、\n"
    "    整体稳定与挠度，荷载按 GB 50068-2018 基本组合，输出满足全部验算的最轻型号。\n"
    "    --span：跨度 L，m（必填）。--support：简支（默认，simple）、悬臂（cantilever）、\n"
    "    两端固定（fixed）。--gk、--qk：均布永久、可变荷载，kN/m；--Gk、--Qk：集中永久、可变\n"
    "    荷载，kN，作用于跨中（悬臂为自由端）；均默认 0。--grade：钢号（Q235）。--limit：挠度\n"
    "    限值 l/n 的 n（250），悬臂 l 取两倍跨度。--gamma-g、--gamma-q：分项系数（1.3、1.5）。\n"
    "    --no-self-weight：不计自重。--deck：受压翼缘有铺板（6.2.1），不验算整体稳定；\n"
    "    --braces N：受压翼缘在两支座处及其间 N 个等间距点有侧向支承，l1 = L/(N + 1)；两者都不给\n"
    "    时 N = 0。整体稳定按附录C仅对简支梁验算，悬臂梁和两端固定梁须给 --deck。--load-at：\n"
    "    荷载作用于上翼缘（默认，top）或下翼缘（bottom）。--series：H型钢的一个系列。\n"
    "    --all：按型钢表顺序输出每个型号的一行。--sheet SIZE：输出该型号的计算书（SIZE 同\n"
    "    engcalc-cli section：型号名、序号或能唯一找到的简称）。\n"
    "    输出：制表符分隔的表头行，然后各行：型号、理论重量_(kg/m)、M_(kN·m)、V_(kN)、\n"
    "    挠度_(mm)、容许挠度_(mm)、截面等级、γx、f_(N/mm^2)、fv_(N/mm^2)、σ/f、τ/fv、v/[v]、\n"
    "    l1_(m)、φb、M/(φb·Wx·f)（有铺板时为 -）、结果（通过/不通过）、控制（抗弯/抗剪/整体\n"
    "    稳定/挠度）；数值取 6 位有效数字。\n"
    "    未验算：局部承压、折算应力、槽钢的扭转、疲劳、仅由可变荷载产生的挠度、截面开孔。\n"
    "    各型号腹板高厚比均小于 80εk 的 0.92 倍，腹板局部稳定无需验算。\n"
    "    退出状态：有型号满足时为 0；没有时为 1（标准错误输出“!没有满足全部验算的型号”）；\n"
    "    用法或数值有误时为 2。--sheet：该型号满足所列验算时为 0，否则为 1。\n";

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
    {"deck", false},
    {"braces", true},
    {"load-at", true},
    {"series", true},
    {"all", false},
    {"sheet", true},
};

int usageError(std::ostream& err, const std::string& message) {
    return cli::usageError(err, "beam", message);
}

template <typename T, std::size_t N>
std::optional<T> named(const std::string& utf8,
                       const std::array<std::pair<std::string_view, T>, N>& english,
                       Text (*name)(T)) {
    for (const auto& [word, value] : english) {
        if (utf8 == word || toCp936(utf8) == name(value)) {
            return value;
        }
    }
    return std::nullopt;
}

// The option of each field, and the field's name as the window names it.
struct FieldNames {
    BeamField field;
    const char* option;
    const char* name;
};
constexpr auto K_field_names = std::to_array<FieldNames>({
    {BeamField::Span, "span", "跨度 L"},
    {BeamField::Gk, "gk", "均布永久荷载 gk"},
    {BeamField::Qk, "qk", "均布可变荷载 qk"},
    {BeamField::PointGk, "Gk", "集中永久荷载 Gk"},
    {BeamField::PointQk, "Qk", "集中可变荷载 Qk"},
    {BeamField::Limit, "limit", "挠度限值 l/n 的 n"},
    {BeamField::GammaG, "gamma-g", "永久荷载分项系数 γG"},
    {BeamField::GammaQ, "gamma-q", "可变荷载分项系数 γQ"},
    {BeamField::Braces, "braces", "侧向支承点数 N"},
    {BeamField::Restraint, "braces", "侧向支承"},
});

const FieldNames& namesOf(BeamField field) {
    return *std::find_if(K_field_names.begin(), K_field_names.end(),
                         [field](const FieldNames& names) { return names.field == field; });
}

std::string faultMessage(const BeamInputFault& fault) {
    const FieldNames& names = namesOf(fault.field);
    const std::string field = std::string(names.name) + "（--" + names.option + "）";
    const std::string limit = toUtf8(normalForm(fault.limit));
    switch (fault.reason) {
    case FaultReason::Missing:
    case FaultReason::NotANumber:
        return field + "不是数值";
    case FaultReason::NotFinite:
        return field + "应为有限的数值";
    case FaultReason::NotPositive:
        return field + "应大于 0";
    case FaultReason::Negative:
        return field + "不能为负";
    case FaultReason::BelowMinimum:
        return field + "不能小于 " + limit;
    case FaultReason::AboveMaximum:
        return field + "不能超过 " + limit;
    case FaultReason::NotWhole:
        return field + "应为不小于 0 的整数";
    case FaultReason::OutsideTable:
        return "l1 超出表C.0.2范围（2–10 m）";
    case FaultReason::NeedsDeck:
        break;
    }
    return "整体稳定仅对简支梁按附录C验算；悬臂梁和两端固定梁须选铺板（--deck）";
}

struct BeamRequest {
    BeamInput input;
    bool all = false;
    std::optional<std::string> sheet; // the SIZE of --sheet
};

std::optional<std::string> restraintFault(const ParsedArguments& parsed, BeamInput& in) {
    in.deck = parsed.has("deck");
    if (parsed.has("braces")) {
        if (in.deck) {
            return "--deck 与 --braces 只能给出其一";
        }
        const OrUsageError<double> braces = numberOption(parsed, "braces", 0);
        if (!braces) {
            return braces.fault();
        }
        const double n = *braces;
        if (!(n >= 0) || n != std::floor(n)) {
            return faultMessage({BeamField::Braces, FaultReason::NotWhole, 0});
        }
        if (n > beamFieldMaximum(BeamField::Braces)) {
            return faultMessage({BeamField::Braces, FaultReason::AboveMaximum,
                                 beamFieldMaximum(BeamField::Braces)});
        }
        in.braces = static_cast<int>(n);
    }
    if (parsed.has("load-at")) {
        static constexpr std::array<std::pair<std::string_view, LoadHeight>, 2> english{{
            {"top", LoadHeight::TopFlange},
            {"bottom", LoadHeight::BottomFlange},
        }};
        const std::optional<LoadHeight> height =
            named(parsed.value("load-at"), english, loadHeightName);
        if (!height) {
            return quotedText(parsed.value("load-at")) +
                   "不是荷载作用位置；可用：上翼缘、下翼缘、top、bottom";
        }
        in.loadHeight = *height;
    }
    return std::nullopt;
}

OrUsageError<BeamRequest> beamRequest(const std::vector<std::string>& args) {
    const OrUsageError<ParsedArguments> parsed = parseArguments(args, K_beam_options);
    if (!parsed) {
        return parsed.fault();
    }
    const OrUsageError<SectionFamily> family =
        memberFamily(*parsed, {SectionFamily::Channel, SectionFamily::IBeam, SectionFamily::HBeam},
                     "不能作梁验算；可用：3 槽钢、4 工字钢、5 H型钢");
    if (!family) {
        return family.fault();
    }
    BeamRequest request;
    BeamInput& in = request.input;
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
        static constexpr std::array<std::pair<std::string_view, BeamSupport>, 3> english{{
            {"simple", BeamSupport::Simple},
            {"cantilever", BeamSupport::Cantilever},
            {"fixed", BeamSupport::Fixed},
        }};
        const std::optional<BeamSupport> support =
            named(parsed->value("support"), english, beamSupportName);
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
    if (auto fault = restraintFault(*parsed, in)) {
        return *fault;
    }
    in.selfWeight = !parsed->has("no-self-weight");
    request.all = parsed->has("all");
    if (parsed->has("sheet")) {
        request.sheet = parsed->value("sheet");
    }
    return request;
}

// The header over the sizes of a result: every size has the same list of checks.
std::string header(const std::vector<DesignCheck>& checks) {
    std::string line =
        "型号\t理论重量_(kg/m)\tM_(kN·m)\tV_(kN)\t挠度_(mm)\t容许挠度_(mm)\t截面等级\tγx\t"
        "f_(N/mm^2)\tfv_(N/mm^2)";
    for (const DesignCheck& check : checks) {
        for (const CheckFigure& figure : check.figures) {
            line.append("\t").append(figure.name);
        }
        line.append("\t").append(toUtf8(checkRatioName(check.kind)));
    }
    return line + "\t结果\t控制\n";
}

std::string sizeLine(const BeamSizeCheck& c) {
    std::vector<std::string> fields{
        toUtf8(c.size.name),
        sixDigits(c.size.weight),
        sixDigits(c.effects.moment),
        sixDigits(c.effects.shear),
        sixDigits(c.effects.deflection),
        sixDigits(c.allowedDeflection),
        std::string(sectionClassName(c.section.sectionClass)),
        sixDigits(c.section.gammaX),
        sixDigits(c.section.f),
        sixDigits(c.section.fv),
    };
    for (const DesignCheck& check : c.checks) {
        for (const CheckFigure& figure : check.figures) {
            fields.push_back(check.applies ? sixDigits(figure.value) : "-");
        }
        fields.push_back(check.applies ? sixDigits(check.ratio) : "-");
    }
    fields.push_back(toUtf8(verdictName(c.verdict.passes)));
    fields.push_back(toUtf8(checkName(c.verdict.governing)));
    std::string line;
    for (const std::string& field : fields) {
        line += (line.empty() ? "" : "\t") + field;
    }
    return line + "\n";
}

int printSheet(const BeamRequest& request, std::ostream& out, std::ostream& err) {
    const BeamInput& in = request.input;
    const OrUsageError<std::size_t> row =
        sizeArgument(*request.sheet, in.family, sizeNames(in.family));
    if (!row) {
        return usageError(err, row.fault());
    }
    const auto checked = checkBeamSize(in, *row);
    if (!checked) {
        return usageError(err, faultMessage(checked.fault()));
    }
    const BeamSizeCheck& size = **checked;
    // the lightest of the family, to say so on the sheet
    const auto all = checkBeam(in);
    const bool lightest =
        all && all->lightest && all->sizes[*all->lightest].size.row == size.size.row;
    return cli::printSheet(beamSheet(in, size, lightest), size.size, size.verdict.passes, out, err);
}

} // namespace

int runBeamCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const OrUsageError<BeamRequest> request = beamRequest(args);
    if (!request) {
        return usageError(err, request.fault());
    }
    if (request->sheet) {
        return printSheet(*request, out, err);
    }
    const auto result = checkBeam(request->input);
    if (!result) {
        return usageError(err, faultMessage(result.fault()));
    }
    return printSizes(
        *result, request->all, header(result->sizes.front().checks),
        [](const BeamSizeCheck& c) { return sizeLine(c); }, out, err);
}

} // namespace engcalc::cli
