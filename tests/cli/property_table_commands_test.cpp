#include "property_table_commands.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogs.h"
#include "codec.h"
#include "command_run.h"

namespace engcalc::cli {
namespace {

CommandRun runTable(const std::vector<std::string>& args) {
    return runCommand(runTableCommand, args);
}

CommandRun runSelect(const std::vector<std::string>& args) {
    return runCommand(runSelectCommand, args);
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) {
        parts.push_back(part);
    }
    return parts;
}

std::vector<std::vector<std::string>> cellsOf(const std::string& out) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : split(out, '\n')) {
        rows.push_back(split(line, '\t'));
    }
    return rows;
}

std::size_t columnOf(const std::vector<std::string>& header, const std::string& name) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

TEST(TableCommand, ListsEverySizeWithAHeaderLineInCatalogOrder) {
    const CommandRun byName = runTable({"热轧等边角钢"});
    EXPECT_EQ(byName.status, 0);
    EXPECT_EQ(byName.err, "");
    EXPECT_EQ(runTable({"2"}).out, byName.out);
    const auto rows = cellsOf(byName.out);
    ASSERT_EQ(rows.size(), 1u + 114u);
    EXPECT_EQ(rows[0].front(), "型号");
    EXPECT_EQ(rows[0][1], "b_(mm)");
    EXPECT_EQ(rows[0].back(), "主轴转角_(deg)");
    // L2_20×3 as the dialog lists it: dimensions b, d, r, then the 18 properties
    EXPECT_EQ(rows[1], (std::vector<std::string>{"L2_20×3",
                                                 "20",
                                                 "3",
                                                 "3.5",
                                                 "1.1319967E+02",
                                                 "7.7639380E-02",
                                                 "8.8861740E-01",
                                                 "6.0212355E+00",
                                                 "6.0212355E+00",
                                                 "4.0009240E+03",
                                                 "4.0009240E+03",
                                                 "1.6906180E+03",
                                                 "6.3112301E+03",
                                                 "2.8621442E+02",
                                                 "2.8621442E+02",
                                                 "1.9853856E+02",
                                                 "4.4627136E+02",
                                                 "5.9450782E+00",
                                                 "5.9450782E+00",
                                                 "3.8645609E+00",
                                                 "7.4667984E+00",
                                                 "4.5000000E+01"}));
    EXPECT_EQ(rows.back().front(), "L25_250×35");
    for (const auto& row : rows) {
        EXPECT_EQ(row.size(), rows[0].size()) << row.front();
    }
}

TEST(TableCommand, CentimetresAndRadiansChangeHeadersAndValues) {
    const auto mm = cellsOf(runTable({"1"}).out);
    const auto cm = cellsOf(runTable({"1", "--cm", "--rad"}).out);
    ASSERT_EQ(cm.size(), mm.size());
    EXPECT_EQ(cm[0][columnOf(cm[0], "截面积_(cm^2)")], "截面积_(cm^2)");
    struct Case {
        const char* mmHeader;
        const char* cmHeader;
        const char* mmValue;
        const char* cmValue;
    };
    for (const Case c : {
             Case{"截面积_(mm^2)", "截面积_(cm^2)", "1.1619967E+02", "1.1619967E+00"},
             Case{"Ix_(mm^4)", "Ix_(cm^4)", "7.0398301E+03", "7.0398301E-01"},
             Case{"Wx_(mm^3)", "Wx_(cm^3)", "4.2941831E+02", "4.2941831E-01"},
             Case{"ix_(mm)", "ix_(cm)", "7.7835666E+00", "7.7835666E-01"},
             Case{"X0_(mm)", "X0_(cm)", "4.2079317E+00", "4.2079317E-01"},
             Case{"表面积_(m^2/m)", "表面积_(m^2/m)", "7.9639380E-02", "7.9639380E-02"},
             Case{"理论重量_(kg/m)", "理论重量_(kg/m)", "9.1216740E-01", "9.1216740E-01"},
             Case{"主轴转角_(deg)", "主轴转角_(rad)", "2.1403575E+01", "3.7356286E-01"},
             Case{"B_(mm)", "B_(mm)", "25", "25"},
         }) {
        const std::size_t m = columnOf(mm[0], c.mmHeader);
        const std::size_t k = columnOf(cm[0], c.cmHeader);
        ASSERT_LT(m, mm[0].size()) << c.mmHeader;
        ASSERT_LT(k, cm[0].size()) << c.cmHeader;
        EXPECT_EQ(m, k);
        EXPECT_EQ(mm[1][m], c.mmValue);
        EXPECT_EQ(cm[1][k], c.cmValue);
    }
}

TEST(SelectCommand, PrintsTheLightestSizeOrAllLightestFirst) {
    const CommandRun cm = runSelect({"工字钢", "Wx>=500", "--cm"});
    EXPECT_EQ(cm.status, 0);
    EXPECT_EQ(cm.err, "");
    const auto rows = cellsOf(cm.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], cellsOf(runTable({"4", "--cm"}).out)[0]);
    EXPECT_EQ(rows[1].front(), "I280a_280×122×8.5");
    EXPECT_EQ(rows[1][columnOf(rows[0], "Wx_(cm^3)")], "5.0823786E+02");
    // the same requirement in millimetres
    EXPECT_EQ(cellsOf(runSelect({"4", "Wx>=5e5"}).out).at(1).front(), "I280a_280×122×8.5");

    const CommandRun all = runSelect({"4", "Wx>=500", "iy>=26", "--all"});
    EXPECT_EQ(all.status, 0);
    const auto listed = cellsOf(all.out);
    ASSERT_GT(listed.size(), 2u);
    EXPECT_EQ(listed[1].front(), "I320a_320×130×9.5");
    const std::size_t weight = columnOf(listed[0], "理论重量_(kg/m)");
    const std::size_t wx = columnOf(listed[0], "Wx_(mm^3)");
    for (std::size_t r = 1; r < listed.size(); ++r) {
        EXPECT_GE(std::stod(listed[r][wx]), 5e5) << listed[r].front();
        if (r > 1) {
            EXPECT_LE(std::stod(listed[r - 1][weight]), std::stod(listed[r][weight]));
        }
    }
    EXPECT_EQ(listed.back().front(), "I630c_630×180×17");
}

