// Arbitrary dimension texts for every custom shape: the calculation ends in a property list,
// one of the two messages or a reported failure, never in a crash or a list that shows an
// infinity or a NaN that the arithmetic should have refused.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "custom_section.h"
#include "custom_shape.h"
#include "dimension_text.h"
#include "errors.h"

namespace {

using namespace engcalc;

[[noreturn]] void fail() {
    std::abort();
}

// A byte stream read front to back; exhausted, it yields zeros.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t byte() {
        if (size == 0) {
            return 0;
        }
        --size;
        return *data++;
    }
};

// Raw texts separated by newlines: reaches the checks and the number conversion.
std::array<Text, 7> rawTexts(Input& in) {
    std::array<Text, 7> texts;
    std::size_t k = 0;
    while (in.size > 0 && k < texts.size()) {
        const char c = static_cast<char>(in.byte());
        if (c == '\n') {
            ++k;
        } else {
            texts[k] += c;
        }
    }
    return texts;
}

// Numbers written as texts from raw 64-bit patterns: reaches the shape checks and the
// formulas with every kind of magnitude, zeros and equal values included.
std::array<Text, 7> numberTexts(Input& in) {
    std::array<Text, 7> texts;
    for (Text& text : texts) {
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) {
            bits = bits << 8 | in.byte();
        }
        double value;
        std::memcpy(&value, &bits, sizeof value);
        const std::uint8_t small = static_cast<std::uint8_t>(bits & 0xff);
        if ((bits >> 56) == 0) {
            value = small % 32; // small whole numbers make the boundary cases likely
        }
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.assign(buffer, result.ptr);
    }
    return texts;
}

void checkLines(const std::vector<Text>& lines, const std::array<Text, 7>& texts, int n) {
    bool someEmpty = false, someRefused = false;
    for (int k = 0; k < n; ++k) {
        someEmpty = someEmpty || texts[static_cast<std::size_t>(k)].empty();
        someRefused = someRefused || !IsDimensionText(texts[static_cast<std::size_t>(k)]);
    }
    if (lines.size() == 1) {
        if (someEmpty != (lines[0] == incompleteInputMessage())) {
            fail();
        }
        if (!someEmpty && lines[0] != unreasonableInputMessage()) {
            fail();
        }
        return;
    }
    if (someEmpty || someRefused || lines.size() % 2 == 0) {
        fail();
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Text& line = lines[k];
        if ((k % 2 == 1) != line.empty()) {
            fail();
        }
        if (line.find("INF") != Text::npos || line.find("NAN") != Text::npos) {
            fail();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    const std::uint8_t mode = in.byte();
    const CustomShape shape = K_custom_shapes[mode % K_custom_shapes.size()];
    const int n = parameterCount(shape);
    const std::array<Text, 7> texts = (mode & 0x80) ? numberTexts(in) : rawTexts(in);

    try {
        checkLines(CalculateCustomSection(shape, texts).lines, texts, n);
    } catch (const ReportedError&) {
        // The error report: the dialog's list keeps its lines.
    }
    return 0;
}
