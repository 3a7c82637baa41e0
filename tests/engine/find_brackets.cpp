/*
 * One left-to-right scan pairs a ")" with the latest "(" still open. The two halves of the result
 * are filled only afterwards, because n, where the second half starts, is not known earlier.
 */
#include "find_brackets.h"

#include <cstdint>
#include <vector>

namespace engcalc {

IntArray FindBrackets(std::string_view text) {
    // The open pairs form a stack: the one at the front of the lists is the latest opened.
    std::vector<std::int32_t> open;
    std::vector<std::int32_t> closedLeft, closedRight;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto p = static_cast<std::int32_t>(i + 1);
        if (text[i] == '(') {
            open.push_back(p);
        } else if (text[i] == ')') {
            closedLeft.push_back(open.empty() ? 0 : open.back());
            closedRight.push_back(p);
            if (!open.empty()) {
                open.pop_back();
            }
        }
    }
    // Every leftover "(" and every ")" makes one entry: "(()" gives n = 1 + 1 and the array 1, 2,
    // 0, 3.
    const std::size_t n = open.size() + closedLeft.size();
    IntArray result(2 * n);
    std::size_t k = 0;
    for (auto it = open.rbegin(); it != open.rend(); ++it, ++k) {
        result[k] = *it;
        result[n + k] = 0;
    }
    for (std::size_t c = 0; c < closedLeft.size(); ++c, ++k) {
        result[k] = closedLeft[c];
        result[n + k] = closedRight[c];
    }
    return result;
}

} // namespace engcalc
