#include "bracket_groups.h"

#include <utility>

#include "small_vector.h"
#include "syntax_check.h"

namespace engcalc {
namespace {

// The index in `text` of the byte at `reduced` in the reduction of text[0, end): a "#" stands
// for its group's "(". Runs only after a fault, so the check itself keeps no such map.
std::size_t originalIndex(std::string_view text, std::size_t end, std::size_t reduced) {
    SmallVector<std::size_t, 64> origin, openAt;
    for (std::size_t i = 0; i < end; ++i) {
        origin.push_back(i);
        if (text[i] == '(') {
            openAt.push_back(origin.size() - 1);
        } else if (text[i] == ')' && !openAt.empty()) {
            const std::size_t start = openAt.back();
            openAt.pop_back();
            origin.resize(start + 1); // the "#" keeps the place of the "("
        }
    }
    return reduced < origin.size() ? origin[reduced] : end;
}

} // namespace

std::size_t positionBeforeReduction(std::string_view text, std::size_t position) {
    return originalIndex(text, text.size(), position - 1) + 1;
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
                Fault f = std::move(group).fault();
                if (f.position != 0) {
                    f.position = originalIndex(text, i, start + f.position - 1) + 1;
                }
                return f;
            }
            kept = start;
            working[kept++] = '#';
        }
    }
    working.resize(kept);
    return Passed{};
}

} // namespace engcalc
