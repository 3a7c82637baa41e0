#include "bracket_groups.h"

#include "small_vector.h"
#include "syntax_check.h"

namespace engcalc {
namespace {

// The index in `text` of the byte at `reduced` in the reduction of the bytes from `from` on,
// taken at one depth: a "(" there stands for its group (its "#"), and what lies inside is
// skipped. Runs only after a fault, so the check itself keeps no map of places.
std::size_t originalIndex(std::string_view text, std::size_t from, std::size_t reduced) {
    std::size_t depth = 0, count = 0;
    for (std::size_t j = from; j < text.size(); ++j) {
        if (depth == 0) {
            if (count == reduced) {
                return j;
            }
            ++count;
        }
        if (text[j] == '(') {
            ++depth;
        } else if (text[j] == ')' && depth > 0) {
            --depth;
        }
    }
    return text.size();
}

// The index in `text` of the "(" that the ")" at `close` ends.
std::size_t openingOf(std::string_view text, std::size_t close) {
    std::size_t depth = 0;
    for (std::size_t j = close; j-- > 0;) {
        if (text[j] == ')') {
            ++depth;
        } else if (text[j] == '(') {
            if (depth == 0) {
                return j;
            }
            --depth;
        }
    }
    return 0;
}

} // namespace

std::size_t positionBeforeReduction(std::string_view text, std::size_t position) {
    return originalIndex(text, 0, position - 1) + 1;
}

Check<> checkBracketGroups(std::string_view text, SmallText& working) {
    // The reduced text grows at its end; an open group is always its tail, so the group closed
    // by a ")" is the tail from its "(" and is replaced there by "#". The reduced text is never
    // longer than what has been read, so it is built in place over the bytes already read.
    // Every byte is copied once and judged in one group, which keeps the check linear.
    working.clear();
    working.append(text.data(), text.size());
    SmallVector<std::size_t, 64> openAt;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < working.size(); ++i) {
        const char c = working[i];
        working[kept++] = c;
        if (c == '(') {
            openAt.push_back(kept - 1);
        } else if (c == ')' && !openAt.empty()) {
            const std::size_t start = openAt.back();
            openAt.pop_back();
            Check<> group = CheckSyntax(std::string_view(working.data() + start, kept - start));
            if (!group) {
                std::size_t& at = group.fault().position;
                if (at != 0) {
                    // The piece is "(" and its content, inner groups each one "#".
                    const std::size_t open = openingOf(text, i);
                    at = at == 1 ? open + 1 : originalIndex(text, open + 1, at - 2) + 1;
                }
                return group;
            }
            kept = start;
            working[kept++] = '#';
        }
    }
    working.resize(kept);
    return Passed{};
}

} // namespace engcalc
