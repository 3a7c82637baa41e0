#include "column_command.h"

#include "arguments.h"
#include "codec.h"
#include "column_check.h"
#include "column_sheet.h"
#include "design_options.h"
#include "family_argument.h"
#include "member_options.h"
#include "size_names.h"

namespace engcalc::cli {

const char* const K_column_usage =
    // one line, so that the man page's synopsis holds all of it
    "engcalc-cli column FAMILY --length L [--mu-x μx] [--mu-y μy] [--mu μ] "
    "(--NGk N --NQk N | --N N) [--grade Q235|Q355|Q390|Q420|Q460] [--gamma-g N] [--gamma-q N] "
    "[--limit-lambda n] [--series HW|HM|HN] [--all] [--sheet SIZE]\n"
    "    按 GB 50017-2017 验算一类热轧型钢（FAMILY：1 热轧不等边角钢、2 热轧等边角钢、\n"
    "    3 槽钢、4 工字钢、5 H型钢）作轴心受压构件的稳定（第7.2.1条、附录D）、\n"
    "    长细比（第7.4.6条）与板件宽厚比（第7.3.1条），输出满足全部验算的最轻型号。\n"
    "    --length：构件长度 L，m（必填）。--mu-x、--mu-y：计算长度系数 μx、μy（默认 1），\n"
    "    l0 = μ·L；--mu：同时给出两者。角钢绕主轴屈曲，须 μx = μy。\n"
    "    --NGk、--NQk：永久、可变荷载产生的轴力，kN，N = γG·NGk + γQ·NQk；\n"
    "    或 --N：轴力设计值，kN。不计自重。--grade：钢号（Q235）。\n"
    "    --gamma-g、--gamma-q：分项系数（1.3、1.5）。--limit-lambda：容许长细比 [λ]（150），\n"
    "    0 为不验算长细比。--series：H型钢的一个系列。--all：按型钢表顺序输出每个型号的一行。\n"
    "    --sheet SIZE：输出该型号的计算书（SIZE 同 engcalc-cli section：型号名、序号，\n"
    "    或能唯一找到的简称）。\n"
    "    截面类别按表7.2.1-1、表7.2.1-2：a* 类 Q235 取 b 类、其余钢号取 a 类，\n"
    "    b* 类 Q235 取 c 类、其余钢号取 b 类；φ 按式D.0.5；f 按最厚板件（翼缘，角钢的肢）。\n"
    "    等边角钢按绕弱主轴与强主轴的长细比，不等边角钢绕弱主轴按第7.2.2条的换算长细比。\n"
    "    宽厚比超过第7.3.1条的限值即不通过（不计算有效截面）；槽钢与不等边角钢不验算宽厚比。\n"
    "    输出：制表符分隔的表头行，然后各行：型号、理论重量_(kg/m)、N_(kN)、λx、λy、\n"
    "    类别x、类别y（所用的 a、b、c 类）、φ、屈曲轴（x 或 y）、N/(φAf)、λ/[λ]、\n"
    "    宽厚比/限值（板件宽厚比与限值之比的最大者；不验算时为 -）、结果（通过/不通过）、\n"
    "    控制（稳定/长细比/局部稳定）；角钢的 λx、λy 为绕强主轴、弱主轴，\n"
    "    不等边角钢的 λy 为换算长细比。数值取 6 位有效数字。\n"
    "    退出状态：有型号满足时为 0；没有时为 1（标准错误输出“!没有满足全部验算的型号”）；\n"
    "    用法或数值有误时为 2。--sheet：该型号满足所列验算时为 0，否则为 1。\n";

namespace {

const std::string K_command = "column";

struct ColumnRequest {
    ColumnInput input;
    ParsedArguments parsed;
    bool all = false;
    std::optional<std::string> sheet;
};

OrUsageError<ColumnRequest> columnRequest(const std::vector<std::string>& args) {
    std::vector<OptionRule> rules = memberOptions();
    rules.push_back({"limit-lambda", true});
    OrUsageError<ParsedArguments> parsed = parseArguments(args, rules);
    if (!parsed) {
        return parsed.fault();
    }
    const OrUsageError<SectionFamily> family =
        memberFamily(*parsed, {K_rolled_families.begin(), K_rolled_families.end()},
                     "不能作轴心受压构件验算；可用：1 热轧不等边角钢、2 热轧等边角钢、3 槽钢、"
                     "4 工字钢、5 H型钢");
    if (!family) {
        return family.fault();
    }
    const OrUsageError<MemberRequest> member = memberRequest(*parsed, *family);
    if (!member) {
        return member.fault();
    }
    ColumnRequest request;
    request.input.member = member->member;
    const OrUsageError<double> limit =
        numberOption(*parsed, "limit-lambda", K_default_lambda_limit);
    if (!limit) {
        return limit.fault();
    }
    request.input.limitLambda = *limit;
    request.all = member->all;
    request.sheet = member->sheet;
    request.parsed = std::move(*parsed);
    return request;
}

std::string axisName(MemberAxis axis) {
    return axis == MemberAxis::X ? "x" : "y";
}

std::string header() {
    return "型号\t理论重量_(kg/m)\tN_(kN)\tλx\tλy\t类别x\t类别y\tφ\t屈曲轴\tN/(φAf)\tλ/[λ]\t"
           "宽厚比/限值\t结果\t控制\n";
}

std::string ratioField(const DesignCheck& check) {
    return check.applies ? sixDigits(check.ratio) : "-";
}

std::string sizeLine(const ColumnSizeCheck& c) {
    return tableLine({
        toUtf8(c.size.name),
        sixDigits(c.size.weight),
        sixDigits(c.N),
        sixDigits(c.x.lambda),
        sixDigits(c.y.lambda),
        std::string(bucklingCurveName(c.x.curve)),
        std::string(bucklingCurveName(c.y.curve)),
        sixDigits(c.phi),
        axisName(c.axis),
        ratioField(c.check(CheckKind::AxialStability)),
        ratioField(c.check(CheckKind::Slenderness)),
        ratioField(c.check(CheckKind::LocalStability)),
        toUtf8(verdictName(c.verdict.passes)),
        toUtf8(checkName(c.verdict.governing)),
    });
}

int printSheet(const ColumnRequest& request, std::ostream& out, std::ostream& err) {
    const ColumnInput& in = request.input;
    const SectionFamily family = in.member.family;
    const OrUsageError<std::size_t> row = sizeArgument(*request.sheet, family, sizeNames(family));
    if (!row) {
        return usageError(err, K_command, row.fault());
    }
    const auto checked = checkColumnSize(in, *row);
    if (!checked) {
        return usageError(err, K_command, memberFaultMessage(checked.fault(), request.parsed));
    }
    const ColumnSizeCheck& size = **checked;
    const auto all = checkColumn(in);
    const bool lightest =
        all && all->lightest && all->sizes[*all->lightest].size.row == size.size.row;
    return cli::printSheet(columnSheet(in, size, lightest), size.size, size.verdict.passes, out,
                           err);
}

} // namespace

int runColumnCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const OrUsageError<ColumnRequest> request = columnRequest(args);
    if (!request) {
        return usageError(err, K_command, request.fault());
    }
    if (request->sheet) {
        return printSheet(*request, out, err);
    }
    const auto result = checkColumn(request->input);
    if (!result) {
        return usageError(err, K_command, memberFaultMessage(result.fault(), request->parsed));
    }
    return printSizes(
        *result, request->all, header(), [](const ColumnSizeCheck& c) { return sizeLine(c); }, out,
        err);
}

} // namespace engcalc::cli
