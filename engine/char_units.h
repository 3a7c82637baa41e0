#pragma once
// Character units of a code page 936 text: a byte with its high bit set opens a two-byte
// character together with the byte after it; every other byte is a character of its own.
// Rules that look for ASCII symbols skip the second byte of a two-byte character, which may
// itself lie in the ASCII range ("@" to "~").

#include <cstddef>
#include <string_view>

namespace engcalc {

inline std::size_t unitLength(std::string_view text, std::size_t i) {
    return (static_cast<unsigned char>(text[i]) & 0x80) != 0 && i + 1 < text.size() ? 2 : 1;
}

inline bool isAsciiUnit(std::string_view text, std::size_t i) {
    return (static_cast<unsigned char>(text[i]) & 0x80) == 0;
}

} // namespace engcalc
