#include "size_condition.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogs.h"
#include "codec.h"
#include "size_names.h"

namespace engcalc {
namespace {

const PropertyTable& channels() {
    static const PropertyTable t =
        buildPropertyTable(SectionFamily::Channel, TableUnits::Centimetres, 0);
    return t;
}

const PropertyTable& ibeams(TableUnits units) {
    static const PropertyTable mm =
        buildPropertyTable(SectionFamily::IBeam, TableUnits::Millimetres, 0);
    static const PropertyTable cm =
        buildPropertyTable(SectionFamily::IBeam, TableUnits::Centimetres, 0);
    return units == TableUnits::Millimetres ? mm : cm;
}

struct GoodCase {
    const char* text;
    std::vector<std::string> headers; // of the named columns, in order
    std::vector<CompareOp> ops;
    std::vector<double> numbers;
};

void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.text;
}

class GoodConditions : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodConditions, NameTheColumnTheComparisonAndTheNumber) {
    const GoodCase& c = GetParam();
    const ParsedConditions parsed = parseConditions(channels(), cp936(c.text));
    ASSERT_TRUE(parsed) << toUtf8(conditionErrorMessage(channels(), parsed.fault()));
    ASSERT_EQ(parsed->size(), c.headers.size());
    for (std::size_t k = 0; k < c.headers.size(); ++k) {
        const SizeCondition& got = (*parsed)[k];
        EXPECT_EQ(toUtf8(channels().columns.at(got.column).header), c.headers[k]);
        EXPECT_EQ(got.op, c.ops[k]);
        EXPECT_EQ(got.number, c.numbers[k]);
    }
}

using enum CompareOp;
INSTANTIATE_TEST_SUITE_P(
    Grammar, GoodConditions,
    ::testing::Values(
        GoodCase{"", {}, {}, {}}, GoodCase{"  \t", {}, {}, {}},
        GoodCase{"Wx>=500", {"Wx_(cm^3)"}, {GreaterEqual}, {500}},
        GoodCase{"Wx>=500 iy>=3", {"Wx_(cm^3)", "iy_(cm)"}, {GreaterEqual, GreaterEqual}, {500, 3}},
        GoodCase{"Ix<=1e4\tix<2.5", {"Ix_(cm^4)", "ix_(cm)"}, {LessEqual, Less}, {1e4, 2.5}},
        GoodCase{"X0>-1.5", {"X0_(cm)"}, {Greater}, {-1.5}},
        GoodCase{"A>=10　S<1 G<20",
                 {"截面积_(cm^2)", "表面积_(m^2/m)", "理论重量_(kg/m)"},
                 {GreaterEqual, Less, Less},
                 {10, 1, 20}},
        GoodCase{"截面积>=.5 理论重量<=+3E1",
                 {"截面积_(cm^2)", "理论重量_(kg/m)"},
                 {GreaterEqual, LessEqual},
                 {0.5, 30}},
        GoodCase{"Ｗｘ＞＝５００ iy≥2.5 ix≤1E1",
                 {"Wx_(cm^3)", "iy_(cm)", "ix_(cm)"},
                 {GreaterEqual, GreaterEqual, LessEqual},
                 {500, 2.5, 10}},
        // the dimensions are columns too
        GoodCase{"Wx>=500 h<=300", {"Wx_(cm^3)", "h_(mm)"}, {GreaterEqual, LessEqual}, {500, 300}},
        GoodCase{"b>60 d<9 t>=10",
                 {"b_(mm)", "d_(mm)", "t_(mm)"},
                 {Greater, Less, GreaterEqual},
                 {60, 9, 10}},
        // blanks around the comparison, also full-width ones and tabs
        GoodCase{"Wx >= 500", {"Wx_(cm^3)"}, {GreaterEqual}, {500}},
        GoodCase{" Wx>= 500  iy <3 ", {"Wx_(cm^3)", "iy_(cm)"}, {GreaterEqual, Less}, {500, 3}},
        GoodCase{
            "h\t<=\t300　A　>　10", {"h_(mm)", "截面积_(cm^2)"}, {LessEqual, Greater}, {300, 10}},
        GoodCase{"X0 > -1.5 ix ≤ 1E1", {"X0_(cm)", "ix_(cm)"}, {Greater, LessEqual}, {-1.5, 10}},
        // a number too small for 64 bits is zero, as the calculator reads it
        GoodCase{"Wx>1e-400", {"Wx_(cm^3)"}, {Greater}, {0}}));

struct BadCase {
    const char* text;
    ConditionFault fault;
    std::string message;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.text;
}

class BadConditions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadConditions, NameTheConditionAndTheFaultAndHoldNothing) {
    const BadCase& c = GetParam();
    const ParsedConditions parsed = parseConditions(channels(), cp936(c.text));
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.fault().fault, c.fault);
    EXPECT_EQ(toUtf8(conditionErrorMessage(channels(), parsed.fault())), c.message);
}

