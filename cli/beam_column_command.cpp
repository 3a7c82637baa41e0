#include "beam_column_command.h"

#include <array>
#include <string_view>

#include "arguments.h"
#include "beam_column_check.h"
#include "beam_column_sheet.h"
#include "codec.h"
#include "design_options.h"
#include "family_argument.h"
#include "member_options.h"
#include "message_text.h"
#include "rolled_size.h"
#include "size_names.h"

namespace engcalc::cli {

const char* const K_beam_column_usage =
    // one line, so that the man page's synopsis holds all of it
    "engcalc-cli beam-column FAMILY --length L [--mu-x μx] [--mu-y μy] [--mu μ] "
    "(--NGk N --NQk N | --N N) (--moment end --MGk M --MQk M [--ratio r] | --moment udl --gk q "
    "--qk q | --moment point --Gk P --Qk P) [--grade Q235|Q355|Q390|Q420|Q460] [--gamma-g N] "
    "[--gamma-q N] [--series HW|HM|HN] [--all] [--sheet SIZE]\n"
    "    按 GB 50017-2017 验算一类热轧型钢（FAMILY：3 槽钢、4 工字钢、5 H型钢）作压弯构件，\n"
    "    弯矩作用于强轴平面：强度（第8.1.1条）、弯矩作用平面内与平面外的稳定（第8.2.1条）、\n"
    "    截面板件宽厚比等级（表3.5.1，第8.4.1条），输出满足全部验算的最轻型号。\n"
    "    构件在弯矩作用平面外仅两端有侧向支承（l0y = μy·L）。\n"
    "    --length、--mu-x、--mu-y、--mu、--NGk、--NQk、--N、--grade、--gamma-g、--gamma-q、\n"
    "    --series、--all、--sheet 同 engcalc-cli column。不计自重。\n"
    "    --moment end：一端 M1 = γG·MGk + γQ·MQk（--MGk、--MQk，kN·m），另一端 M2 = r·M1，\n"
    "    --ratio r 在 -1 与 1 之间（默认 1，同号为单曲率弯曲）；\n"
    "    --moment udl：沿构件均布 q = γG·gk + γQ·qk（--gk、--qk，kN/m），M = qL^2/8；\n"
    "    --moment point：跨中集中 P = γG·Gk + γQ·Qk（--Gk、--Qk，kN），M = PL/4。\n"
    "    选项后的负数是该选项的值（--ratio -0.5）。\n"
    "    βmx：端弯矩 0.6 + 0.4r，均布 1 - 0.18N/Ncr，集中 1 - 0.36N/Ncr，\n"
    "    Ncr = π^2·E·Ix/(μx·L)^2；βtx：端弯矩 max(0.5, (2 + r)/3)，均布与集中 1.0；η = 1.0。\n"
    "    φb：工字钢与 H型钢 λy ≤ 120εk 时按式C.0.5-1，\n"
    "    否则按式C.0.1-1（βb = 1.0，ηb = 0）与式C.0.1-7；槽钢按式C.0.3（l1 = μy·L）与式C.0.1-7。\n"
    "    0.8N/N'Ex ≥ 1 时平面内稳定不通过（平面内为 -）；\n"
    "    截面超过 S4 级即不通过（不计算有效截面）。\n"
    "    输出：制表符分隔的表头行，然后各行：型号、理论重量_(kg/m)、N_(kN)、Mx_(kN·m)、\n"
    "    λx、λy、φx、φy、φb、βmx、βtx、截面等级、γx、强度、平面内、平面外、\n"
    "    宽厚比/限值（翼缘与腹板的宽厚比与其 S4 级限值之比的较大者）、结果（通过/不通过）、\n"
    "    控制（强度/平面内稳定/平面外稳定/局部稳定）；数值取 6 位有效数字。\n"
    "    退出状态：有型号满足时为 0；没有时为 1（标准错误输出“!没有满足全部验算的型号”）；\n"
    "    用法或数值有误时为 2（角钢：“角钢只按轴心受压验算”）。\n"
    "    --sheet：该型号满足所列验算时为 0，否则为 1。\n";

namespace {

const std::string K_command = "beam-column";

struct BeamColumnRequest {
    BeamColumnInput input;
    ParsedArguments parsed;
    bool all = false;
    std::optional<std::string> sheet;
};

// The options of each moment case, in the order the usage names them.
struct CaseOptions {
    std::string_view word;
    MomentCase moment;
    std::array<const char*, 3> options; // the last may be empty
    std::array<const char*, 2> required;
};
constexpr std::array<CaseOptions, 3> K_cases{{
    {"end",
     MomentCase::EndMoments,
     {"MGk", "MQk", "ratio"},
     {"MGk（永久荷载产生的端弯矩，kN·m）", "MQk（可变荷载产生的端弯矩，kN·m）"}},
    {"udl",
     MomentCase::Uniform,
     {"gk", "qk", ""},
     {"gk（均布永久荷载，kN/m）", "qk（均布可变荷载，kN/m）"}},
    {"point",
     MomentCase::Point,
     {"Gk", "Qk", ""},
     {"Gk（跨中集中永久荷载，kN）", "Qk（跨中集中可变荷载，kN）"}},
}};

// The moment case and its values, or the usage error of a missing case, a field of another
// case or a missing field.
std::optional<std::string> momentFault(const ParsedArguments& parsed, BeamColumnInput& in) {
    if (!parsed.has("moment")) {
        return std::string("缺少 --moment（end、udl 或 point）");
    }
    const std::string word = parsed.value("moment");
    const CaseOptions* chosen = nullptr;
    for (const CaseOptions& c : K_cases) {
        if (word == c.word) {
            chosen = &c;
        }
    }
    if (chosen == nullptr) {
        return quotedText(word) + "不是弯矩情形；可用：end、udl、point";
    }
    in.moment = chosen->moment;
    for (const CaseOptions& other : K_cases) {
        if (&other == chosen) {
            continue;
        }
        for (const char* option : other.options) {
            if (*option != '\0' && parsed.has(option)) {
                return "--" + std::string(option) + " 只用于 --moment " + std::string(other.word) +
                       "；--moment " + std::string(chosen->word) + " 用 --" + chosen->options[0] +
                       " 与 --" + chosen->options[1];
            }
        }
    }
    for (std::size_t i = 0; i < chosen->required.size(); ++i) {
        if (!parsed.has(chosen->options[i])) {
            return "--moment " + std::string(chosen->word) + " 缺少 --" + chosen->required[i];
        }
    }
    struct NumberField {
        const char* option;
        double* value;
    };
    for (const NumberField& field :
         {NumberField{"MGk", &in.MGk}, NumberField{"MQk", &in.MQk}, NumberField{"ratio", &in.ratio},
          NumberField{"gk", &in.gk}, NumberField{"qk", &in.qk}, NumberField{"Gk", &in.Gk},
          NumberField{"Qk", &in.Qk}}) {
        const OrUsageError<double> number = numberOption(parsed, field.option, *field.value);
        if (!number) {
            return number.fault();
        }
        *field.value = *number;
    }
    return std::nullopt;
}

OrUsageError<BeamColumnRequest> beamColumnRequest(const std::vector<std::string>& args) {
    std::vector<OptionRule> rules = memberOptions();
    for (const char* option : {"moment", "MGk", "MQk", "ratio", "gk", "qk", "Gk", "Qk"}) {
        rules.push_back({option, true});
    }
    OrUsageError<ParsedArguments> parsed = parseArguments(args, rules);
    if (!parsed) {
        return parsed.fault();
    }
    const OrUsageError<SectionFamily> family =
        memberFamily(*parsed,
                     {SectionFamily::UnequalAngle, SectionFamily::EqualAngle,
                      SectionFamily::Channel, SectionFamily::IBeam, SectionFamily::HBeam},
                     "不能作压弯构件验算；可用：3 槽钢、4 工字钢、5 H型钢");
    if (!family) {
        return family.fault();
    }
    if (isAngleFamily(*family)) {
        return memberFaultMessage({MemberField::Family, MemberFaultReason::AxialOnly, 0}, *parsed);
    }
    const OrUsageError<MemberRequest> member = memberRequest(*parsed, *family);
    if (!member) {
        return member.fault();
    }
    BeamColumnRequest request;
    request.input.member = member->member;
    if (auto fault = momentFault(*parsed, request.input)) {
        return *fault;
    }
    request.all = member->all;
    request.sheet = member->sheet;
    request.parsed = std::move(*parsed);
    return request;
}

std::string header() {
    return "型号\t理论重量_(kg/m)\tN_(kN)\tMx_(kN·m)\tλx\tλy\tφx\tφy\tφb\tβmx\tβtx\t截面等级\tγx\t"
           "强度\t平面内\t平面外\t宽厚比/限值\t结果\t控制\n";
}

std::string ratioField(const DesignCheck& check) {
    return check.applies && !check.unbounded ? sixDigits(check.ratio) : "-";
}

std::string sizeLine(const BeamColumnSizeCheck& c) {
    return tableLine({
        toUtf8(c.size.name),
        sixDigits(c.size.weight),
        sixDigits(c.N),
        sixDigits(c.Mx),
        sixDigits(c.x.lambda),
        sixDigits(c.y.lambda),
        sixDigits(c.x.phi),
        sixDigits(c.y.phi),
        sixDigits(c.phiB),
        sixDigits(c.betaMx),
        sixDigits(c.betaTx),
        std::string(sectionClassName(c.section.sectionClass)),
        sixDigits(c.section.gammaX),
        ratioField(c.check(CheckKind::Strength)),
        ratioField(c.check(CheckKind::InPlaneStability)),
        ratioField(c.check(CheckKind::OutOfPlaneStability)),
        ratioField(c.check(CheckKind::LocalStability)),
        toUtf8(verdictName(c.verdict.passes)),
        toUtf8(checkName(c.verdict.governing)),
    });
}

int printSheet(const BeamColumnRequest& request, std::ostream& out, std::ostream& err) {
    const BeamColumnInput& in = request.input;
    const SectionFamily family = in.member.family;
    const auto checkedFamily = checkBeamColumn(in);
    if (!checkedFamily) {
        return usageError(err, K_command,
                          memberFaultMessage(checkedFamily.fault(), request.parsed));
    }
    const OrUsageError<std::size_t> row = sizeArgument(*request.sheet, family, sizeNames(family));
    if (!row) {
        return usageError(err, K_command, row.fault());
    }
    const auto checked = checkBeamColumnSize(in, *row);
    if (!checked || !*checked) {
        return usageError(err, K_command, "没有该型号");
    }
    const BeamColumnSizeCheck& size = **checked;
    const auto& all = *checkedFamily;
    const bool lightest = all.lightest && all.sizes[*all.lightest].size.row == size.size.row;
    return cli::printSheet(beamColumnSheet(in, size, lightest), size.size, size.verdict.passes, out,
                           err);
}

} // namespace

int runBeamColumnCommand(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    const OrUsageError<BeamColumnRequest> request = beamColumnRequest(args);
    if (!request) {
        return usageError(err, K_command, request.fault());
    }
    if (request->sheet) {
        return printSheet(*request, out, err);
    }
    const auto result = checkBeamColumn(request->input);
    if (!result) {
        return usageError(err, K_command, memberFaultMessage(result.fault(), request->parsed));
    }
    return printSizes(
        *result, request->all, header(), [](const BeamColumnSizeCheck& c) { return sizeLine(c); },
        out, err);
}

} // namespace engcalc::cli
