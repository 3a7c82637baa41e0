#include <gtest/gtest.h>

#include "codec.h"
#include "formula_library.h"
#include "reference_memo.h"
#include "result_display.h"

namespace engcalc {
namespace {

std::string rowOf(int discipline, std::size_t row) {
    return toUtf8(FormulaRows(discipline)->at(row));
}

TEST(FormulaLibrary, HasFourDisciplinesWithTheirRowCounts) {
    ASSERT_EQ(FormulaDisciplines().size(), 4u);
    EXPECT_EQ(toUtf8(FormulaDisciplines()[1]), "结构力学");
    const std::size_t counts[] = {3, 22, 5, 2};
    for (int d = 0; d < 4; ++d) {
        ASSERT_NE(FormulaRows(d), nullptr);
        EXPECT_EQ(FormulaRows(d)->size(), counts[d]) << d;
    }
    EXPECT_EQ(FormulaRows(-1), nullptr);
    EXPECT_EQ(FormulaRows(4), nullptr);
}

TEST(FormulaLibrary, FixedFixedBeamRowsDivideByTheStiffnessAndUseTheEndMoment) {
    EXPECT_EQ(rowOf(1, 11), "两端固支梁跨中挠度（跨中集中载）：w=P*L^3/(192*E*I)");
    EXPECT_EQ(rowOf(1, 12), "两端固支梁最大弯矩（均布载）：M=q*L^2/12");
    EXPECT_EQ(rowOf(1, 13), "两端固支梁跨中挠度（均布载）：w=q*L^4/(384*E*I)");
    // Their neighbours stay as they are.
    EXPECT_EQ(rowOf(1, 10), "两端固支梁最大弯矩（跨中集中载）：M=P*L/8");
    EXPECT_EQ(rowOf(1, 21), "简支梁自由振动固有频率：ω=k^2*π^2*((E*I)/(自重集度*L^4))^0.5");
}

TEST(FormulaLibrary, SeparatorRowsAreEmpty) {
    for (std::size_t row : {4u, 9u, 14u, 20u}) {
        EXPECT_EQ(rowOf(1, row), "") << row;
    }
    EXPECT_EQ(rowOf(2, 2), "");
    EXPECT_EQ(rowOf(3, 0), "油缸拉力(mm, MPa, t)：F=π/40000*(缸径^2-杆径^2)*油压");
}

TEST(ReferenceMemo, SeventeenLinesWithOneBarAsAHundredKilopascal) {
    const auto& lines = ReferenceMemoLines();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(toUtf8(lines[0]), "e（自然对数的底）：2.718281828459");
    EXPECT_EQ(toUtf8(lines[11]), "1巴（bar）= 100（kPa）");
    EXPECT_EQ(toUtf8(lines[12]), "1标准大气压（atm）= 101.325（kPa）");
    EXPECT_EQ(toUtf8(lines[16]), "1牛·米/秒 = 1（W） = 1（J/s）");
}

struct ShownCase {
    const char* held;
    bool scientific;
    std::optional<const char*> shown;
};

TEST(ShownResult, ShowsTheHeldResultInTheChosenForm) {
    const ShownCase cases[] = {
        {"", true, std::nullopt},
        {"", false, std::nullopt},
        {"0.02", true, "2E-2"},
        {"0.02", false, "0.02"},
        {"12345.678", true, "1.2346E4"},
        {"1.5E-7", true, "1.5E-7"},
        {"-0.00012345", true, "-1.2345E-4"},
        {"INF", true, "INF"},
        {"-INF", true, "-INF"},
        {"NAN", true, "NAN"},
        {"E：除数不能为0", true, "E：除数不能为0"},
        {"E：除数不能为0", false, "E：除数不能为0"},
    };
    for (const ShownCase& c : cases) {
        const auto shown = ShownResult(cp936(c.held), c.scientific);
        ASSERT_EQ(shown.has_value(), c.shown.has_value()) << c.held;
        if (shown) {
            EXPECT_EQ(toUtf8(*shown), *c.shown) << c.held << " " << c.scientific;
        }
    }
}

} // namespace
} // namespace engcalc
