#pragma once
// The calculation history: its lines, the rule that adds a line only when no equal one (letters
// compared without regard to case) is present, the split of a line into expression and result,
// what each line was computed with, and the enabling of the history menu's commands.

#include <cstddef>
#include <optional>
#include <unordered_set>
#include <vector>

#include "calculator_state.h"
#include "text.h"

namespace engcalc {

// Equal texts, ASCII letters compared without regard to case. The second byte of a two-byte
// character is compared exactly, even when it lies in the range of the ASCII letters.
bool equalIgnoringCase(const Text& a, const Text& b);

// The text with its ASCII letters upper-cased and the bytes of two-byte characters left as they
// are: two texts are equal ignoring case exactly when their keys are equal.
Text caseFoldedKey(const Text& text);

struct HistoryLineParts {
    Text expression; // the bytes before the first "="
    Text result;     // the bytes after it
};

HistoryLineParts splitHistoryLine(const Text& line);

// What a calculation was computed with, as far as its expression reads it: the angle unit when
// a trigonometric function reads it, the text of x and of y when the expression names them.
// A line from a file that kept nothing of it has none of them.
struct HistoryContext {
    std::optional<AngleUnit> angle;
    std::optional<Text> x;
    std::optional<Text> y;

    bool empty() const { return !angle && !x && !y; }
    bool operator==(const HistoryContext&) const = default;
};

// The context of a calculation of `expression` (code page 936, as typed) in that angle unit
// with those variable texts.
HistoryContext historyContext(const Text& expression, AngleUnit angle, const Text& x,
                              const Text& y);

// The angle unit as "角度单位" names it: "Deg" or "Rad".
Text angleUnitName(AngleUnit angle);

// The context as a line's tip shows it, one item a line ("角度单位：Deg", "x：3"); empty when
// there is none.
Text historyContextTip(const HistoryContext& context);

// A history line and what it was computed with.
struct HistoryEntry {
    Text line;
    HistoryContext context = {};

    bool operator==(const HistoryEntry&) const = default;
};

class HistoryList {
public:
    // Appends the line unless an equal one is there; true when it was appended.
    bool offer(const Text& line, const HistoryContext& context = {});
    // Puts older lines back in front of the list, oldest first: those equal to a line already
    // there are left out, and so are the oldest when the list would grow beyond `cap` lines.
    // Returns the lines put back, in the order they now stand.
    std::vector<HistoryEntry> putBack(const std::vector<HistoryEntry>& older, std::size_t cap);
    void removeAt(std::size_t index);
    void clear();
    // Room for `lines` lines, for a long history restored at once.
    void reserve(std::size_t lines);

    std::size_t size() const { return entries_.size(); }
    const HistoryEntry& at(std::size_t index) const { return entries_.at(index); }
    const std::vector<HistoryEntry>& entries() const { return entries_; }
    // The lines alone, oldest first.
    std::vector<Text> lines() const;

private:
    std::vector<HistoryEntry> entries_;
    // The keys of the lines, so that a long history finds an equal line at once.
    std::unordered_set<Text> keys_;
};

// The enabled flags of the menu's commands: N1 clear the selected line, N2 clear all, N3
// replace the expression, N4 insert the result.
struct HistoryMenuFlags {
    bool N1 = false;
    bool N2 = false;
    bool N3 = false;
    bool N4 = false;
    bool operator==(const HistoryMenuFlags&) const = default;
};

// Opening the menu enables what a selected line and a non-empty list allow; it never disables.
HistoryMenuFlags flagsOnPopup(HistoryMenuFlags current, bool lineSelected, std::size_t lines);

// After a line or all lines were cleared: everything disabled.
inline HistoryMenuFlags flagsAfterClearing() {
    return {};
}

} // namespace engcalc
