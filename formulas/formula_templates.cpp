#include <vector>

#include "codec.h"
#include "formula_form.h"

namespace engcalc {
namespace {

using K = QuantityKind;

struct QuantityText {
    const char* name;
    const char* meaning;
    QuantityKind kind;
};

struct TemplateText {
    const char* name; // empty for a separator row
    const char* result;
    const char* resultMeaning;
    QuantityKind resultKind;
    const char* rightHandSide;
    std::vector<QuantityText> quantities;
    // The result's name and meaning in Hz, for a circular frequency.
    const char* resultInHz = nullptr;
    const char* resultMeaningInHz = nullptr;
    const char* note = "";
};

// The quantities of the beams and columns, by what they stand for in each row.
constexpr QuantityText K_E = {"E", "弹性模量", K::Stress};
constexpr QuantityText K_I = {"I", "截面惯性矩", K::SecondMoment};
constexpr QuantityText K_q = {"q", "均布载荷集度", K::LoadPerLength};
constexpr QuantityText K_P_end = {"P", "末端集中载荷", K::Force};
constexpr QuantityText K_P_mid = {"P", "跨中集中载荷", K::Force};
constexpr QuantityText K_L_cantilever = {"L", "悬臂长度", K::Length};
constexpr QuantityText K_L_span = {"L", "跨度", K::Length};
constexpr QuantityText K_L_column = {"L", "杆长", K::Length};
constexpr QuantityText K_normal = {"横截面正应力", "横截面上的正应力", K::Stress};
constexpr QuantityText K_shear = {"横截面剪应力", "横截面上的剪应力", K::Stress};
constexpr QuantityText K_angle = {"与横截面夹角", "斜截面与横截面的夹角", K::Angle};
constexpr QuantityText K_bore = {"缸径", "油缸内径", K::Length};
constexpr QuantityText K_rod = {"杆径", "活塞杆直径", K::Length};
constexpr QuantityText K_pressure = {"油压", "工作油压", K::Stress};

constexpr const char* K_tonne_note =
    "式中 1 t 按 10 kN 计（π/40000 即 π/4 ÷ 10000 N/t），而非 9.807 kN；可改选 kN";

// Every discipline's rows in list order, separators included; the quantities in the order in
// which the right-hand side first names them.
const std::vector<std::vector<TemplateText>>& templateTexts() {
    const TemplateText K_separator = {"", "", "", K::Number, "", {}};
    static const std::vector<std::vector<TemplateText>> rows = {
        {
            {"余弦定理",
             "c",
             "第三边边长",
             K::Length,
             "sqrt(x^2+y^2-2xycos(夹角))",
             {{"x", "一边边长", K::Length},
              {"y", "另一边边长", K::Length},
              {"夹角", "两边的夹角", K::Angle}}},
            {"黄金分割", "Ф", "黄金分割比", K::Number, "(sqrt(5)-1)/2", {}},
            {"一元二次方程解",
             "x",
             "方程a*x^2+b*x+c=0的根",
             K::Number,
             "(-b±sqrt(b^2-4*a*c))/(2*a)",
             {{"a", "二次项系数", K::Number},
              {"b", "一次项系数", K::Number},
              {"c", "常数项", K::Number}}},
        },
        {
            {"悬臂梁末端挠度（末端集中载）",
             "w",
             "末端挠度",
             K::Deflection,
             "P*L^3/(3*E*I)",
             {K_P_end, K_L_cantilever, K_E, K_I}},
            {"悬臂梁末端转角（末端集中载）",
             "θ",
             "末端转角",
             K::Rotation,
             "P*L^2/(2*E*I)",
             {K_P_end, K_L_cantilever, K_E, K_I}},
            {"悬臂梁末端挠度（均布载）",
             "w",
             "末端挠度",
             K::Deflection,
             "q*L^4/(8*E*I)",
             {K_q, K_L_cantilever, K_E, K_I}},
            {"悬臂梁末端转角（均布载）",
             "θ",
             "末端转角",
             K::Rotation,
             "q*L^3/(6*E*I)",
             {K_q, K_L_cantilever, K_E, K_I}},
            K_separator,
            {"简支梁跨中挠度（跨中集中载）",
             "w",
             "跨中挠度",
             K::Deflection,
             "P*L^3/(48*E*I)",
             {K_P_mid, K_L_span, K_E, K_I}},
            {"简支梁端部转角（跨中集中载）",
             "θ",
             "端部转角",
             K::Rotation,
             "P*L^2/(16*E*I)",
             {K_P_mid, K_L_span, K_E, K_I}},
            {"简支梁跨中挠度（均布载）",
             "w",
             "跨中挠度",
             K::Deflection,
             "5*q*L^4/(384*E*I)",
             {K_q, K_L_span, K_E, K_I}},
            {"简支梁端部转角（均布载）",
             "θ",
             "端部转角",
             K::Rotation,
             "q*L^3/(24*E*I)",
             {K_q, K_L_span, K_E, K_I}},
            K_separator,
            {"两端固支梁最大弯矩（跨中集中载）",
             "M",
             "最大弯矩",
             K::Moment,
             "P*L/8",
             {K_P_mid, K_L_span}},
            // Fixed-fixed beams: the stiffness E*I divides, and the end moment under a
            // uniform load is q*L^2/12.
            {"两端固支梁跨中挠度（跨中集中载）",
             "w",
             "跨中挠度",
             K::Deflection,
             "P*L^3/(192*E*I)",
             {K_P_mid, K_L_span, K_E, K_I}},
            {"两端固支梁最大弯矩（均布载）",
             "M",
             "最大弯矩",
             K::Moment,
             "q*L^2/12",
             {K_q, K_L_span}},
            {"两端固支梁跨中挠度（均布载）",
             "w",
             "跨中挠度",
             K::Deflection,
             "q*L^4/(384*E*I)",
             {K_q, K_L_span, K_E, K_I}},
            K_separator,
            {"欧拉临界压力（铰支+铰支）",
             "F",
             "临界压力",
             K::Force,
             "(π^2*E*I)/L^2",
             {K_E, K_I, K_L_column}},
            {"欧拉临界压力（固支+铰支）",
             "F",
             "临界压力",
             K::Force,
             "(π^2*E*I)/(0.7*L)^2",
             {K_E, K_I, K_L_column}},
            {"欧拉临界压力（固支+自由）",
             "F",
             "临界压力",
             K::Force,
             "(π^2*E*I)/(2*L)^2",
             {K_E, K_I, K_L_column}},
            {"欧拉临界压力（固支+竖滑）",
             "F",
             "临界压力",
             K::Force,
             "(π^2*E*I)/(0.5*L)^2",
             {K_E, K_I, K_L_column}},
            {"欧拉临界压力（固支+平滑）",
             "F",
             "临界压力",
             K::Force,
             "(π^2*E*I)/L^2",
             {K_E, K_I, K_L_column}},
            K_separator,
            // What vibrates is a mass, in kg/m, though the row calls it 自重集度: a weight per
            // length in N/m would be g times too large.
            {"简支梁自由振动固有频率",
             "ω",
             "固有圆频率",
             K::Frequency,
             "k^2*π^2*((E*I)/(自重集度*L^4))^0.5",
             {{"k", "振型阶数（1、2、3…）", K::Number},
              K_E,
              K_I,
              {"自重集度", "随梁振动的单位长度质量（非重力）", K::MassPerLength},
              K_L_span},
             "f",
             "固有频率 f=ω/2π"},
        },
        {
            {"单向应力状态的剪应力",
             "τ",
             "斜截面上的剪应力",
             K::Stress,
             "横截面正应力/2*sin(2*与横截面夹角)",
             {K_normal, K_angle}},
            {"单向应力状态的正应力",
             "σ",
             "斜截面上的正应力",
             K::Stress,
             "横截面正应力*cos(与横截面夹角)^2",
             {K_normal, K_angle}},
            K_separator,
            {"纯剪应力状态的剪应力",
             "τ",
             "斜截面上的剪应力",
             K::Stress,
             "横截面剪应力*cos(2*与横截面夹角)",
             {K_shear, K_angle}},
            {"纯剪应力状态的正应力",
             "σ",
             "斜截面上的正应力",
             K::Stress,
             "-横截面剪应力*sin(2*与横截面夹角)",
             {K_shear, K_angle}},
        },
        {
            // The cylinder's rows compute in mm and MPa and give tonnes (π/4·D²·p N taken
            // as 10⁴ N per t), as their names state: they take no other units, and the result
            // is also offered in kN, which is what 10⁴ N per t makes exact.
            {"油缸拉力(mm, MPa, t)",
             "F",
             "油缸拉力",
             K::Tonnage,
             "π/40000*(缸径^2-杆径^2)*油压",
             {K_bore, K_rod, K_pressure},
             nullptr,
             nullptr,
             K_tonne_note},
            {"油缸推力(mm, MPa, t)",
             "F",
             "油缸推力",
             K::Tonnage,
             "π/40000*缸径^2*油压",
             {K_bore, K_pressure},
             nullptr,
             nullptr,
             K_tonne_note},
        },
    };
    return rows;
}

// A row whose name states its units in brackets takes only its kinds' first units.
bool statesItsUnits(const Text& name) {
    return name.find('(') != Text::npos;
}

std::vector<FormulaTemplate> buildTemplates() {
    static const Text plusMinus = cp936("±");
    std::vector<FormulaTemplate> templates;
    int discipline = 0;
    for (const auto& rows : templateTexts()) {
        int row = 0;
        for (const TemplateText& text : rows) {
            if (*text.name != '\0') {
                FormulaTemplate t{discipline,
                                  row,
                                  cp936(text.name),
                                  cp936(text.result),
                                  cp936(text.resultMeaning),
                                  cp936(text.rightHandSide),
                                  {},
                                  text.resultKind,
                                  unitsOf(text.resultKind),
                                  false};
                const bool stated = statesItsUnits(t.name);
                for (const QuantityText& q : text.quantities) {
                    const std::span<const FormulaUnit> units = unitsOf(q.kind);
                    t.quantities.push_back(
                        {cp936(q.name), cp936(q.meaning), q.kind, stated ? units.first(1) : units});
                }
                t.twoResults = t.rightHandSide.find(plusMinus) != Text::npos;
                if (text.resultInHz) {
                    t.renamed =
                        RenamedResult{"Hz", cp936(text.resultInHz), cp936(text.resultMeaningInHz)};
                }
                t.note = cp936(text.note);
                templates.push_back(std::move(t));
            }
            ++row;
        }
        ++discipline;
    }
    return templates;
}

} // namespace

const std::vector<FormulaTemplate>& FormulaTemplates() {
    static const std::vector<FormulaTemplate> templates = buildTemplates();
    return templates;
}

const FormulaTemplate* findFormulaTemplate(int discipline, int row) {
    for (const FormulaTemplate& t : FormulaTemplates()) {
        if (t.discipline == discipline && t.row == row) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace engcalc
