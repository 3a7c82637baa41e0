#include "formula_library.h"

#include <array>
#include <initializer_list>

#include "codec.h"

namespace engcalc {
namespace {

std::vector<Text> cp936Rows(std::initializer_list<const char*> rows) {
    std::vector<Text> out;
    for (const char* row : rows) {
        out.push_back(cp936(row));
    }
    return out;
}

const std::array<std::vector<Text>, 4>& library() {
    static const std::array<std::vector<Text>, 4> rows = {
        cp936Rows({
            "余弦定理：c=sqrt(x^2+y^2-2xycos(夹角))",
            "黄金分割：Ф=(sqrt(5)-1)/2",
            "一元二次方程解：x=(-b±sqrt(b^2-4*a*c))/(2*a)",
        }),
        cp936Rows({
            "悬臂梁末端挠度（末端集中载）：w=P*L^3/(3*E*I)",
            "悬臂梁末端转角（末端集中载）：θ=P*L^2/(2*E*I)",
            "悬臂梁末端挠度（均布载）：w=q*L^4/(8*E*I)",
            "悬臂梁末端转角（均布载）：θ=q*L^3/(6*E*I)",
            "",
            "简支梁跨中挠度（跨中集中载）：w=P*L^3/(48*E*I)",
            "简支梁端部转角（跨中集中载）：θ=P*L^2/(16*E*I)",
            "简支梁跨中挠度（均布载）：w=5*q*L^4/(384*E*I)",
            "简支梁端部转角（均布载）：θ=q*L^3/(24*E*I)",
            "",
            "两端固支梁最大弯矩（跨中集中载）：M=P*L/8",
            // Fixed-fixed beams: the stiffness E*I divides, and the end moment under a
            // uniform load is q*L^2/12.
            "两端固支梁跨中挠度（跨中集中载）：w=P*L^3/(192*E*I)",
            "两端固支梁最大弯矩（均布载）：M=q*L^2/12",
            "两端固支梁跨中挠度（均布载）：w=q*L^4/(384*E*I)",
            "",
            "欧拉临界压力（铰支+铰支）：F=(π^2*E*I)/L^2",
            "欧拉临界压力（固支+铰支）：F=(π^2*E*I)/(0.7*L)^2",
            "欧拉临界压力（固支+自由）：F=(π^2*E*I)/(2*L)^2",
            "欧拉临界压力（固支+竖滑）：F=(π^2*E*I)/(0.5*L)^2",
            "欧拉临界压力（固支+平滑）：F=(π^2*E*I)/L^2",
            "",
            "简支梁自由振动固有频率：ω=k^2*π^2*((E*I)/(自重集度*L^4))^0.5",
        }),
        cp936Rows({
            "单向应力状态的剪应力：τ=横截面正应力/2*sin(2*与横截面夹角)",
            "单向应力状态的正应力：σ=横截面正应力*cos(与横截面夹角)^2",
            "",
            "纯剪应力状态的剪应力：τ=横截面剪应力*cos(2*与横截面夹角)",
            "纯剪应力状态的正应力：σ=-横截面剪应力*sin(2*与横截面夹角)",
        }),
        cp936Rows({
            "油缸拉力(mm, MPa, t)：F=π/40000*(缸径^2-杆径^2)*油压",
            "油缸推力(mm, MPa, t)：F=π/40000*缸径^2*油压",
        }),
    };
    return rows;
}

} // namespace

const std::vector<Text>& FormulaDisciplines() {
    static const std::vector<Text> names = cp936Rows({"数学", "结构力学", "材料力学", "机械液压"});
    return names;
}

const std::vector<Text>* FormulaRows(int index) {
    if (index < 0 || index >= static_cast<int>(library().size())) {
        return nullptr;
    }
    return &library()[static_cast<std::size_t>(index)];
}

} // namespace engcalc
