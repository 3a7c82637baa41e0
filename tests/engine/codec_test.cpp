#include <gtest/gtest.h>

#include "codec.h"

namespace engcalc {
namespace {

TEST(Codec, RoundTripsChineseAndFullWidthText) {
    const std::string utf8 = "E：除数不能为0（）×÷Π　";
    const auto text = toCp936(utf8);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->substr(0, 3), "E\xA3\xBA");
    EXPECT_EQ(toUtf8(*text), utf8);
}

TEST(Codec, RefusesWhatCodePage936CannotHold) {
    EXPECT_FALSE(toCp936("\xF0\x9F\x98\x80").has_value()); // an emoji
    EXPECT_FALSE(toCp936("\xC3\x28").has_value());         // invalid UTF-8
    EXPECT_FALSE(toCp936("\xE4\xB8").has_value());         // truncated sequence
    EXPECT_TRUE(toCp936("").has_value());
}

TEST(Codec, ShowsBrokenBytesAsReplacementCharacters) {
    EXPECT_EQ(toUtf8("a\xA3"), "a\xEF\xBF\xBD");
}

// The output room is sized from the input; these texts fill it exactly or outgrow it.
TEST(Codec, ConvertsTextsThatFillOrOutgrowTheOutputRoom) {
    std::string fullWidth, euros, broken, brokenShown;
    for (int i = 0; i < 20000; ++i) {
        fullWidth += "（1×";
        euros += "\x80";
        broken += "\xFF";
        brokenShown += "\xEF\xBF\xBD";
    }
    const auto text = toCp936(fullWidth);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->size(), 20000u * 5); // two bytes for each full-width character
    EXPECT_EQ(toUtf8(*text), fullWidth);

    const std::string euroSigns = toUtf8(euros); // one byte in, three out
    EXPECT_EQ(euroSigns.size(), 3 * euros.size());
    EXPECT_EQ(euroSigns.substr(0, 6), "€€");
    EXPECT_EQ(toCp936(euroSigns), euros);

    EXPECT_EQ(toUtf8(broken), brokenShown);
    EXPECT_EQ(toUtf8("\xB9\xA4" + broken.substr(0, 3) + "\xB3"), "工" + brokenShown.substr(0, 12));
}

} // namespace
} // namespace engcalc
