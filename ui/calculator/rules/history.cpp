#include "history.h"

#include <string_view>

#include "char_units.h"
#include "codec.h"
#include "function_names.h"
#include "normalize.h"

namespace engcalc {
namespace {

char foldAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// Only the trigonometric functions and their inverses read the angle unit; RAD and DEG convert
// between the units whichever is chosen.
bool readsAngleUnit(Operation op) {
    switch (op) {
    case Operation::Sin:
    case Operation::Cos:
    case Operation::Tan:
    case Operation::Asin:
    case Operation::Acos:
    case Operation::Atan:
        return true;
    default:
        return false;
    }
}

const FunctionName* functionNamed(std::string_view name) {
    for (const FunctionName& f : K_functions) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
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

HistoryContext historyContext(const Text& expression, AngleUnit angle, const Text& x,
                              const Text& y) {
    // Names are read as the evaluator reads them: in the canonical form, where every product
    // has its "*", so that a run of capitals is one function name or one letter name.
    Text canonical = expression;
    NormalizeExpression(canonical);
    bool readsAngle = false;
    bool readsX = false;
    bool readsY = false;
    for (std::size_t i = 0; i < canonical.size();) {
        if (!isAsciiUnit(canonical, i) || !isCapital(canonical[i])) {
            i += unitLength(canonical, i);
            continue;
        }
        std::size_t end = i;
        while (end < canonical.size() && isCapital(canonical[end])) {
            ++end;
        }
        const std::string_view name = std::string_view(canonical).substr(i, end - i);
        if (const FunctionName* function = functionNamed(name)) {
            readsAngle = readsAngle || readsAngleUnit(function->op);
        } else {
            readsX = readsX || name.find('X') != std::string_view::npos;
            readsY = readsY || name.find('Y') != std::string_view::npos;
        }
        i = end;
    }
    HistoryContext context;
    if (readsAngle) {
        context.angle = angle;
    }
    if (readsX) {
        context.x = x;
    }
    if (readsY) {
        context.y = y;
    }
    return context;
}

Text angleUnitName(AngleUnit angle) {
    return angle == AngleUnit::Radians ? "Rad" : "Deg";
}

Text historyContextTip(const HistoryContext& context) {
    static const Text angleLabel = cp936("角度单位：");
    static const Text xLabel = cp936("x：");
    static const Text yLabel = cp936("y：");
    Text tip;
    const auto item = [&](const Text& label, const Text& value) {
        if (!tip.empty()) {
            tip += '\n';
        }
        tip += label + value;
    };
    if (context.angle) {
        item(angleLabel, angleUnitName(*context.angle));
    }
    if (context.x) {
        item(xLabel, *context.x);
    }
    if (context.y) {
        item(yLabel, *context.y);
    }
    return tip;
}

bool HistoryList::offer(const Text& line, const HistoryContext& context) {
    if (!keys_.insert(caseFoldedKey(line)).second) {
        return false;
    }
    entries_.push_back({line, context});
    return true;
}

std::vector<HistoryEntry> HistoryList::putBack(const std::vector<HistoryEntry>& older,
                                               std::size_t cap) {
    std::vector<HistoryEntry> back;
    for (const HistoryEntry& entry : older) {
        if (keys_.insert(caseFoldedKey(entry.line)).second) {
            back.push_back(entry);
        }
    }
    const std::size_t room = cap > entries_.size() ? cap - entries_.size() : 0;
    if (back.size() > room) {
        const auto dropped = back.begin() + static_cast<std::ptrdiff_t>(back.size() - room);
        for (auto it = back.begin(); it != dropped; ++it) {
            keys_.erase(caseFoldedKey(it->line));
        }
        back.erase(back.begin(), dropped);
    }
    entries_.insert(entries_.begin(), back.begin(), back.end());
    return back;
}

void HistoryList::removeAt(std::size_t index) {
    // Out of range throws before anything changes.
    keys_.erase(caseFoldedKey(entries_.at(index).line));
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
}

void HistoryList::reserve(std::size_t lines) {
    entries_.reserve(lines);
    keys_.reserve(lines);
}

void HistoryList::clear() {
    entries_.clear();
    keys_.clear();
}

std::vector<Text> HistoryList::lines() const {
    std::vector<Text> lines;
    lines.reserve(entries_.size());
    for (const HistoryEntry& entry : entries_) {
        lines.push_back(entry.line);
    }
    return lines;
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