const char* const K_channel_names =
    "可用：A S G h b d t 截面积 表面积 理论重量 X0 Ix Iy Wx Wy ix iy Sx Ix/Sx";

INSTANTIATE_TEST_SUITE_P(
    Faults, BadConditions,
    ::testing::Values(
        BadCase{"Wx500", ConditionFault::MissingOperator,
                "条件「Wx500」缺少比较符：应为 >=、<=、> 或 <"},
        BadCase{"iy>=3 Wx=500", ConditionFault::BadOperator,
                "条件「Wx=500」的比较符「=」不可用：应为 >=、<=、> 或 <"},
        BadCase{"Wx=>500", ConditionFault::BadOperator,
                "条件「Wx=>500」的比较符「=>」不可用：应为 >=、<=、> 或 <"},
        BadCase{"Wx>>1", ConditionFault::BadOperator,
                "条件「Wx>>1」的比较符「>>」不可用：应为 >=、<=、> 或 <"},
        BadCase{">=500", ConditionFault::MissingName, "条件「>=500」缺少列名"},
        BadCase{"Wz>=1", ConditionFault::UnknownName,
                (std::string("条件「Wz>=1」中的「Wz」不是本表的列名；") + K_channel_names)},
        BadCase{"Iu>=1", ConditionFault::UnknownName,
                (std::string("条件「Iu>=1」中的「Iu」不是本表的列名；") + K_channel_names)},
        BadCase{"wx>=1", ConditionFault::UnknownName,
                (std::string("条件「wx>=1」中的「wx」不是本表的列名；") + K_channel_names)},
        BadCase{"H>=100", ConditionFault::UnknownName,
                (std::string("条件「H>=100」中的「H」不是本表的列名；") + K_channel_names)},
        BadCase{"Wx 500", ConditionFault::MissingOperator,
                "条件「Wx」缺少比较符：应为 >=、<=、> 或 <"},
        BadCase{"Wx >=", ConditionFault::MissingNumber, "条件「Wx >=」缺少数值"},
        BadCase{"iy>=1 >= 500", ConditionFault::MissingName, "条件「>= 500」缺少列名"},
        BadCase{"Wx > = 500", ConditionFault::BadOperator,
                "条件「Wx > = 500」的比较符「> =」不可用：应为 >=、<=、> 或 <"},
        BadCase{"Wx>=", ConditionFault::MissingNumber, "条件「Wx>=」缺少数值"},
        BadCase{"Wx>=5a", ConditionFault::BadNumber, "条件「Wx>=5a」中的「5a」不是数值"},
        BadCase{"Wx>=.", ConditionFault::BadNumber, "条件「Wx>=.」中的「.」不是数值"},
        BadCase{"Wx>=1e400", ConditionFault::NumberOutOfRange,
                "条件「Wx>=1e400」中的「1e400」超出了实数的范围"},
        BadCase{"h <= -2e308", ConditionFault::NumberOutOfRange,
                "条件「h <= -2e308」中的「-2e308」超出了实数的范围"},
        BadCase{"Wx>=1e", ConditionFault::BadNumber, "条件「Wx>=1e」中的「1e」不是数值"},
        BadCase{"Wx>=1,5", ConditionFault::BadNumber, "条件「Wx>=1,5」中的「1,5」不是数值"},
        BadCase{"Ｗｘ＝５", ConditionFault::BadOperator,
                "条件「Wx=5」的比较符「=」不可用：应为 >=、<=、> 或 <"}));

TEST(SizeSelection, LightestSizeMeetingEveryConditionInTheShownUnits) {
    struct Case {
        TableUnits units;
        const char* conditions;
        const char* lightest;
    };
    for (const Case c : {
             Case{TableUnits::Centimetres, "Wx>=500", "I280a_280×122×8.5"},
             Case{TableUnits::Millimetres, "Wx>=500e3", "I280a_280×122×8.5"},
             Case{TableUnits::Centimetres, "Wx>=500 iy>=2.6", "I320a_320×130×9.5"},
             Case{TableUnits::Centimetres, "Wx>=500 Wx<=400", nullptr},
             Case{TableUnits::Centimetres, "Ix>1e9", nullptr},
             Case{TableUnits::Centimetres, "", "I100_100×68×4.5"},
             // the value at full precision, not its eight digits: I100's Wx is 49.0167606997…,
             // shown as 4.9016761E+01
             Case{TableUnits::Centimetres, "Wx>=49.0167606", "I100_100×68×4.5"},
             Case{TableUnits::Centimetres, "Wx>=49.016761", "I120_120×74×5"},
         }) {
        const PropertyTable& table = ibeams(c.units);
        const ParsedConditions parsed = parseConditions(table, cp936(c.conditions));
        ASSERT_TRUE(parsed) << c.conditions;
        const auto found = lightestRowMeeting(table, allRows(table), *parsed);
        if (c.lightest == nullptr) {
            EXPECT_FALSE(found) << c.conditions;
            EXPECT_TRUE(rowsMeetingLightestFirst(table, allRows(table), *parsed).empty());
            continue;
        }
        ASSERT_TRUE(found) << c.conditions;
        EXPECT_EQ(toUtf8(table.rows[*found].cells[0].text), c.lightest) << c.conditions;
        const auto all = rowsMeetingLightestFirst(table, allRows(table), *parsed);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.front(), *found);
    }
}

