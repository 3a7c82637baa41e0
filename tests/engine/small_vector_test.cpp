/*
 * Checks that SmallVector keeps its contents and order past its inline capacity, and that
 * out-of-range use throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "small_vector.h"

namespace engcalc {
namespace {

TEST(SmallVector, KeepsItsElementsWhenItMovesToTheHeap) {
    SmallVector<int, 4> v;
    for (int i = 0; i < 100; ++i) {
        v.push_back(i * i);
    }
    const int more[] = {-1, -2, -3};
    v.append(more, 3);
    ASSERT_EQ(v.size(), 103u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(v[static_cast<std::size_t>(i)], i * i);
    }
    EXPECT_EQ(v.back(), -3);
    // Shrinking leaves the squares 0 and 1, so the pop removes the 1 and back() must be 0.
    v.resize(2);
    v.pop_back();
    EXPECT_EQ(v.size(), 1u);
    EXPECT_EQ(v.back(), 0);
}

TEST(SmallVector, EveryAccessIsBoundsChecked) {
    SmallVector<char, 8> v;
    EXPECT_THROW(v.back(), std::out_of_range);
    EXPECT_THROW(v.pop_back(), std::out_of_range);
    v.push_back('a');
    EXPECT_THROW(v[1], std::out_of_range);
    // Growing through resize is refused: the size is 1 here.
    EXPECT_THROW(v.resize(2), std::out_of_range);
    EXPECT_EQ(view(SmallText()), "");
}

} // namespace
} // namespace engcalc
