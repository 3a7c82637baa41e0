#include <gtest/gtest.h>

#include "codec.h"
#include "history.h"

namespace engcalc {
namespace {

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
    EXPECT_EQ(list.at(1), "x+1=4");

    list.removeAt(0);
    EXPECT_EQ(list.at(0), "x+1=4");
    EXPECT_TRUE(list.offer("x+1=3")); // gone, so welcome again
    EXPECT_THROW(list.removeAt(5), std::out_of_range);
    list.clear();
    EXPECT_EQ(list.size(), 0u);
}

TEST(HistoryList, PutsClearedLinesBackInFrontByTheListsRules) {
    HistoryList list;
    list.offer("2*3=6");
    list.offer("y=5");
    const std::vector<Text> back = list.putBack({"X+1=3", "2*3=6", "x+1=3", "z=1"}, 100);
    EXPECT_EQ(back, (std::vector<Text>{"X+1=3", "z=1"}));
    EXPECT_EQ(list.lines(), (std::vector<Text>{"X+1=3", "z=1", "2*3=6", "y=5"}));
    EXPECT_FALSE(list.offer("x+1=3")); // the put-back line counts as present

    // At the cap only the newest of the cleared lines fit, and the oldest left out are not
    // counted as present.
    const std::vector<Text> back2 = list.putBack({"a=1", "b=2", "c=3"}, 6);
    EXPECT_EQ(back2, (std::vector<Text>{"b=2", "c=3"}));
    EXPECT_EQ(list.size(), 6u);
    EXPECT_EQ(list.at(0), "b=2");
    EXPECT_TRUE(list.offer("a=1"));
    EXPECT_TRUE(list.putBack({"d=4"}, 3).empty()); // already over the cap: nothing comes back
    EXPECT_EQ(list.size(), 7u);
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
