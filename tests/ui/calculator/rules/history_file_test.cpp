#include <gtest/gtest.h>

#include <optional>

#include "codec.h"
#include "history_file.h"

namespace engcalc {
namespace {

std::vector<Text> numberedLines(std::size_t count) {
    std::vector<Text> lines;
    for (std::size_t i = 0; i < count; ++i) {
        lines.push_back(std::to_string(i) + "+0=" + std::to_string(i));
    }
    return lines;
}

std::string fileOf(const std::vector<Text>& lines) {
    return storedLinesBytes(lines);
}

std::vector<Text> linesOf(const std::vector<HistoryEntry>& entries) {
    std::vector<Text> lines;
    for (const HistoryEntry& entry : entries) {
        lines.push_back(entry.line);
    }
    return lines;
}

HistoryContext angleContext(AngleUnit angle) {
    HistoryContext context;
    context.angle = angle;
    return context;
}

HistoryContext variablesContext(std::optional<Text> x, std::optional<Text> y) {
    HistoryContext context;
    context.x = std::move(x);
    context.y = std::move(y);
    return context;
}

TEST(ReadStoredLine, TakesBackWhatAnEditHoldsAndNothingElse) {
    const std::string longest(32767, '1');
    struct Case {
        const char* name;
        std::string utf8;
        std::optional<StoredLineFault> fault; // nothing: the line is taken back
    };
    const Case cases[] = {
        {"plain", "2*3=6", std::nullopt},
        {"chinese", "截面积*2=232.39934", std::nullopt},
        {"longest expression", longest + "=1", std::nullopt},
        {"longest result", "1=" + longest, std::nullopt},
        {"not UTF-8", "2*3=\xff", StoredLineFault::NotUtf8OrNot936},
        {"cut UTF-8 sequence", "2*3=6\xe6\x88", StoredLineFault::NotUtf8OrNot936},
        {"outside code page 936", "\xf0\x9f\x98\x80=1", StoredLineFault::NotUtf8OrNot936},
        {"euro sign, one byte in 936", "\xe2\x82\xac=1", StoredLineFault::NotUtf8OrNot936},
        {"over-long expression", longest + "1=1", StoredLineFault::TooLong},
        {"over-long result", "1=" + longest + "1", StoredLineFault::TooLong},
        {"no equals sign", "2*3", StoredLineFault::NotAHistoryLine},
        {"no expression", "=5", StoredLineFault::NotAHistoryLine},
        {"no result", "2*3=", StoredLineFault::NotAHistoryLine},
        {"only the sign", "=", StoredLineFault::NotAHistoryLine},
        {"result of a second sign only", "a==", std::nullopt},
        {"control character", "2*3=6\x01", StoredLineFault::NotAHistoryLine},
    };
    for (const Case& c : cases) {
        const auto entry = readStoredLine(c.utf8);
        EXPECT_EQ(entry.ok(), !c.fault) << c.name;
        if (entry) {
            EXPECT_EQ(toUtf8(entry->line), c.utf8) << c.name;
            EXPECT_TRUE(entry->context.empty()) << c.name;
        } else {
            EXPECT_EQ(entry.fault(), c.fault) << c.name;
        }
    }
}

// After the line, each behind a TAB, what it was computed with; a field this version does not
// know is passed over, one it knows must hold what the window could have written.
TEST(ReadStoredLine, TakesBackTheContextAfterTheLine) {
    const std::string longest(32767, '1');
    struct Case {
        const char* name;
        std::string utf8;
        std::optional<HistoryContext> context; // nothing: the line is not taken back
    };
    HistoryContext both = variablesContext("3", "-4E2");
    both.angle = AngleUnit::Degrees;
    const Case cases[] = {
        {"degrees", "sin(30)=0.5\tangle=Deg", angleContext(AngleUnit::Degrees)},
        {"radians", "sin(30)=-0.988031624092862\tangle=Rad", angleContext(AngleUnit::Radians)},
        {"the variables", "x*y=12\tx=3\ty=4", variablesContext("3", "4")},
        {"one variable", "y+1=5\ty=4", variablesContext(std::nullopt, "4")},
        {"all three, in any order", "x*y*sin(1)=1\ty=-4E2\tangle=Deg\tx=3", both},
        {"the longest variable text", "x=1\tx=" + longest, variablesContext(longest, {})},
        {"a later version's field", "1+1=2\tnote=anything", HistoryContext{}},
        {"a line without a context", "1+1=2", HistoryContext{}},
        {"an empty field", "1+1=2\t", std::nullopt},
        {"a field without a value", "x=1\tx", std::nullopt},
        {"a field without a name", "x=1\t=3", std::nullopt},
        {"an angle unit of no name", "sin(1)=1\tangle=deg", std::nullopt},
        {"a variable text no edit holds", "x=1\tx=\xff", std::nullopt},
        {"a variable text too long", "x=1\tx=1" + longest, std::nullopt},
        {"a control character in a variable", "x=1\tx=1\x01", std::nullopt},
        {"a context without a line", "\tangle=Deg", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto entry = readStoredLine(c.utf8);
        EXPECT_EQ(entry.ok(), c.context.has_value()) << c.name;
        if (entry && c.context) {
            EXPECT_EQ(toUtf8(entry->line), c.utf8.substr(0, c.utf8.find('\t'))) << c.name;
            EXPECT_EQ(entry->context, *c.context) << c.name;
        }
    }
}

TEST(StoredHistory, ContextsRoundTripAndAFileOfVersion100StillReads) {
    const std::vector<HistoryEntry> entries = {
        {"sin(30)=0.5", angleContext(AngleUnit::Degrees)},
        {"SIN(30)=0.5", angleContext(AngleUnit::Radians)}, // equal to the first: left out
        {"x*y=12", variablesContext("3", "4")},
        {"2*3=6", {}},
    };
    const std::string bytes = storedEntriesBytes(entries);
    EXPECT_EQ(bytes, "sin(30)=0.5\tangle=Deg\nSIN(30)=0.5\tangle=Rad\nx*y=12\tx=3\ty=4\n2*3=6\n");
    const StoredHistory stored = parseStoredHistory(bytes);
    EXPECT_EQ(stored.entries, (std::vector<HistoryEntry>{entries[0], entries[2], entries[3]}));
    EXPECT_EQ(stored.damagedLines, 0u);

    // Lines alone, as version 1.0.0 kept them and as the text export writes them.
    const StoredHistory old = parseStoredHistory("sin(30)=0.5\nx*y=12\n");
    EXPECT_EQ(old.entries, (std::vector<HistoryEntry>{{"sin(30)=0.5", {}}, {"x*y=12", {}}}));
    EXPECT_EQ(old.damagedLines, 0u);
}

TEST(HistoryCsv, OneRowPerLineWithItsContextAndFieldsQuotedWhereNeeded) {
    const std::vector<HistoryEntry> entries = {
        {"sin(30)=0.5", angleContext(AngleUnit::Degrees)},
        {"sin(30)=-0.988031624092862", angleContext(AngleUnit::Radians)},
        {"x*y=12", variablesContext("3", "4")},
        {"1,000+1=1001", {}},
    };
    EXPECT_EQ(historyCsv(entries), "\xEF\xBB\xBF"
                                   "表达式,结果,角度单位,x,y\r\n"
                                   "sin(30),0.5,Deg,,\r\n"
                                   "sin(30),-0.988031624092862,Rad,,\r\n"
                                   "x*y,12,,3,4\r\n"
                                   "\"1,000+1\",1001,,,\r\n");
    EXPECT_EQ(historyCsv({}), "\xEF\xBB\xBF"
                              "表达式,结果,角度单位,x,y\r\n");
}

TEST(StoredHistory, RoundTripKeepsTheLinesInOrder) {
    const std::vector<Text> lines = {"2*3=6", cp936("1+截面=2"), "sin(30)=0.5"};
    const StoredHistory stored = parseStoredHistory(fileOf(lines));
    EXPECT_EQ(linesOf(stored.entries), lines);
    EXPECT_EQ(stored.storedLines, 3u);
    EXPECT_EQ(stored.damagedLines, 0u);
    EXPECT_EQ(storedHistoryBytes({"a=1", "b=2"}), "a=1\nb=2\n");
    EXPECT_EQ(storedLinesBytes({cp936("截面=1")}), "截面=1\n");
}

TEST(StoredHistory, ListRulesApplyAsIfTheLinesWereJustAdded) {
    // Two windows may both have appended the same calculation; the first one stays.
    const StoredHistory stored = parseStoredHistory("x+1=3\nX+1=3\n2=2\nx+1=3\n");
    EXPECT_EQ(linesOf(stored.entries), (std::vector<Text>{"x+1=3", "2=2"}));
    EXPECT_EQ(stored.storedLines, 4u);
    EXPECT_EQ(stored.damagedLines, 0u);
}

TEST(StoredHistory, KeepsTheNewestTenThousandLines) {
    const std::vector<Text> lines = numberedLines(K_history_kept_lines + 5);
    const StoredHistory stored = parseStoredHistory(fileOf(lines));
    ASSERT_EQ(stored.entries.size(), K_history_kept_lines);
    EXPECT_EQ(stored.entries.front().line, lines[5]);
    EXPECT_EQ(stored.entries.back().line, lines.back());
}

TEST(StoredHistory, LineEndsAndDamagedLines) {
    struct Case {
        const char* name;
        std::string bytes;
        bool fromMidLine;
        std::vector<Text> lines;
        std::size_t damaged;
    };
    const Case cases[] = {
        {"CR LF and empty lines", "a=1\r\n\n\nb=2\r\n", false, {"a=1", "b=2"}, 0},
        {"last line without LF", "a=1\nb=2", false, {"a=1", "b=2"}, 0},
        {"byte-order mark",
         "\xEF\xBB\xBF"
         "a=1\nb=2\n",
         false,
         {"a=1", "b=2"},
         0},
        {"byte-order mark and CR LF",
         "\xEF\xBB\xBF"
         "a=1\r\nb=2\r\n",
         false,
         {"a=1", "b=2"},
         0},
        {"byte-order mark inside a line",
         "a=1\n\xEF\xBB\xBF"
         "b=2\n",
         false,
         {"a=1"},
         1},
        {"a damaged file's empty expression", "a=1\n=h\n", false, {"a=1"}, 1},
        {"good lines around bad ones", "a=1\n\xff\xfe\nno result\nb=2\n", false, {"a=1", "b=2"}, 2},
        {"end of a longer file", "=1\nb=2\nc=3\n", true, {"b=2", "c=3"}, 0},
        {"end of a file with one line", "a=1", true, {}, 0},
        {"nothing", "", false, {}, 0},
    };
    for (const Case& c : cases) {
        const StoredHistory stored = parseStoredHistory(c.bytes, c.fromMidLine);
        EXPECT_EQ(linesOf(stored.entries), c.lines) << c.name;
        EXPECT_EQ(stored.damagedLines, c.damaged) << c.name;
    }
}

TEST(HistoryLoadPlan, DamageIsKeptAsideAndToldOnceSoundFilesOnlyCompacted) {
    StoredHistory sound;
    sound.entries = {{"a=1", {}}};
    sound.storedLines = 1;
    StoredHistory withDuplicate = sound;
    withDuplicate.storedLines = 2;
    StoredHistory damaged = sound;
    damaged.storedLines = 2;
    damaged.damagedLines = 1;
    const HistoryLoadPlan nothing{};
    const HistoryLoadPlan compact{false, true, false};
    const HistoryLoadPlan keepAside{true, true, true};
    const HistoryLoadPlan leaveAlone{false, false, false, true};
    EXPECT_EQ(planHistoryLoad(StoredFileState::Missing, {}), nothing);
    EXPECT_EQ(planHistoryLoad(StoredFileState::Read, sound), nothing);
    EXPECT_EQ(planHistoryLoad(StoredFileState::Read, withDuplicate), compact);
    EXPECT_EQ(planHistoryLoad(StoredFileState::Read, damaged), keepAside);
    EXPECT_EQ(planHistoryLoad(StoredFileState::ReadEndOf, sound), keepAside);
    EXPECT_EQ(planHistoryLoad(StoredFileState::Unreadable, {}), keepAside);
    // Not damaged: only not this user's to read.
    EXPECT_EQ(planHistoryLoad(StoredFileState::Forbidden, {}), leaveAlone);
}

TEST(DamagedFileName, StampsTheTimeAndCountsTakenNames) {
    EXPECT_EQ(damagedFileName("history.txt", 2026, 12, 22, 10, 15, 0),
              "history.txt.damaged-20261222-101500");
    EXPECT_EQ(damagedFileName("history.txt", 2027, 1, 2, 3, 4, 5, 2),
              "history.txt.damaged-20270102-030405-2");
}

TEST(StoredLinesWithout, DeletesWhatTheListHeldAndKeepsOtherWindowsLines) {
    // This window held "x+1=3" and "截面=2"; another appended "y=5" and the same line in capitals.
    const std::string file = "x+1=3\n截面=2\ny=5\nX+1=3\n";
    EXPECT_EQ(storedLinesWithout(file, {"x+1=3"}), (std::vector<std::string>{"截面=2", "y=5"}));
    EXPECT_EQ(storedLinesWithout(file, {"x+1=3", cp936("截面=2")}),
              (std::vector<std::string>{"y=5"}));
    EXPECT_EQ(storedLinesWithout(file, {}).size(), 4u);

    const std::string big = fileOf(numberedLines(K_history_kept_lines + 2));
    const auto kept = storedLinesWithout(big, {"0+0=0"});
    ASSERT_EQ(kept.size(), K_history_kept_lines);
    EXPECT_EQ(kept.front(), "2+0=2");

    // A file another editor saved: its first line is deleted like any other.
    EXPECT_EQ(storedLinesWithout("\xEF\xBB\xBF"
                                 "a=1\r\nb=2\r\n",
                                 {"a=1"}),
              (std::vector<std::string>{"b=2"}));

    // A line goes with its context, and so does another window's equal line with its own.
    EXPECT_EQ(storedLinesWithout("x*y=12\tx=3\ty=4\nb=2\nX*Y=12\tx=2\ty=6\n", {"x*y=12"}),
              (std::vector<std::string>{"b=2"}));
}

TEST(StoredLinesWithPutBack, ClearedLinesGoInFrontWithoutDuplicates) {
    // Since the clear this window calculated "2*3=6" again and another window added "y=5".
    const std::string file = "2*3=6\ny=5\n";
    const auto plain = [](const std::vector<Text>& lines) {
        std::vector<HistoryEntry> entries;
        for (const Text& line : lines) {
            entries.push_back({line, {}});
        }
        return entries;
    };
    EXPECT_EQ(storedLinesWithPutBack(file, plain({"X+1=3", cp936("截面=2"), "2*3=6", "x+1=3"})),
              (std::vector<std::string>{"X+1=3", "截面=2", "2*3=6", "y=5"}));
    EXPECT_EQ(storedLinesWithPutBack("", plain({"a=1"})), (std::vector<std::string>{"a=1"}));

    // A line comes back with its context; one already stored keeps its own.
    EXPECT_EQ(storedLinesWithPutBack("SIN(30)=0.5\tangle=Deg\n",
                                     {{"sin(30)=0.5", angleContext(AngleUnit::Radians)},
                                      {"x*y=12", variablesContext("3", "4")}}),
              (std::vector<std::string>{"x*y=12\tx=3\ty=4", "SIN(30)=0.5\tangle=Deg"}));

    // Over the cap the oldest go: the put-back lines, never the ones written since.
    const std::vector<Text> cleared = numberedLines(K_history_kept_lines);
    const auto merged = storedLinesWithPutBack(file, plain(cleared));
    ASSERT_EQ(merged.size(), K_history_kept_lines);
    EXPECT_EQ(merged.front(), "2+0=2");
    EXPECT_EQ(merged[merged.size() - 3], toUtf8(cleared.back()));
    EXPECT_EQ(merged.back(), "y=5");
}

} // namespace
} // namespace engcalc