TEST(SelectCommand, NamesTheDimensionsAndTakesBlanksAroundTheComparison) {
    const CommandRun r = runSelect({"4", "Wx >= 5e5", "h<=300", "--all"});
    EXPECT_EQ(r.status, 0) << r.err;
    const auto listed = cellsOf(r.out);
    const auto table = cellsOf(runTable({"4"}).out);
    ASSERT_FALSE(listed.empty());
    const std::size_t h = columnOf(listed[0], "h_(mm)");
    const std::size_t wx = columnOf(listed[0], "Wx_(mm^3)");
    ASSERT_LT(h, listed[0].size());
    std::size_t meeting = 0;
    for (std::size_t row = 1; row < table.size(); ++row) {
        meeting += std::stod(table[row][h]) <= 300 && std::stod(table[row][wx]) >= 5e5;
    }
    ASSERT_GT(meeting, 0u);
    EXPECT_EQ(listed.size(), meeting + 1);
    for (std::size_t row = 1; row < listed.size(); ++row) {
        EXPECT_LE(std::stod(listed[row][h]), 300) << listed[row].front();
        EXPECT_GE(std::stod(listed[row][wx]), 5e5) << listed[row].front();
    }
}

TEST(SelectCommand, NoSizeIsStatusOneAndABadConditionIsStatusTwo) {
    const CommandRun none = runSelect({"槽钢", "Wx>=500", "Wx<400"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "!没有满足全部条件的型号\n");
    EXPECT_EQ(none.err, "");

    const std::string families =
        "可用：1 热轧不等边角钢、2 热轧等边角钢、3 槽钢、4 工字钢、5 H型钢";
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    for (const Case& c : {
             Case{{"槽钢", "Wx>=abc"}, "条件「Wx>=abc」中的「abc」不是数值"},
             Case{{"槽钢", "Iu>=1"},
                  "条件「Iu>=1」中的「Iu」不是本表的列名；可用：A S G h b d t 截面积 表面积 "
                  "理论重量 X0 Ix Iy Wx Wy ix iy Sx Ix/Sx"},
             Case{{"槽钢", "iy>=1", "Wx500"}, "条件「Wx500」缺少比较符：应为 >=、<=、> 或 <"},
             Case{{"槽钢"}, "缺少条件，如 Wx>=500"},
             Case{{"槽钢", ""}, "第 1 个条件为空"},
             Case{{"槽钢", "A>1", " "}, "第 2 个条件为空"},
             Case{{"槽钢", "A>1", "\xff"},
                  "第 2 个条件含有无效的 UTF-8 或代码页 936 无法表示的字符"},
             Case{{"槽钢", std::string(32768, 'A')}, "第 1 个条件超过 32767 个字符"},
             Case{{"自定义截面", "A>1"}, "自定义截面没有性质表，请用 engcalc-cli custom"},
             Case{{}, "缺少型钢类型；" + families},
             Case{{"6", "A>1"}, "「6」不是型钢类型；" + families},
             Case{{"3", "A>1", "--mm"}, "未知的选项「--mm」；可用：--cm --rad --all"},
         }) {
        const CommandRun r = runSelect(c.args);
        EXPECT_EQ(r.status, 2) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, wrongUsage("select", c.message));
    }
    // The condition's own message comes from the table's rules; the command shows it safely.
    const CommandRun control = runSelect({"槽钢", "W\x01x>=1"});
    EXPECT_EQ(control.status, 2);
    EXPECT_NE(usageMessage(control).find("「W\\x01x"), std::string::npos) << control.err;
    EXPECT_EQ(control.err.find('\x01'), std::string::npos);

    for (const Case& c : {
             Case{{}, "缺少型钢类型；" + families},
             Case{{"0"}, "「0」不是型钢类型；" + families},
             Case{{"3", "extra"}, "多余的参数「extra」"},
             Case{{"3", "--all"}, "未知的选项「--all」；可用：--cm --rad"},
             Case{{"自定义截面"}, "自定义截面没有性质表，请用 engcalc-cli custom"},
         }) {
        const CommandRun r = runTable(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, wrongUsage("table", c.message));
    }
}

// The usage names the standard whose figures each catalog holds, on a line of its own.
TEST(TableCommand, UsageNamesTheStandardOfEveryCatalog) {
    const std::vector<std::string> lines = split(K_table_usage, '\n');
    const auto found = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.starts_with("    型钢数据依据：");
    });
    ASSERT_NE(found, lines.end()) << K_table_usage;
    for (const SectionFamily family : K_rolled_families) {
        const std::string standard = toUtf8(catalogStandard(family));
        EXPECT_FALSE(standard.empty());
        EXPECT_NE(found->find(standard), std::string::npos) << standard;
    }
    // only the H-beams follow GB/T 11263, after the families of GB/T 706
    EXPECT_LT(found->find("GB/T 706-2016"), found->find("H型钢"));
    EXPECT_LT(found->find("H型钢"), found->find("GB/T 11263-1998"));
}

} // namespace
} // namespace engcalc::cli
