#include <gtest/gtest.h>

#include <string>

#include "message_text.h"

namespace engcalc::cli {
namespace {

std::string repeated(const std::string& unit, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += unit;
    }
    return text;
}

TEST(MessageText, CutsTheQuoteToWhatAnEditHoldsCountingCharacters) {
    const struct {
        const char* name;
        std::string message;
        std::string shown;
    } cases[] = {
        {"two-byte characters", "!“" + repeated("中", 32768) + "”不是有效的数值",
         "!“" + repeated("中", 32767) + "…”不是有效的数值"},
        {"four-byte characters", "“" + repeated("😀", 40000) + "”",
         "“" + repeated("😀", 32767) + "…”"},
        {"quote in the quote", "“" + repeated("”", 32768) + "”x",
         "“" + repeated("”", 32767) + "…”x"},
        {"just fits", "“" + repeated("中", 32767) + "”", "“" + repeated("中", 32767) + "”"},
        {"no quote", repeated("1", 40000), repeated("1", 40000)},
        {"control characters everywhere", "\t“\x01\x1f ”\x7f", "\\x09“\\x01\\x1F ”\\x7F"},
        {"closing before opening", "”\n“", "”\\x0A“"},
        {"bytes that are not UTF-8", "\xff“\xe4\xb8”\xc0\x80\xed\xa0\x80\xf4\x90\x80\x80",
         "\\xFF“\\xE4\\xB8”\\xC0\\x80\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shownInMessage(c.message), c.shown) << c.name;
    }
    EXPECT_EQ(quotedText(repeated("é", 32768)), "「" + repeated("é", 32767) + "…」");
    EXPECT_EQ(quotedText("I\x01"), "「I\\x01」");
    EXPECT_EQ(characterCount("I25a×中😀"), 7u);
}

} // namespace
} // namespace engcalc::cli
