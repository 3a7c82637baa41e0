/*
 * Holds the formula library to a written-out copy of its lists, K_rows, and checks that the
 * structured templates agree with the displayed rows. Discipline and row numbers are zero-based
 * positions in K_rows, with separators counted, and the same pair of numbers finds a template.
 * Further tests go through the templates themselves, checking the order of their quantities, their
 * kinds and the units they offer. Library text is converted with toUtf8 before it is compared with
 * the UTF-8 literals.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "codec.h"
#include "formula_form.h"
#include "formula_library.h"

namespace engcalc {
namespace {

// The formula lists as the calculator shows them, row by row ("" for a separator).
const std::vector<std::vector<std::string>> K_rows = {
    {
        "余弦定理：c=sqrt(x^2+y^2-2xycos(夹角))",
        "黄金分割：Ф=(sqrt(5)-1)/2",
        "一元二次方程解：x=(-b±sqrt(b^2-4*a*c))/(2*a)",
    },
    {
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
    },
    {
        "单向应力状态的剪应力：τ=横截面正应力/2*sin(2*与横截面夹角)",
        "单向应力状态的正应力：σ=横截面正应力*cos(与横截面夹角)^2",
        "",
        "纯剪应力状态的剪应力：τ=横截面剪应力*cos(2*与横截面夹角)",
        "纯剪应力状态的正应力：σ=-横截面剪应力*sin(2*与横截面夹角)",
    },
    {
        "油缸拉力(mm, MPa, t)：F=π/40000*(缸径^2-杆径^2)*油压",
        "油缸推力(mm, MPa, t)：F=π/40000*缸径^2*油压",
    },
};

TEST(FormulaTemplates, TheListsShowEveryRowAsBefore) {
    // The sizes are asserted before the loops so that d and r are valid indexes on both sides.
    ASSERT_EQ(FormulaDisciplines().size(), K_rows.size());
    for (std::size_t d = 0; d < K_rows.size(); ++d) {
        const std::vector<Text>* rows = FormulaRows(static_cast<int>(d));
        ASSERT_NE(rows, nullptr);
        ASSERT_EQ(rows->size(), K_rows[d].size()) << d;
        for (std::size_t r = 0; r < rows->size(); ++r) {
            EXPECT_EQ(toUtf8((*rows)[r]), K_rows[d][r]) << d << "/" << r;
        }
    }
}

TEST(FormulaTemplates, EachFormulaRowHasItsTemplateAndNoSeparatorHasOne) {
    // Counts the non-separator rows, for comparison with the number of templates at the end.
    std::size_t formulas = 0;
    for (std::size_t d = 0; d < K_rows.size(); ++d) {
        for (std::size_t r = 0; r < K_rows[d].size(); ++r) {
            const FormulaTemplate* t =
                findFormulaTemplate(static_cast<int>(d), static_cast<int>(r));
            // A separator takes up a row number but must have no template: in discipline 1, row 4
            // is empty and the next formula is row 5.
            if (K_rows[d][r].empty()) {
                EXPECT_EQ(t, nullptr) << d << "/" << r;
                continue;
            }
            ++formulas;
            ASSERT_NE(t, nullptr) << d << "/" << r;
            // The displayed row must be exactly the template's parts joined, with a full-width
            // colon after the name. The colon goes through cp936 because the parts are in that
            // encoding until toUtf8 converts the whole.
            EXPECT_EQ(toUtf8(t->name + cp936("：") + t->resultName + "=" + t->rightHandSide),
                      K_rows[d][r]);
        }
    }
    // Equal counts mean that no template exists beyond those reached through the rows.
    EXPECT_EQ(FormulaTemplates().size(), formulas);
    // Just outside the ranges: disciplines run from 0 to 3, and discipline 1 has rows 0 to 21.
    EXPECT_EQ(findFormulaTemplate(4, 0), nullptr);
    EXPECT_EQ(findFormulaTemplate(1, 22), nullptr);
    EXPECT_EQ(findFormulaTemplate(-1, 0), nullptr);
}

// The order a reader meets them in: the result's meaning first (the quadratic's a, b, c as
// its equation a*x^2+b*x+c=0 writes them), then the right-hand side.
TEST(FormulaTemplates, QuantitiesComeInTheOrderTheFormulaFirstNamesThem) {
    for (const FormulaTemplate& t : FormulaTemplates()) {
        // Byte offset of the preceding quantity's first appearance; it starts over at 0 for each
        // template.
        std::size_t previous = 0;
        for (const FormulaQuantity& q : t.quantities) {
            // A one-letter name is looked for outside the function names.
            std::string rhs = toUtf8(t.resultMeaning) + "|" + toUtf8(t.rightHandSide);
            // Without this masking a name such as q would be found inside "sqrt". The filler
            // contains no function name, so the inner loop ends. It may change the text's length,
            // which does no harm: the text is rebuilt and masked the same way for each quantity,
            // so offsets within one template stay comparable.
            for (const char* function : {"sqrt", "cos", "sin"}) {
                for (std::size_t at; (at = rhs.find(function)) != std::string::npos;) {
                    rhs.replace(at, std::string(function).size(), std::string(4, '_'));
                }
            }
            const std::size_t at = rhs.find(toUtf8(q.name));
            ASSERT_NE(at, std::string::npos) << toUtf8(t.name) << " " << toUtf8(q.name);
            EXPECT_GE(at, previous) << toUtf8(t.name) << " " << toUtf8(q.name);
            previous = at;
            EXPECT_FALSE(q.meaning.empty()) << toUtf8(q.name);
        }
        EXPECT_FALSE(t.resultMeaning.empty()) << toUtf8(t.name);
    }
}

TEST(FormulaTemplates, QuantitiesAndResultsHaveTheirKindsUnits) {
    // A quantity name has one kind across the templates. The lookup uses at(), which throws for an
    // unlisted name, so a new quantity fails here until it is added.
    const std::map<std::string, QuantityKind> quantityKinds = {
        {"x", QuantityKind::Length},
        {"y", QuantityKind::Length},
        {"夹角", QuantityKind::Angle},
        {"a", QuantityKind::Number},
        {"b", QuantityKind::Number},
        {"c", QuantityKind::Number},
        {"P", QuantityKind::Force},
        {"L", QuantityKind::Length},
        {"E", QuantityKind::Stress},
        {"I", QuantityKind::SecondMoment},
        {"q", QuantityKind::LoadPerLength},
        {"k", QuantityKind::Number},
        {"自重集度", QuantityKind::MassPerLength},
        {"横截面正应力", QuantityKind::Stress},
        {"横截面剪应力", QuantityKind::Stress},
        {"与横截面夹角", QuantityKind::Angle},
        {"缸径", QuantityKind::Length},
        {"杆径", QuantityKind::Length},
        {"油压", QuantityKind::Stress},
    };
    // Results need their own map because names are reused: c is a plain number as a coefficient
    // but a length as the result of the cosine rule, and x is the reverse.
    const std::map<std::string, QuantityKind> resultKinds = {
        {"c", QuantityKind::Length},   {"Ф", QuantityKind::Number},
        {"x", QuantityKind::Number},   {"w", QuantityKind::Deflection},
        {"θ", QuantityKind::Rotation}, {"M", QuantityKind::Moment},
        {"F", QuantityKind::Force},    {"ω", QuantityKind::Frequency},
        {"τ", QuantityKind::Stress},   {"σ", QuantityKind::Stress},
    };
    for (const FormulaTemplate& t : FormulaTemplates()) {
        // Discipline 3 is the exception to both maps' usual treatment: its quantities offer a
        // single unit, and its result F is a Tonnage where the column formulas' F is a Force.
        const bool cylinder = t.discipline == 3;
        for (const FormulaQuantity& q : t.quantities) {
            EXPECT_EQ(q.kind, quantityKinds.at(toUtf8(q.name))) << toUtf8(q.name);
            const std::size_t offered = cylinder ? 1 : unitsOf(q.kind).size();
            ASSERT_EQ(q.units.size(), offered) << toUtf8(q.name);
            // Comparing addresses shows that the units are a view of the kind's own table,
            // starting at its first entry. With the size check above, a cylinder quantity
            // therefore offers just that first unit.
            EXPECT_EQ(q.units.data(), unitsOf(q.kind).data()) << toUtf8(q.name);
        }
        EXPECT_EQ(t.resultKind,
                  cylinder ? QuantityKind::Tonnage : resultKinds.at(toUtf8(t.resultName)))
            << toUtf8(t.name);
        EXPECT_EQ(t.resultUnits.data(), unitsOf(t.resultKind).data());
        // Only the quadratic, with its "±", yields two results.
        EXPECT_EQ(t.twoResults, t.discipline == 0 && t.row == 2) << toUtf8(t.name);
    }
    // the cylinder's rows read mm and MPa
    EXPECT_EQ(findFormulaTemplate(3, 0)->quantities[0].units.front().key, "mm");
    // Index 2 is 油压, after the two diameters.
    EXPECT_EQ(findFormulaTemplate(3, 0)->quantities[2].units.front().key, "MPa");
}

} // namespace
} // namespace engcalc
