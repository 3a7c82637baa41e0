#include "bracket_groups.h"

#include <string_view>
#include <vector>

#include "syntax_check.h"

namespace engcalc {

bool CheckBracketGroups(Text& working, Text& Str_ans) {
    // The reduced text grows at its end; an open group is always its tail, so the group closed
    // by a ")" is the tail from its "(" and is replaced there by "#". Every byte is copied once
    // and judged in one group, which keeps the whole check linear in the length.
    Text reduced;
    reduced.reserve(working.size());
    std::vector<std::size_t> openAt;
    for (char c : working) {
        reduced += c;
        if (c == '(') {
            openAt.push_back(reduced.size() - 1);
        } else if (c == ')' && !openAt.empty()) {
            const std::size_t start = openAt.back();
            openAt.pop_back();
            if (!CheckSyntax(std::string_view(reduced).substr(start), Str_ans)) {
                return false;
            }
            reduced.resize(start);
            reduced += '#';
        }
    }
    working = std::move(reduced);
    return true;
}

} // namespace engcalc
