#include <gtest/gtest.h>

#include "codec.h"
#include "history.h"

namespace engcalc {
namespace {

std::vector<HistoryEntry> entriesOf(const std::vector<Text>& lines) {
    std::vector<HistoryEntry> entries;
    for (const Text& line : lines) {
        entries.push_back({line, {}});
    }
    return entries;
}

std::vector<Text> linesOf(const std::vector<HistoryEntry>& entries) {
    std::vector<Text> lines;
    for (const HistoryEntry& entry : entries) {
        lines.push_back(entry.line);
    }
    return lines;
}

TEST(EqualIgnoringCase, FoldsAsciiLettersOnly) {
    struct Case {
        Text a, b;
        bool equal;
    };
    const Case cases[] = {
        {"sin(30)=0.5", "SIN(30)=0.5", true},
        {"X+1=3", "x+1=3", true},
        {"x+1=3", "x+1=4", false},
        {"x+1=3", "x+1=33", false},
        {"[", "{", false}, // 0x5B and 0x7B differ by the case bit too
        // 丄 (81 41) and 乤 (81 61): second bytes "A" and "a" belong to different characters.
        {cp936("丄=1"), cp936("乤=1"), false},
        {cp936("丄a=1"), cp936("丄A=1"), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equalIgnoringCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        // The list finds equal lines by their keys: the two rules must agree.
        EXPECT_EQ(caseFoldedKey(c.a) == caseFoldedKey(c.b), c.equal) << c.a << " / " << c.b;
    }
}

TEST(HistoryList, AppendsOnlyLinesNotYetPresent) {
    HistoryList list;
    EXPECT_TRUE(list.offer("x+1=3"));
    EXPECT_FALSE(list.offer("X+1=3"));
    EXPECT_TRUE(list.offer("x+1=4"));
    EXPECT_FALSE(list.offer("x+1=3"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.at(1).line, "x+1=4");

    list.removeAt(0);
    EXPECT_EQ(list.at(0).line, "x+1=4");
    EXPECT_TRUE(list.offer("x+1=3")); // gone, so welcome again
    EXPECT_THROW(list.removeAt(5), std::out_of_range);
    list.clear();
    EXPECT_EQ(list.size(), 0u);
}

TEST(HistoryList, PutsClearedLinesBackInFrontByTheListsRules) {
    HistoryList list;
    list.offer("2*3=6");
    list.offer("y=5");
    const auto back = linesOf(list.putBack(entriesOf({"X+1=3", "2*3=6", "x+1=3", "z=1"}), 100));
    EXPECT_EQ(back, (std::vector<Text>{"X+1=3", "z=1"}));
    EXPECT_EQ(list.lines(), (std::vector<Text>{"X+1=3", "z=1", "2*3=6", "y=5"}));
    EXPECT_FALSE(list.offer("x+1=3")); // the put-back line counts as present

    // At the cap only the newest of the cleared lines fit, and the oldest left out are not
    // counted as present.
    const auto back2 = linesOf(list.putBack(entriesOf({"a=1", "b=2", "c=3"}), 6));
    EXPECT_EQ(back2, (std::vector<Text>{"b=2", "c=3"}));
    EXPECT_EQ(list.size(), 6u);
    EXPECT_EQ(list.at(0).line, "b=2");
    EXPECT_TRUE(list.offer("a=1"));
    // Already over the cap: nothing comes back.
    EXPECT_TRUE(list.putBack(entriesOf({"d=4"}), 3).empty());
    EXPECT_EQ(list.size(), 7u);
}

// What each line was computed with stays with it: the first of equal lines keeps its own, and a
// line put back brings its own.
TEST(HistoryList, KeepsEachLinesContext) {
    HistoryContext first;
    first.x = "3";
    first.y = "4";
    HistoryContext later;
    later.x = "2";
    later.y = "6";
    HistoryList list;
    EXPECT_TRUE(list.offer("x*y=12", first));
    EXPECT_FALSE(list.offer("X*Y=12", later));
    HistoryContext radians;
    radians.angle = AngleUnit::Radians;
    list.putBack({{"sin(30)=-0.988031624092862", radians}, {"x*y=12", later}}, 100);
    EXPECT_EQ(list.entries(), (std::vector<HistoryEntry>{{"sin(30)=-0.988031624092862", radians},
                                                         {"x*y=12", first}}));
    EXPECT_EQ(list.lines(), (std::vector<Text>{"sin(30)=-0.988031624092862", "x*y=12"}));
}

TEST(HistoryContext, HoldsWhatTheExpressionReads) {
    struct Case {
        const char* expression;
        bool angle, x, y;
    };
    const Case cases[] = {
        {"1+2", false, false, false},
        {"sin(30)", true, false, false},
        {"SIN(30)", true, false, false},
        {"asin(1)+acos(0)", true, false, false},
        {"atan(1)*cos(0)*tan(1)", true, false, false},
        // DEG and RAD convert between the units whichever is chosen.
        {"rad(180)+deg(pi)", false, false, false},
        {"x*y", false, true, true},
        {"2x", false, true, false},
        {"xy", false, true, true},
        {"3(y+1)", false, false, true},
        {"x sin(x)", true, true, false},
        {"ＳＩＮ（３０）", true, false, false},
        {"ＸＹ", false, true, true},
        {"2e3+pi", false, false, false},
        {"sqrt(2)*lg(10)*ln(3)", false, false, false},
    };
    for (const Case& c : cases) {
        const HistoryContext context =
            historyContext(cp936(c.expression), AngleUnit::Radians, "1.5", "-2");
        EXPECT_EQ(context.angle, c.angle ? std::optional(AngleUnit::Radians) : std::nullopt)
            << c.expression;
        EXPECT_EQ(context.x, c.x ? std::optional<Text>("1.5") : std::nullopt) << c.expression;
        EXPECT_EQ(context.y, c.y ? std::optional<Text>("-2") : std::nullopt) << c.expression;
    }
    EXPECT_EQ(historyContext("sin(30)", AngleUnit::Degrees, {}, {}).angle, AngleUnit::Degrees);
}

TEST(HistoryContextTip, OneItemALine) {
    HistoryContext all;
    all.angle = AngleUnit::Degrees;
    all.x = "3";
    all.y = cp936("-2E3");
    EXPECT_EQ(historyContextTip(all), cp936("角度单位：Deg\nx：3\ny：-2E3"));
    HistoryContext y;
    y.y = "7";
    EXPECT_EQ(historyContextTip(y), cp936("y：7"));
    EXPECT_EQ(historyContextTip({}), "");
}

TEST(SplitHistoryLine, DividesAtTheFirstEqualsSign) {
    const auto parts = splitHistoryLine(cp936("(sqrt(5)-1)/2=0.618033988749895"));
    EXPECT_EQ(parts.expression, "(sqrt(5)-1)/2");
    EXPECT_EQ(parts.result, "0.618033988749895");
    EXPECT_EQ(splitHistoryLine("a=b=c").result, "b=c");
    EXPECT_EQ(splitHistoryLine("=5").expression, "");
    EXPECT_EQ(splitHistoryLine("abc").result, "");
}

TEST(HistoryMenuFlags, OpeningEnablesAndNeverDisables) {
    const HistoryMenuFlags none;
    const HistoryMenuFlags onlyClearAll{false, true, false, false};
    const HistoryMenuFlags all{true, true, true, true};
    EXPECT_EQ(flagsOnPopup(none, false, 0), none);
    EXPECT_EQ(flagsOnPopup(none, false, 3), onlyClearAll);
    EXPECT_EQ(flagsOnPopup(none, true, 3), all);
    EXPECT_EQ(flagsOnPopup(all, false, 0), all);
    EXPECT_EQ(flagsAfterClearing(), none);
}

} // namespace
} // namespace engcalc
