/*
 * Turns the dimension texts of a shape into its property values and lines, or into one message and
 * the index of the field to blame. CalculateCustomSection tests the texts for presence, then for
 * form, converts them and passes the numbers to CustomSectionProperties, which applies the shape's
 * check before choosing its formulas. Each stage returns at its first refusal, so later ones may
 * rely on earlier ones. Field indices follow the order of the shape's labels throughout, in the
 * check as well as in the formula calls.
 */
#include "custom_section.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

#include "codec.h"
#include "deck_plate_properties.h"
#include "dimension_text.h"
#include "number_text.h"
#include "plate_shape_properties.h"
#include "property_row.h"
#include "tube_properties.h"

namespace engcalc {

const Text& incompleteInputMessage() {
    static const Text message = cp936("输入数据不完整。");
    return message;
}

const Text& unreasonableInputMessage() {
    static const Text message = cp936("输入数据不合理。");
    return message;
}

namespace {

struct Condition {
    bool refuses;
    std::size_t firstField;
};

// The order of the list decides which field is reported when several conditions fail. All of them
// are already evaluated when the list is built, so none may depend on an earlier one having
// passed.
std::optional<std::size_t> firstRefusal(std::initializer_list<Condition> conditions) {
    for (const Condition& c : conditions) {
        if (c.refuses) {
            return c.firstField;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> customShapeRefusedField(CustomShape shape,
                                                   const std::vector<double>& values) {
    // Judged in extended precision, so that sums and doubles of huge dimensions are compared
    // as numbers instead of overflowing. Each condition names the first field it involves, in
    // the order of the shape's fields.
    using X = long double;
    const auto v = [&](std::size_t k) { return static_cast<X>(values.at(k)); };
    switch (shape) {
    case CustomShape::RoundTube: {
        const X D = v(0), t = v(1);
        // A wall of half the diameter is refused because no bore is left: D = 10 with t = 5 gives
        // 10 >= 10 and points at D.
        return firstRefusal({{D <= 0, 0}, {t <= 0, 1}, {2 * t >= D, 0}});
    }
    case CustomShape::RectTube: {
        // With H = 50, B = 20, t = 4 and r = 6 the walls and bends take 20, which passes although
        // the width has no flat part. The sign tests matter only when t + r is negative.
        const X H = v(0), B = v(1), t = v(2), r = v(3);
        // The height must exceed the two walls and bends; the width may equal them.
        return firstRefusal({{2 * (t + r) >= H, 0}, {2 * (t + r) > B, 1}, {H <= 0, 0}, {B < 0, 1}});
    }
    case CustomShape::IShape: {
        const X H = v(0), B1 = v(1), d1 = v(2), B2 = v(3), d2 = v(4), t = v(5);
        return firstRefusal(
            {{d1 + d2 >= H, 0}, {B1 < 0, 1}, {d1 < 0, 2}, {B2 < 0, 3}, {d2 < 0, 4}, {t < 0, 5}});
    }
    case CustomShape::Channel: {
        const X H = v(0), B1 = v(1), d1 = v(2), B2 = v(3), d2 = v(4), t = v(5);
        // B2 and d2 are judged before B1 and d1, so if both widths are negative, field 3 is
        // reported.
        return firstRefusal(
            {{d2 + d1 >= H, 0}, {B2 < 0, 3}, {d2 < 0, 4}, {B1 < 0, 1}, {d1 < 0, 2}, {t < 0, 5}});
    }
    case CustomShape::InvertedT: {
        const X H = v(0), B = v(1), d = v(2), t = v(3);
        return firstRefusal({{H < d, 0}, {B < t, 1}, {d < 0, 2}, {t < 0, 3}});
    }
    case CustomShape::LowercaseT: {
        const X H = v(2), B2 = v(3), h = v(4), t = v(5), r = v(6);
        // Each outer bend takes t + r of the bottom, and some flat must remain: B2 = 60 with t = 6
        // and r = 24 is refused.
        return firstRefusal({{2 * (t + r) >= B2, 3}, {H < h, 2}});
    }
    case CustomShape::ClosedU: {
        const X B1 = v(0), H = v(2), B2 = v(3), B3 = v(4), t = v(5);
        return firstRefusal({{B2 < B3, 3}, {H < t, 2}, {B1 < B2, 0}});
    }
    }
    // Reached only by a value outside the enumeration, which is thereby refused.
    return 0;
}

bool customShapeAccepts(CustomShape shape, const std::vector<double>& values) {
    // Tests whether a field is present, not its index: a refusal at field 0 is still a refusal.
    return !customShapeRefusedField(shape, values);
}

namespace {

// Indexes p without a bounds check, so the list must hold as many values as the shape has
// dimensions.
std::vector<PropertyValue> propertiesOf(CustomShape shape, const std::vector<double>& p,
                                        const std::optional<ClosedUBend>& bend, int flagRad) {
    switch (shape) {
    case CustomShape::RoundTube:
        return RoundTubeProperties(p[0], p[1]);
    case CustomShape::RectTube:
        return RectTubeProperties(p[0], p[1], p[2], p[3]);
    case CustomShape::IShape:
        return IShapeProperties(p[0], p[1], p[2], p[3], p[4], p[5]);
    case CustomShape::Channel:
        return ChannelProperties(p[0], p[1], p[2], p[3], p[4], p[5], flagRad);
    case CustomShape::InvertedT:
        return InvertedTProperties(p[0], p[1], p[2], p[3]);
    case CustomShape::LowercaseT:
        return LowercaseTProperties(p[0], p[1], p[2], p[3], p[4], p[5], p[6], flagRad);
    case CustomShape::ClosedU:
        return ClosedUProperties(bend.value(), p[0], p[1], p[2], p[3], p[4], p[5], p[6]);
    }
    return {};
}

} // namespace

CustomProperties CustomSectionProperties(CustomShape shape, const std::vector<double>& dimensions,
                                         int flagRad) {
    // The closed U's bend factors come from its slope, which is found before the check: a U
    // without height fails there.
    std::optional<ClosedUBend> bend;
    if (shape == CustomShape::ClosedU) {
        // H, B2 and B3: 200, 300 and 100 give a slope of (300 - 100) * 0.5 / 200 = 0.5.
        bend = closedUBendOf(dimensions.at(2), dimensions.at(3), dimensions.at(4));
    }
    if (const auto field = customShapeRefusedField(shape, dimensions)) {
        return RefusedField{*field};
    }
    return propertiesOf(shape, dimensions, bend, flagRad);
}

CustomCalculation CalculateCustomSection(CustomShape shape, std::span<const Text> texts,
                                         int flagRad) {
    const std::size_t n = static_cast<std::size_t>(parameterCount(shape));
    // a dimension without a text is as incomplete as an empty one
    for (std::size_t k = 0; k < n; ++k) {
        if (k >= texts.size() || texts[k].empty()) {
            return {{incompleteInputMessage()}, k};
        }
    }
    const std::span<const Text> fields = texts.first(n);
    // A separate pass, so an empty field anywhere outranks a malformed one before it.
    for (std::size_t k = 0; k < n; ++k) {
        if (!IsDimensionText(fields[k])) {
            return {{unreasonableInputMessage()}, k};
        }
    }
    std::vector<double> values;
    values.reserve(n);
    for (const Text& text : fields) {
        values.push_back(convertNumber(text));
    }
    const CustomProperties properties = CustomSectionProperties(shape, values, flagRad);
    if (!properties) {
        return {{unreasonableInputMessage()}, properties.fault().field};
    }
    return {propertyLines(*properties), std::nullopt, *properties};
}

} // namespace engcalc
