#include <gtest/gtest.h>

#include <optional>

#include "codec.h"
#include "edit_commands.h"

namespace engcalc {
namespace {

// Cases are written in UTF-8 with offsets in bytes of code page 936.
struct EditCase {
    const char* name;
    const char* text;
    std::size_t caret;
    std::size_t selection;
    const char* expected;
    std::size_t expectedCaret;
};

void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

EditState stateOf(const EditCase& c) {
    return {cp936(c.text), c.caret, c.selection};
}

void expectOutcome(const EditOutcome& got, const EditCase& c) {
    EXPECT_EQ(toUtf8(got.text), c.expected);
    EXPECT_EQ(got.caret, c.expectedCaret);
}

class InsertOverSelection : public testing::TestWithParam<EditCase> {};

TEST_P(InsertOverSelection, ReplacesTheSelectionAndPutsTheCaretBehind) {
    expectOutcome(insertOverSelection(stateOf(GetParam()), "12"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, InsertOverSelection,
                         testing::Values(EditCase{"into_empty", "", 0, 0, "12", 2},
                                         EditCase{"at_start", "+3", 0, 0, "12+3", 2},
                                         EditCase{"over_selection", "1+30", 2, 2, "1+12", 4},
                                         EditCase{"behind_chinese", "夹角", 4, 0, "夹角12", 6},
                                         EditCase{"over_chinese", "a夹角b", 1, 4, "a12b", 3},
                                         EditCase{"caret_beyond_end_is_clamped", "ab", 9, 3, "ab12",
                                                  4}));

struct FunctionCase {
    EditCase edit;
    const char* function;
    bool wrap;
};

void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << c.edit.name;
}

class InsertFunction : public testing::TestWithParam<FunctionCase> {};

TEST_P(InsertFunction, PutsTheFunctionAtTheCaretOrAroundTheSelection) {
    const FunctionCase& c = GetParam();
    expectOutcome(insertFunction(stateOf(c.edit), cp936(c.function), c.wrap), c.edit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertFunction,
    testing::Values(
        FunctionCase{{"wrap_selection", "1+30", 2, 2, "1+sin(30)", 9}, "sin()", true},
        FunctionCase{{"replace_selection", "1+30", 2, 2, "1+sin()", 6}, "sin()", false},
        FunctionCase{{"empty_reciprocal", "", 0, 0, "1/()", 3}, "1/()", false},
        FunctionCase{{"wrap_without_selection_inserts", "2*", 2, 0, "2*sqrt()", 7}, "sqrt()", true},
        FunctionCase{
            {"wrap_chinese_argument", "cos(夹角)", 4, 4, "cos(atan(夹角))", 14}, "atan()", true},
        FunctionCase{{"wrap_in_middle", "a+b*c", 2, 1, "a+lg(b)*c", 7}, "lg()", true}));

struct SquareCase {
    EditCase edit;
    bool wrap;
};

void PrintTo(const SquareCase& c, std::ostream* os) {
    *os << c.edit.name;
}

class InsertSquare : public testing::TestWithParam<SquareCase> {};

TEST_P(InsertSquare, SquaresAtTheCaretOrWrapsTheSelection) {
    const SquareCase& c = GetParam();
    expectOutcome(insertSquare(stateOf(c.edit), c.wrap), c.edit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertSquare,
    testing::Values(SquareCase{{"wrap_stops_before_power", "a+b", 0, 3, "(a+b)^2", 5}, true},
                    SquareCase{{"replace_selection", "a+b", 0, 3, "^2", 2}, false},
                    SquareCase{{"no_selection", "x", 1, 0, "x^2", 3}, true},
                    SquareCase{{"wrap_middle_part", "1+角*2", 2, 2, "1+(角)^2*2", 6}, true}));

class DeleteBackward : public testing::TestWithParam<EditCase> {};

TEST_P(DeleteBackward, RemovesTheSelectionOrTheCharacterBeforeTheCaret) {
    expectOutcome(deleteBackward(stateOf(GetParam())), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteBackward,
    testing::Values(EditCase{"ascii", "12+", 3, 0, "12", 2},
                    EditCase{"chinese_at_end", "1+夹角", 6, 0, "1+夹", 4},
                    EditCase{"chinese_in_middle", "夹1角", 2, 0, "1角", 0},
                    EditCase{"selection_only", "1+夹角", 2, 2, "1+角", 2},
                    EditCase{"caret_at_start", "abc", 0, 0, "abc", 0},
                    EditCase{"empty", "", 0, 0, "", 0},
                    // 丄 is 81 41: its second byte is the letter A.
                    EditCase{"extension_character_with_ascii_second_byte", "1丄", 3, 0, "1", 1},
                    EditCase{"caret_inside_first_character", "中文", 1, 0, "文", 0}));

TEST(InsertAnswer, InsertsTheShownAnswerOverTheSelection) {
    const auto outcome = insertAnswer({cp936("2*a+1"), 2, 1}, cp936("1.5E-7"));
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(toUtf8(outcome->text), "2*1.5E-7+1");
    EXPECT_EQ(outcome->caret, 8u);

    const auto empty = insertAnswer({cp936("2*a+1"), 2, 1}, "");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(toUtf8(empty->text), "2*+1");
    EXPECT_EQ(empty->caret, 2u);
}

TEST(InsertAnswer, RefusesAnErrorTextWhereverTheMarkStands) {
    EXPECT_FALSE(insertAnswer({"1+", 2, 0}, cp936("E：除数不能为0")).has_value());
    EXPECT_FALSE(insertAnswer({"1+", 2, 0}, cp936("12E：")).has_value());
    EXPECT_TRUE(insertAnswer({"1+", 2, 0}, cp936("1E5")).has_value());
}

TEST(InsertHistoryResult, KeepsTheSelectionAndLeavesTheCaretOneBeyondTheResult) {
    EXPECT_EQ(insertHistoryResult({"2*()", 3, 0}, "2"), (EditOutcome{"2*(2)", 5}));
    EXPECT_EQ(insertHistoryResult({"ab", 1, 1}, "42"), (EditOutcome{"a42b", 4}));
    // At the end of the text the caret stops at the end.
    EXPECT_EQ(insertHistoryResult({"1+", 2, 0}, "7"), (EditOutcome{"1+7", 3}));
}

// The section dialog's value goes in front of the caret, or of the selection's start, and the
// selected text stays behind it.
class InsertBeforeSelection : public testing::TestWithParam<EditCase> {};

TEST_P(InsertBeforeSelection, PutsTheValueInFrontAndKeepsEverything) {
    const EditCase& c = GetParam();
    const std::optional<Text> got = insertBeforeSelection(stateOf(c), cp936("1.5E+02"));
    ASSERT_TRUE(got);
    EXPECT_EQ(toUtf8(*got), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InsertBeforeSelection,
    testing::Values(EditCase{"at_the_end", "2*", 2, 0, "2*1.5E+02", 0},
                    EditCase{"before_a_selection", "x+abc", 2, 3, "x+1.5E+02abc", 0},
                    EditCase{"at_the_start", "+1", 0, 0, "1.5E+02+1", 0},
                    EditCase{"into_an_empty_text", "", 0, 0, "1.5E+02", 0},
                    EditCase{"after_a_two_byte_character", "（2", 2, 0, "（1.5E+022", 0},
                    EditCase{"beyond_the_end_appends", "2*", 9, 0, "2*1.5E+02", 0}));

// An edit holds 32767 characters, a two-byte character counting as one.
TEST(InsertBeforeSelection, RefusesATextLongerThanAnEditHolds) {
    const Text value = "1.5E+02";
    const auto filled = [&](std::size_t characters, const Text& character) {
        Text t;
        for (std::size_t i = 0; i < characters; ++i) {
            t += character;
        }
        return EditState{t, 0, 0};
    };
    const std::size_t room = K_edit_max_length - value.size();
    EXPECT_TRUE(insertBeforeSelection(filled(room, "1"), value));
    EXPECT_FALSE(insertBeforeSelection(filled(room + 1, "1"), value));
    EXPECT_TRUE(insertBeforeSelection(filled(room, cp936("夹")), value));
    EXPECT_FALSE(insertBeforeSelection(filled(room + 1, cp936("夹")), value));
}

TEST(FormulaRightSide, TakesWhatFollowsTheFirstEqualsSign) {
    EXPECT_EQ(toUtf8(formulaRightSide(cp936("黄金分割：Ф=(sqrt(5)-1)/2"))), "(sqrt(5)-1)/2");
    EXPECT_EQ(toUtf8(formulaRightSide(cp936("a：b=c=d"))), "c=d");
    EXPECT_EQ(formulaRightSide(""), "");
    EXPECT_EQ(toUtf8(formulaRightSide(cp936("无等号"))), "无等号");
}

} // namespace
} // namespace engcalc
