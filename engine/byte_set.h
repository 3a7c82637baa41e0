#pragma once
// A set of bytes with constant-time membership, for the character classes of the engine.

#include <array>
#include <string_view>

namespace engcalc {

class ByteSet {
public:
    constexpr explicit ByteSet(std::string_view bytes) {
        for (char c : bytes) {
            members_[static_cast<unsigned char>(c)] = true;
        }
    }
    constexpr bool contains(char c) const { return members_[static_cast<unsigned char>(c)]; }

private:
    std::array<bool, 256> members_{};
};

} // namespace engcalc
