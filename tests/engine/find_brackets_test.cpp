/*
 * A table of short texts fixes the order of the pairs and the zeros for missing partners; the
 * randomized comparison with front insertion relies on the same layout.
 */
#include <gtest/gtest.h>

#include "find_brackets.h"

namespace engcalc {
namespace {

TEST(FindBrackets, ListsOpenPairsFirstThenPairsByTheirClosingBracket) {
    const struct {
        const char* text;
        IntArray expected;
    } cases[] = {
        {"1+2", {}},
        {"(1+2)*(3)", {1, 7, 5, 9}},
        {"((1)(2))", {2, 5, 1, 4, 7, 8}},
        {"(()", {1, 2, 0, 3}},
        {")(", {2, 0, 0, 1}},
        {"())", {1, 0, 2, 3}},
        {"(1))(", {5, 1, 0, 0, 3, 4}},
        {"((", {2, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        // The text is streamed so that a failing row names itself.
        EXPECT_EQ(FindBrackets(c.text), c.expected) << c.text;
    }
}

} // namespace
} // namespace engcalc
