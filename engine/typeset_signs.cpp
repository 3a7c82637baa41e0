#include "typeset_signs.h"

#include <array>
#include <utility>

namespace engcalc {
namespace {

// The signs of typeset text and what the expression writes for them, in UTF-8.
constexpr std::array<std::pair<std::string_view, char>, 3> K_typeset_signs = {{
    {"\xE2\x88\x92", '-'}, // U+2212 minus sign
    {"\xC3\x97", '*'},     // U+00D7 multiplication sign
    {"\xC3\xB7", '/'},     // U+00F7 division sign
}};

} // namespace

std::string withAsciiSigns(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        bool replaced = false;
        for (const auto& [sign, ascii] : K_typeset_signs) {
            if (utf8.substr(i, sign.size()) == sign) {
                text += ascii;
                i += sign.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            text += utf8[i++];
        }
    }
    return text;
}

} // namespace engcalc
