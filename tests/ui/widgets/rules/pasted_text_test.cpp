#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "codec.h"
#include "pasted_text.h"

namespace engcalc {

void PrintTo(PasteFault fault, std::ostream* os) {
    *os << (fault == PasteFault::ControlCharacter ? "ControlCharacter"
            : fault == PasteFault::NotInCodePage  ? "NotInCodePage"
                                                  : "TooLong");
}

namespace {

// The clipboard's text (UTF-8) and what an edit takes from it (UTF-8), or why it takes nothing.
struct CleanCase {
    const char* name;
    std::string pasted;
    std::variant<std::string, PasteFault> taken;
};

void PrintTo(const CleanCase& c, std::ostream* os) {
    *os << c.name;
}

class CleanPastedText : public testing::TestWithParam<CleanCase> {};

TEST_P(CleanPastedText, DropsWhatEndsACopiedCellAndReadsTypographicSigns) {
    const CleanCase& c = GetParam();
    const auto got = cleanPastedText(c.pasted);
    if (const auto* text = std::get_if<std::string>(&c.taken)) {
        ASSERT_TRUE(got.ok()) << "refused";
        EXPECT_EQ(toUtf8(got.value()), *text);
    } else {
        ASSERT_TRUE(!got.ok()) << "took " << toUtf8(got.value());
        EXPECT_EQ(got.fault(), std::get<PasteFault>(c.taken));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CleanPastedText,
    testing::Values(
        CleanCase{"plain", "1+2", "1+2"}, CleanCase{"chinese_kept", "夹角*2", "夹角*2"},
        CleanCase{"full_width_kept", "（１）", "（１）"}, CleanCase{"empty", "", ""},
        CleanCase{"spreadsheet_cell_newline", "12.5\n", "12.5"},
        CleanCase{"windows_line_end", "12.5\r\n", "12.5"}, CleanCase{"cell_tab", "12.5\t", "12.5"},
        CleanCase{"several_line_ends", "3\r\n\n\t", "3"}, CleanCase{"only_a_line_end", "\n", ""},
        CleanCase{"blanks_before_the_line_end_kept", "1 + 2 \n", "1 + 2 "},
        CleanCase{"pdf_minus", "2−1", "2-1"}, CleanCase{"times_and_division", "6×2÷3", "6*2/3"},
        CleanCase{"signs_and_line_end", "−1×2\n", "-1*2"},
        CleanCase{"inner_line_break", "1+\n2", PasteFault::ControlCharacter},
        CleanCase{"inner_tab", "1\t2", PasteFault::ControlCharacter},
        CleanCase{"leading_line_break", "\n12", PasteFault::ControlCharacter},
        CleanCase{"nul",
                  std::string("1\0"
                              "2",
                              3),
                  PasteFault::ControlCharacter},
        CleanCase{"delete", "1\x7f", PasteFault::ControlCharacter},
        CleanCase{"c1_control", "1\xc2\x85", PasteFault::ControlCharacter},
        CleanCase{"emoji", "1😀", PasteFault::NotInCodePage},
        CleanCase{"thai", "ก", PasteFault::NotInCodePage},
        CleanCase{"euro_is_one_high_byte", "€", PasteFault::NotInCodePage},
        CleanCase{"not_utf8", "1\xff", PasteFault::NotInCodePage}),
    [](const testing::TestParamInfo<CleanCase>& test) { return std::string(test.param.name); });

TEST(PasteOverSelection, PutsTheCleanedTextOverTheSelection) {
    const auto got = pasteOverSelection({cp936("1+夹角"), 2, 2}, "3−4\n");
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(toUtf8(got.value().text), "1+3-4角");
    EXPECT_EQ(got.value().caret, 5u);
}

TEST(PasteOverSelection, RefusesWhatTheEditCannotHold) {
    const auto got = pasteOverSelection({cp936("1+2"), 1, 0}, "1\t2");
    ASSERT_TRUE(!got.ok());
    EXPECT_EQ(got.fault(), PasteFault::ControlCharacter);
}

// The edit's length counts characters, a Chinese character as one.
TEST(PasteOverSelection, RefusesWholeATextTheEditCannotHoldAtFullLength) {
    const std::size_t most = K_edit_max_length;
    struct Case {
        const char* name;
        std::string before;
        std::size_t caret, selection;
        std::string pasted;
        bool fits;
    } cases[] = {
        {"fills_the_edit", "", 0, 0, std::string(most, '1'), true},
        {"one_beyond", "", 0, 0, std::string(most + 1, '1'), false},
        {"long_sum", "", 0, 0,
         [] {
             std::string sum = "1";
             for (int i = 0; i < 20000; ++i) {
                 sum += "+1";
             }
             return sum;
         }(),
         false},
        {"fills_beside_text", "12", 2, 0, std::string(most - 2, '1'), true},
        {"one_beyond_beside_text", "12", 2, 0, std::string(most - 1, '1'), false},
        {"selection_makes_room", "12", 0, 2, std::string(most, '1'), true},
        {"chinese_count_as_one", "", 0, 0,
         [] {
             std::string s;
             for (std::size_t i = 0; i < most; ++i) {
                 s += "角";
             }
             return s;
         }(),
         true},
        {"line_end_dropped_before_counting", "", 0, 0, std::string(most, '1') + "\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Text before = cp936(c.before);
        const auto got = pasteOverSelection({before, c.caret, c.selection}, c.pasted);
        if (c.fits) {
            ASSERT_TRUE(got.ok());
            EXPECT_EQ(got.value().caret,
                      c.caret + (*toCp936(c.pasted)).size() - (c.pasted.back() == '\n' ? 1 : 0));
        } else {
            ASSERT_TRUE(!got.ok());
            EXPECT_EQ(got.fault(), PasteFault::TooLong);
        }
    }
}

TEST(PasteRefusal, SaysWhyInTheFormOfAnErrorText) {
    EXPECT_EQ(toUtf8(pasteRefusal(PasteFault::TooLong, cp936("表达式"))), "E：表达式超过32767字");
    EXPECT_EQ(toUtf8(pasteRefusal(PasteFault::TooLong, cp936("变量x"))), "E：变量x超过32767字");
    for (const PasteFault fault : {PasteFault::ControlCharacter, PasteFault::NotInCodePage}) {
        const Text said = pasteRefusal(fault, cp936("表达式"));
        EXPECT_TRUE(isErrorText(said)) << toUtf8(said);
        EXPECT_GT(said.size(), 3u);
    }
    EXPECT_NE(pasteRefusal(PasteFault::ControlCharacter, {}),
              pasteRefusal(PasteFault::NotInCodePage, {}));
}

} // namespace
} // namespace engcalc
