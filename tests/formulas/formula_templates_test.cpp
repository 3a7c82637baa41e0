#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "codec.h"
#include "formula_form.h"
#include "formula_library.h"

namespace engcalc {
namespace {

// The first `n` characters of a code page 936 text.
Text leading(const Text& text, std::size_t n) {
    std::size_t at = 0;
    for (std::size_t k = 0; k < n && at < text.size(); ++k) {
        at += (static_cast<unsigned char>(text[at]) & 0x80) != 0 ? 2u : 1u;
    }
    return text.substr(0, at);
}

// A row reads "name：result=rightHandSide", and the list's place of each row is the place that
// finds its template: what the formula list shows is what the form computes.
TEST(FormulaTemplates, EachRowIsASeparatorOrItsTemplateWrittenOut) {
    std::size_t rows = 0;
    for (std::size_t d = 0; d < FormulaDisciplines().size(); ++d) {
        const std::vector<Text>* list = FormulaRows(static_cast<int>(d));
        ASSERT_NE(list, nullptr) << d;
        for (std::size_t r = 0; r < list->size(); ++r) {
            const Text& row = (*list)[r];
            const FormulaTemplate* t =
                findFormulaTemplate(static_cast<int>(d), static_cast<int>(r));
            if (row.empty()) {
                EXPECT_EQ(t, nullptr) << d << "/" << r;
                continue;
            }
            ++rows;
            ASSERT_NE(t, nullptr) << toUtf8(row);
            EXPECT_EQ(toUtf8(row), toUtf8(t->name) + "：" + toUtf8(t->resultName) + "=" +
                                       toUtf8(t->rightHandSide));
        }
        EXPECT_EQ(findFormulaTemplate(static_cast<int>(d), static_cast<int>(list->size())),
                  nullptr);
    }
    EXPECT_EQ(FormulaTemplates().size(), rows);
    EXPECT_EQ(FormulaRows(-1), nullptr);
    EXPECT_EQ(FormulaRows(static_cast<int>(FormulaDisciplines().size())), nullptr);
    EXPECT_EQ(findFormulaTemplate(-1, 0), nullptr);
}

// An empty row stands where the kind of member changes (cantilever, simply supported, fixed,
// column, …) and nowhere else: never first, last or twice in a row.
TEST(FormulaTemplates, SeparatorsStandBetweenTheGroupsOfOneMember) {
    for (std::size_t d = 0; d < FormulaDisciplines().size(); ++d) {
        const std::vector<Text>& list = *FormulaRows(static_cast<int>(d));
        ASSERT_FALSE(list.empty());
        EXPECT_FALSE(list.front().empty()) << d;
        EXPECT_FALSE(list.back().empty()) << d;
        bool grouped = false;
        for (std::size_t r = 1; r + 1 < list.size(); ++r) {
            if (list[r].empty()) {
                grouped = true;
                EXPECT_FALSE(list[r + 1].empty()) << d << "/" << r;
                EXPECT_NE(leading(list[r - 1], 2), leading(list[r + 1], 2)) << d << "/" << r;
            }
        }
        if (!grouped) {
            continue;
        }
        for (std::size_t r = 1; r < list.size(); ++r) {
            if (!list[r].empty() && !list[r - 1].empty()) {
                EXPECT_EQ(leading(list[r - 1], 2), leading(list[r], 2)) << toUtf8(list[r]);
            }
        }
    }
}

// With a number for every quantity the right-hand side is an expression the calculator
// evaluates: it names no quantity the form does not ask for, and every quantity the form asks
// for changes the result.
TEST(FormulaTemplates, EveryRightHandSideEvaluatesAndDependsOnEachOfItsQuantities) {
    // a tenth more of one keeps the quadratic's roots real
    const char* const numbers[] = {"1", "3", "2", "4", "5", "7"};
    const char* const otherNumbers[] = {"1.1", "3.3", "2.2", "4.4", "5.5", "7.7"};
    const auto evaluated = [](const FormulaTemplate& t, const std::vector<QuantityValue>& values) {
        return evaluateFormula(t, values, "", AngleUnit::Degrees);
    };
    for (const FormulaTemplate& t : FormulaTemplates()) {
        ASSERT_LE(t.quantities.size(), std::size(numbers)) << toUtf8(t.name);
        std::vector<QuantityValue> values;
        for (std::size_t i = 0; i < t.quantities.size(); ++i) {
            values.push_back({numbers[i], ""});
        }
        const auto base = evaluated(t, values);
        ASSERT_TRUE(base.ok()) << toUtf8(t.name) << " " << toUtf8(base.fault().text);
        for (const FormulaResult& r : base->results) {
            EXPECT_TRUE(std::isfinite(r.value)) << toUtf8(r.expression);
        }
        for (std::size_t i = 0; i < t.quantities.size(); ++i) {
            std::vector<QuantityValue> changed = values;
            changed[i].number = otherNumbers[i];
            const auto other = evaluated(t, changed);
            ASSERT_TRUE(other.ok()) << toUtf8(t.name) << " " << toUtf8(t.quantities[i].name);
            EXPECT_NE(other->results.front().value, base->results.front().value)
                << toUtf8(t.name) << ": " << toUtf8(t.quantities[i].name) << " does nothing";
        }
    }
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

// A name stands for one kind of quantity throughout the library (L is a length wherever it
// appears, E a modulus), so a unit typed for it means the same in every formula.
TEST(FormulaTemplates, ANameIsOneKindOfQuantityInEveryFormula) {
    std::map<Text, QuantityKind> kinds;
    for (const FormulaTemplate& t : FormulaTemplates()) {
        for (const FormulaQuantity& q : t.quantities) {
            const auto [known, added] = kinds.emplace(q.name, q.kind);
            EXPECT_EQ(known->second, q.kind) << toUtf8(t.name) << " " << toUtf8(q.name);
            EXPECT_FALSE(q.units.empty()) << toUtf8(q.name);
        }
        EXPECT_FALSE(t.resultUnits.empty()) << toUtf8(t.name);
    }
}

// A row whose name states its units in brackets, "(mm, MPa, t)", computes in those: each
// quantity takes one of them only, and the result comes in the stated one first.
TEST(FormulaTemplates, ARowThatStatesItsUnitsTakesOnlyThose) {
    int stating = 0;
    for (const FormulaTemplate& t : FormulaTemplates()) {
        const std::size_t open = t.name.find('(');
        if (open == Text::npos) {
            continue;
        }
        ++stating;
        const std::string stated = t.name.substr(open + 1, t.name.find(')') - open - 1);
        const auto isStated = [&](std::string_view key) {
            return (", " + stated + ",").find(", " + std::string(key) + ",") != std::string::npos;
        };
        for (const FormulaQuantity& q : t.quantities) {
            ASSERT_EQ(q.units.size(), 1u) << toUtf8(t.name) << " " << toUtf8(q.name);
            EXPECT_TRUE(isStated(q.units.front().key)) << toUtf8(q.name) << " " << stated;
        }
        EXPECT_TRUE(isStated(t.resultUnits.front().key)) << toUtf8(t.name);
    }
    EXPECT_GT(stating, 0);
}

} // namespace
} // namespace engcalc
