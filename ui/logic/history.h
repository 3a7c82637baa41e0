#pragma once
// The calculation history: its lines, the rule that adds a line only when no equal one (letters
// compared without regard to case) is present, the split of a line into expression and result,
// and the enabling of the history menu's commands.

#include <cstddef>
#include <unordered_set>
#include <vector>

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

class HistoryList {
public:
    // Appends the line unless an equal one is there; true when it was appended.
    bool offer(const Text& line);
    // Puts older lines back in front of the list, oldest first: those equal to a line already
    // there are left out, and so are the oldest when the list would grow beyond `cap` lines.
    // Returns the lines put back, in the order they now stand.
    std::vector<Text> putBack(const std::vector<Text>& older, std::size_t cap);
    void removeAt(std::size_t index);
    void clear();
    // Room for `lines` lines, for a long history restored at once.
    void reserve(std::size_t lines);

    std::size_t size() const { return lines_.size(); }
    const Text& at(std::size_t index) const { return lines_.at(index); }
    const std::vector<Text>& lines() const { return lines_; }

private:
    std::vector<Text> lines_;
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
