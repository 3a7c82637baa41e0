#include "bracket_groups.h"

#include <string_view>

#include "small_vector.h"
#include "syntax_check.h"

namespace engcalc {

std::optional<Text> checkBracketGroups(SmallText& working) {
    // The reduced text grows at its end; an open group is always its tail, so the group closed
    // by a ")" is the tail from its "(" and is replaced there by "#". The reduced text is never
    // longer than what has been read, so it is built in place over the bytes already read.
    // Every byte is copied once and judged in one group, which keeps the check linear.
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
            if (auto fault = CheckSyntax(std::string_view(working.data() + start, kept - start))) {
                return fault;
            }
            kept = start;
            working[kept++] = '#';
        }
    }
    working.resize(kept);
    return std::nullopt;
}

} // namespace engcalc
