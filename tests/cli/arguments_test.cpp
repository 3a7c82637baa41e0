#include "arguments.h"

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
namespace engcalc::cli {
namespace {

const std::vector<OptionRule> K_rules = {{"v", true}, {"f", false}};

TEST(ParseArguments, SeparatesOptionsValuesAndPositionals) {
    const auto parsed =
        parseArguments({"a", "--v", "-1", "--f", "--", "--f", "--v=2", "-"}, K_rules);
    ASSERT_TRUE(parsed.ok()) << parsed.fault();
    EXPECT_EQ(parsed->value("v"), "-1");
    EXPECT_TRUE(parsed->has("f"));
    EXPECT_EQ(parsed->positional, (std::vector<std::string>{"a", "--f", "--v=2", "-"}));
    EXPECT_EQ(parseArguments({"--v=--2"}, K_rules)->value("v"), "--2");
}

TEST(ParseArguments, AnOptionGivenTwiceIsWrongUsage) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--v", "abc", "--v", "6"}, "选项 --v 给了两次"}, // an earlier bad value is not dropped
        {{"--v=1", "x", "--v", "1"}, "选项 --v 给了两次"}, // not even the same value
        {{"--f", "--f"}, "选项 --f 给了两次"},
        {{"--v", "--f", "--f", "--v", "1"}, "选项 --v 给了两次"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseArguments(c.args, K_rules);
        ASSERT_FALSE(parsed.ok()) << c.says;
        EXPECT_EQ(parsed.fault(), c.says);
    }
    // the first "--f" is the value of --v, the second the flag, given once
    EXPECT_TRUE(parseArguments({"--v", "--f", "--f"}, K_rules).ok());
    // after "--" an option's name is a text like any other
    const auto parsed = parseArguments({"--v", "1", "--", "--v", "2"}, K_rules);
    ASSERT_TRUE(parsed.ok()) << parsed.fault();
    EXPECT_EQ(parsed->positional, (std::vector<std::string>{"--v", "2"}));
}

TEST(ParseIndex, TakesDecimalDigitsOnly) {
    const struct {
        const char* text;
        std::optional<std::size_t> index;
    } cases[] = {
        {"0", 0},
        {"7", 7},
        {"012", 12},
        {"999999999", 999999999},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {"-1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1.0", std::nullopt},
        {"１", std::nullopt},
        {"1000000000", std::nullopt}, // beyond any list, and kept far from overflow
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseIndex(c.text), c.index) << "«" << c.text << "»";
    }
}

TEST(AsksForHelp, HelpIsAnyHelpOptionBeforeTheEndOfOptions) {
    const struct {
        std::vector<std::string> args;
        bool asks;
    } cases[] = {
        {{"--help"}, true},
        {{"-h"}, true},
        {{"3", "--rad", "--help"}, true},
        {{"--x", "--help"}, true}, // a value "--help" is written "--x=--help"
        {{"--", "--help"}, false},
        {{"--x=--help"}, false},
        {{"--help=1"}, false},
        {{"--HELP"}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(asksForHelp(c.args), c.asks) << (c.args.empty() ? "" : c.args.back());
    }
}

TEST(UsageError, SaysTheFaultOnOneLineAndWhereTheHelpIs) {
    std::ostringstream err;
    EXPECT_EQ(usageError(err, "section", "多余的参数「1」"), 2);
    EXPECT_EQ(err.str(), "engcalc-cli: 多余的参数「1」\n详见 engcalc-cli help section\n");
    std::ostringstream program;
    usageError(program, "", "缺少命令");
    EXPECT_EQ(program.str(), "engcalc-cli: 缺少命令\n详见 engcalc-cli help\n");
}

} // namespace
} // namespace engcalc::cli
