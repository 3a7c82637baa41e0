#include "custom_section_input.h"

#include <cstddef>

namespace engcalc {

std::optional<CustomShape> customShapeOfItem(int index) {
    if (index < 0 || index >= K_custom_shape_count) {
        return std::nullopt;
    }
    return K_custom_shapes[static_cast<std::size_t>(index)];
}

std::optional<CustomCalculation> CalculateCustomSectionAndField(int typeIndex, int shapeIndex,
                                                                const std::array<Text, 7>& texts,
                                                                int flagRad) {
    if (typeIndex != 0) {
        return std::nullopt;
    }
    const std::optional<CustomShape> shape = customShapeOfItem(shapeIndex);
    if (!shape) {
        return std::nullopt;
    }
    return CalculateCustomSection(*shape, texts, flagRad);
}

} // namespace engcalc
