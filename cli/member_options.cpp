#include "member_options.h"

#include <algorithm>
#include <array>

#include "design_options.h"
#include "message_text.h"
#include "number_text.h"

namespace engcalc::cli {
namespace {

// The option of each field, and the field's name.
struct FieldNames {
    MemberField field;
    const char* option;
    const char* name;
};
constexpr std::array<FieldNames, 16> K_field_names{{
    {MemberField::Length, "length", "构件长度 L"},
    {MemberField::MuX, "mu-x", "计算长度系数 μx"},
    {MemberField::MuY, "mu-y", "计算长度系数 μy"},
    {MemberField::NGk, "NGk", "永久荷载产生的轴力 NGk"},
    {MemberField::NQk, "NQk", "可变荷载产生的轴力 NQk"},
    {MemberField::N, "N", "轴力设计值 N"},
    {MemberField::GammaG, "gamma-g", "永久荷载分项系数 γG"},
    {MemberField::GammaQ, "gamma-q", "可变荷载分项系数 γQ"},
    {MemberField::LimitLambda, "limit-lambda", "容许长细比 [λ]"},
    {MemberField::MGk, "MGk", "永久荷载产生的端弯矩 MGk"},
    {MemberField::MQk, "MQk", "可变荷载产生的端弯矩 MQk"},
    {MemberField::Ratio, "ratio", "端弯矩比 r = M2/M1"},
    {MemberField::UniformGk, "gk", "均布永久荷载 gk"},
    {MemberField::UniformQk, "qk", "均布可变荷载 qk"},
    {MemberField::PointGk, "Gk", "集中永久荷载 Gk"},
    {MemberField::PointQk, "Qk", "集中可变荷载 Qk"},
}};

std::string fieldName(MemberField field, const ParsedArguments& parsed) {
    const auto* names =
        std::find_if(K_field_names.begin(), K_field_names.end(),
                     [field](const FieldNames& candidate) { return candidate.field == field; });
    if (names == K_field_names.end()) {
        return "型钢类型";
    }
    const bool both = (field == MemberField::MuX || field == MemberField::MuY) && parsed.has("mu");
    return std::string(names->name) + "（--" + (both ? "mu" : names->option) + "）";
}

} // namespace

std::vector<OptionRule> memberOptions() {
    return {
        {"length", true}, {"mu-x", true}, {"mu-y", true},  {"mu", true},      {"NGk", true},
        {"NQk", true},    {"N", true},    {"grade", true}, {"gamma-g", true}, {"gamma-q", true},
        {"series", true}, {"all", false}, {"sheet", true},
    };
}

OrUsageError<MemberRequest> memberRequest(const ParsedArguments& parsed, SectionFamily family) {
    MemberRequest request;
    MemberInput& in = request.member;
    in.family = family;
    if (!parsed.has("length")) {
        return std::string("缺少 --length（构件长度，m）");
    }
    if (parsed.has("mu") && (parsed.has("mu-x") || parsed.has("mu-y"))) {
        return std::string("--mu 同时给出 μx 与 μy，不能再给 --mu-x 或 --mu-y");
    }
    const bool design = parsed.has("N");
    if (design && (parsed.has("NGk") || parsed.has("NQk"))) {
        return std::string("轴力给 --NGk 与 --NQk（标准值），或给 --N（设计值），不能同时给出");
    }
    if (!design) {
        if (!parsed.has("NGk") && !parsed.has("NQk")) {
            return std::string("缺少轴力：--NGk 与 --NQk（永久、可变荷载产生的轴力，kN），"
                               "或 --N（轴力设计值，kN）");
        }
        if (!parsed.has("NGk") || !parsed.has("NQk")) {
            return std::string(parsed.has("NGk") ? "缺少 --NQk（可变荷载产生的轴力，kN）"
                                                 : "缺少 --NGk（永久荷载产生的轴力，kN）");
        }
    }
    in.designForce = design;
    struct NumberField {
        const char* option;
        double* value;
    };
    for (const NumberField& field :
         {NumberField{"length", &in.length}, NumberField{"mu-x", &in.muX},
          NumberField{"mu-y", &in.muY}, NumberField{"NGk", &in.NGk}, NumberField{"NQk", &in.NQk},
          NumberField{"N", &in.N}, NumberField{"gamma-g", &in.gammaG},
          NumberField{"gamma-q", &in.gammaQ}}) {
        const OrUsageError<double> number = numberOption(parsed, field.option, *field.value);
        if (!number) {
            return number.fault();
        }
        *field.value = *number;
    }
    if (parsed.has("mu")) {
        const OrUsageError<double> mu = numberOption(parsed, "mu", 1);
        if (!mu) {
            return mu.fault();
        }
        in.muX = *mu;
        in.muY = *mu;
    }
    if (parsed.has("grade")) {
        const std::optional<SteelGrade> grade = gradeOf(parsed.value("grade"));
        if (!grade) {
            return quotedText(parsed.value("grade")) +
                   "不是钢材牌号；可用：Q235、Q355、Q390、Q420、Q460";
        }
        in.grade = *grade;
    }
    if (parsed.has("series")) {
        if (in.family != SectionFamily::HBeam) {
            return std::string("--series 只用于 H型钢");
        }
        const std::optional<HSeries> series = seriesOf(parsed.value("series"));
        if (!series) {
            return quotedText(parsed.value("series")) + "不是 H型钢的系列；可用：HW、HM、HN";
        }
        in.series = *series;
    }
    request.all = parsed.has("all");
    if (parsed.has("sheet")) {
        request.sheet = parsed.value("sheet");
    }
    return request;
}

std::string memberFaultMessage(const MemberFault& fault, const ParsedArguments& parsed) {
    const std::string field = fieldName(fault.field, parsed);
    const std::string limit = toUtf8(normalForm(fault.limit));
    switch (fault.reason) {
    case MemberFaultReason::NotFinite:
        return field + "应为有限的数值";
    case MemberFaultReason::NotPositive:
        return field + "应大于 0";
    case MemberFaultReason::Negative:
        return field + "不能为负";
    case MemberFaultReason::BelowMinimum:
        return field + "不能小于 " + limit;
    case MemberFaultReason::AboveMaximum:
        return field + "不能超过 " + limit;
    case MemberFaultReason::UnequalLengths:
        return "角钢绕主轴屈曲，μx 与 μy 应相同（用 --mu 给出）";
    case MemberFaultReason::AxialOnly:
        break;
    }
    return "角钢只按轴心受压验算";
}

std::string tableLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += (i == 0 ? "" : "\t") + fields[i];
    }
    return line + "\n";
}

} // namespace engcalc::cli