// Three sizes with weights 2, 1, 1 and areas 5, 4, 6: ties go to the earlier row, every
// condition must hold, and only the listed rows are looked at.
PropertyTable weightFixture() {
    PropertyTable table;
    table.columns = {{ColumnKind::SizeName, "name", "name"},
                     {ColumnKind::Property, "A_(mm^2)", cp936("截面积")},
                     {ColumnKind::Property, "G_(kg/m)", cp936("理论重量")}};
    table.weightColumn = 2;
    const double areas[] = {5, 4, 6};
    const double weights[] = {2, 1, 1};
    for (std::size_t r = 0; r < 3; ++r) {
        table.rows.push_back(
            {r, {{std::to_string(r), double(r)}, {"", areas[r]}, {"", weights[r]}}});
    }
    return table;
}

TEST(SizeSelection, TiesGoToTheEarlierRowAndAllAreListedLightestFirst) {
    const PropertyTable table = weightFixture();
    const auto conditions = [&](const char* text) {
        return parseConditions(table, cp936(text)).value();
    };
    EXPECT_EQ(lightestRowMeeting(table, {0, 1, 2}, {}), 1u);
    EXPECT_EQ(lightestRowMeeting(table, {2, 1, 0}, {}), 2u);
    EXPECT_EQ(rowsMeetingLightestFirst(table, {0, 1, 2}, {}), (std::vector<std::size_t>{1, 2, 0}));
    EXPECT_EQ(lightestRowMeeting(table, {0, 1, 2}, conditions("A>4.5")), 2u);
    EXPECT_EQ(rowsMeetingLightestFirst(table, {0, 1, 2}, conditions("A>4.5")),
              (std::vector<std::size_t>{2, 0}));
    EXPECT_EQ(lightestRowMeeting(table, {0, 1, 2}, conditions("A>4.5 G>1")), 0u);
    EXPECT_EQ(lightestRowMeeting(table, {0}, conditions("A<5")), std::nullopt);
    EXPECT_EQ(lightestRowMeeting(table, {}, {}), std::nullopt);
}

TEST(SizeSearch, ANoteSaysWhatLeftNoSize) {
    struct Case {
        const char* search;
        bool searchFindsSizes;
        bool withConditions;
        const char* note;
    };
    for (const Case c : {
             Case{"H_", false, false, "没有符合「H_」的型号"},
             Case{"  200 × 125　", false, false, "没有符合「200 × 125」的型号"},
             // a search that holds no size is what left none, whatever the requirement
             Case{"H_", false, true, "没有符合「H_」的型号"},
             Case{"[4", true, true, "没有符合「[4」且满足全部条件的型号"},
             Case{" ", true, true, "没有满足全部条件的型号"},
             Case{"", true, true, "没有满足全部条件的型号"},
             Case{"", true, false, ""},
             Case{"[4", true, false, ""},
         }) {
        EXPECT_EQ(toUtf8(noSizeNote(cp936(c.search), c.searchFindsSizes, c.withConditions)), c.note)
            << c.search << " " << c.searchFindsSizes << " " << c.withConditions;
    }
}

