#include "history.h"

#include "char_units.h"

namespace engcalc {
namespace {

char foldAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool equalIgnoringCase(const Text& a, const Text& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size();) {
        const std::size_t length = unitLength(a, i);
        if (length == 2) {
            if (a.compare(i, 2, b, i, 2) != 0) {
                return false;
            }
        } else if (foldAscii(a[i]) != foldAscii(b[i])) {
            return false;
        }
        i += length;
    }
    return true;
}

Text caseFoldedKey(const Text& text) {
    Text key = text;
    for (std::size_t i = 0; i < key.size(); i += unitLength(key, i)) {
        key[i] = foldAscii(key[i]);
    }
    return key;
}

HistoryLineParts splitHistoryLine(const Text& line) {
    const auto eq = line.find('=');
    if (eq == Text::npos) {
        return {line, {}};
    }
    return {line.substr(0, eq), line.substr(eq + 1)};
}

bool HistoryList::offer(const Text& line) {
    if (!keys_.insert(caseFoldedKey(line)).second) {
        return false;
    }
    lines_.push_back(line);
    return true;
}

std::vector<Text> HistoryList::putBack(const std::vector<Text>& older, std::size_t cap) {
    std::vector<Text> back;
    for (const Text& line : older) {
        if (keys_.insert(caseFoldedKey(line)).second) {
            back.push_back(line);
        }
    }
    const std::size_t room = cap > lines_.size() ? cap - lines_.size() : 0;
    if (back.size() > room) {
        const auto dropped = back.begin() + static_cast<std::ptrdiff_t>(back.size() - room);
        for (auto it = back.begin(); it != dropped; ++it) {
            keys_.erase(caseFoldedKey(*it));
        }
        back.erase(back.begin(), dropped);
    }
    lines_.insert(lines_.begin(), back.begin(), back.end());
    return back;
}

void HistoryList::removeAt(std::size_t index) {
    keys_.erase(caseFoldedKey(lines_.at(index))); // out of range throws before anything changes
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
}

void HistoryList::reserve(std::size_t lines) {
    lines_.reserve(lines);
    keys_.reserve(lines);
}

void HistoryList::clear() {
    lines_.clear();
    keys_.clear();
}

HistoryMenuFlags flagsOnPopup(HistoryMenuFlags current, bool lineSelected, std::size_t lines) {
    if (lineSelected) {
        current.N1 = current.N2 = current.N3 = current.N4 = true;
    }
    if (lines > 0) {
        current.N2 = true;
    }
    return current;
}

} // namespace engcalc
