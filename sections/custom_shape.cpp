/*
 * Holds the name and dimension captions of each shape and hands them out in code page 936. The
 * UTF-8 table is converted as a whole on the first request, and later calls read the stored
 * result. A shape's enum value is its row index, so the rows must keep the order of CustomShape.
 */
#include "custom_shape.h"

#include <array>

#include "codec.h"

namespace engcalc {
namespace {

struct ShapeEntry {
    const char* name;
    std::vector<const char*> labels;
};

// UTF-8 here, converted once into code page 936 below. Built on first use, so that other
// static objects may ask for it.
const std::array<ShapeEntry, K_custom_shape_count>& shapeEntries() {
    static const std::array<ShapeEntry, K_custom_shape_count> entries = {{
        {"圆管", {"D：", "t："}},
        {"矩形管", {"H：", "B：", "t：", "r："}},
        {"工字型", {" H：", "B1：", "d1：", "B2：", "d2：", " t："}},
        {"槽型", {" H：", "B1：", "d1：", "B2：", "d2：", " t："}},
        {"倒T型", {"H：", "B：", "d：", "t："}},
        {"t型", {"B1：", " d：", " H：", "B2：", " h：", " t：", " r："}},
        {"闭口U型", {"B1：", " d：", " H：", "B2：", "B3：", " t：", " r："}},
    }};
    return entries;
}

struct ShapeTexts {
    Text name;
    std::vector<Text> labels;
};

const ShapeTexts& textsOf(CustomShape shape) {
    static const std::array<ShapeTexts, K_custom_shape_count> texts = [] {
        std::array<ShapeTexts, K_custom_shape_count> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all[i].name = cp936(shapeEntries()[i].name);
            for (const char* label : shapeEntries()[i].labels) {
                all[i].labels.push_back(cp936(label));
            }
        }
        return all;
    }();
    return texts.at(static_cast<std::size_t>(shape));
}

} // namespace

Text shapeName(CustomShape shape) {
    return textsOf(shape).name;
}

int parameterCount(CustomShape shape) {
    // The caption list alone sets the count, so adding a caption also makes CalculateCustomSection
    // demand another text. Caption order must match the field indices used there: for LowercaseT,
    // index 2 is H.
    return static_cast<int>(textsOf(shape).labels.size());
}

std::vector<Text> parameterLabels(CustomShape shape) {
    return textsOf(shape).labels;
}

} // namespace engcalc
