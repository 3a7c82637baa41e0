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

} // namespace
} // namespace engcalc