// A requirement follows the table from one unit set to the other and keeps asking for the
// same sizes.
TEST(SizeSelection, ARequirementWrittenForOtherUnitsAsksForTheSameSizes) {
    struct Case {
        TableUnits from;
        const char* text;
        const char* converted;
    };
    constexpr TableUnits cm = TableUnits::Centimetres;
    constexpr TableUnits mm = TableUnits::Millimetres;
    for (const Case c : {
             Case{cm, "Wx>=500", "Wx>=500000"},
             Case{mm, "Wx>=500000", "Wx>=500"},
             Case{mm, "Wx>=500", "Wx>=0.5"},
             Case{cm, "Wx >= 500  iy>=2.65", "Wx >= 500000  iy>=26.5"},
             Case{cm, "Ix>=1.5e3 A<=+80.5", "Ix>=1.5e7 A<=+8050"},
             Case{mm, "Ix>=1.5E7 ix>.05", "Ix>=1.5E3 ix>0.005"},
             Case{cm, "Ｗｘ≥５００", "Ｗｘ≥500000"},
             Case{cm, "Wx>=0.0015", "Wx>=1.5"},
             Case{cm, "Wx>=-2.5", "Wx>=-2500"},
             // the dimensions are in mm in both; weight and surface have no other unit
             Case{cm, "h<=300 G<50 S>1", "h<=300 G<50 S>1"},
             // a condition with a fault is the user's to mend, as typed
             Case{cm, "Wz>=1 Wx>=5 Wx=>4 Wx>=5a", "Wz>=1 Wx>=5000 Wx=>4 Wx>=5a"},
             Case{cm, "", ""},
         }) {
        const TableUnits to = c.from == cm ? mm : cm;
        const Text converted = requirementInUnits(ibeams(c.from), cp936(c.text), to);
        EXPECT_EQ(toUtf8(converted), c.converted) << c.text;
        EXPECT_EQ(toUtf8(requirementInUnits(ibeams(c.from), cp936(c.text), c.from)), c.text);
        const ParsedConditions before = parseConditions(ibeams(c.from), cp936(c.text));
        if (!before) {
            continue;
        }
        const ParsedConditions after = parseConditions(ibeams(to), converted);
        ASSERT_TRUE(after) << c.converted;
        const PropertyTable& table = ibeams(c.from);
        for (std::size_t r = 0; r < table.rows.size(); ++r) {
            EXPECT_EQ(meetsConditions(table.rows[r], *before),
                      meetsConditions(ibeams(to).rows[r], *after))
                << c.text << " / " << toUtf8(table.rows[r].cells[0].text);
        }
    }
}

TEST(SizeSearch, IgnoresCaseAndBlanksAndTakesXOrStarForTheTimesSign) {
    struct Case {
        const char* name;
        const char* search;
        bool matches;
    };
    for (const Case c : {
             Case{"I250a_250×116×8", "25a", true},
             Case{"[250a_250×78×7", "25A", true},
             Case{"I126_126×74×5", "i12.6", true},
             Case{"[63_63×40×4.8", "[6.3", true},
             Case{"[250a_250×78×7", "25", true},
             Case{"L20_200×14", "200X14", true},
             Case{"L20_200×14", "200*14", true},
             Case{"L20_200×14", "20x14", false},
             Case{"L2.5/1.6_25×16×3", "l2.5/1.6", true},
             Case{"L2.5/1.6_25×16×3", "1.6_25", true},
             Case{"L2_20×3", "20x3", true},
             Case{"L2_20×3", "20 × 3", true},
             Case{"H_400×400×13×21", "h_400", true},
             Case{"H_400×400×13×21", "H_ 400", true},
             Case{"H_400×400×13×21", "", true},
             Case{"H_400×400×13×21", "400x13x21", true},
             Case{"H_400×400×13×21", "H_401", false},
             Case{"I250a_250×116×8", "250b", false},
             Case{"I250a_250×116×8", "25b", false},
             Case{"I250a_250×116×8", "I25a_", false},
             Case{"L2_20×3", "x4", false},
         }) {
        EXPECT_EQ(sizeNameMatches(cp936(c.name), cp936(c.search)), c.matches)
            << c.name << " / " << c.search;
    }
}

// An H-beam is also found under its run: HW rows 1–21, HM 22–33, HN 34–67 of the catalog.
TEST(SizeMatches, HBeamsUnderTheirRun) {
    const auto found = [](SectionFamily family, const char* search) {
        std::vector<std::string> names;
        const std::vector<Text> all = sizeNames(family);
        for (std::size_t r = 0; r < all.size(); ++r) {
            if (sizeMatches(family, r, all[r], cp936(search))) {
                names.push_back(toUtf8(all[r]));
            }
        }
        return names;
    };
    EXPECT_EQ(found(SectionFamily::HBeam, "HW400"),
              (std::vector<std::string>{"H_400×400×13×21", "H_400×408×21×21"}));
    EXPECT_EQ(found(SectionFamily::HBeam, "HN400"),
              (std::vector<std::string>{"H_400×150×8×13", "H_400×200×8×13"}));
    EXPECT_EQ(found(SectionFamily::HBeam, "hm 148 x 100"),
              (std::vector<std::string>{"H_148×100×6×9"}));
    EXPECT_EQ(found(SectionFamily::HBeam, "HM").size(), 12u);
    EXPECT_EQ(found(SectionFamily::HBeam, "HW").size(), 21u);
    EXPECT_EQ(found(SectionFamily::HBeam, "HN").size(), 34u);
    EXPECT_TRUE(found(SectionFamily::HBeam, "HW148").empty());
    EXPECT_TRUE(found(SectionFamily::IBeam, "HW").empty());
    EXPECT_EQ(found(SectionFamily::HBeam, "").size(), 67u);
}

} // namespace
} // namespace engcalc
