#include "section_property.h"

#include <array>
#include <cstddef>

#include "codec.h"

namespace engcalc {
namespace {

// The leading blanks right-align the colons in the list's fixed-pitch font.
constexpr auto K_properties = std::to_array<PropertyFacts>({
    {Property::Area, "  截面积_(mm^2)：", "截面积", "mm^2", "cm^2", 100},
    {Property::Surface, " 表面积_(m^2/m)：", "表面积", "m^2/m", "m^2/m", 1},
    {Property::Weight, "理论重量_(kg/m)：", "理论重量", "kg/m", "kg/m", 1},
    {Property::X0, "        X0_(mm)：", "X0", "mm", "cm", 10},
    {Property::Y0, "        Y0_(mm)：", "Y0", "mm", "cm", 10},
    {Property::Xo, "        Xo_(mm)：", "Xo", "mm", "cm", 10},
    {Property::Yo, "        Yo_(mm)：", "Yo", "mm", "cm", 10},
    {Property::xo, "        xo_(mm)：", "xo", "mm", "cm", 10},
    {Property::yo, "        yo_(mm)：", "yo", "mm", "cm", 10},
    {Property::Ix, "      Ix_(mm^4)：", "Ix", "mm^4", "cm^4", 1e4},
    {Property::Iy, "      Iy_(mm^4)：", "Iy", "mm^4", "cm^4", 1e4},
    {Property::Iu, "      Iu_(mm^4)：", "Iu", "mm^4", "cm^4", 1e4},
    {Property::Iv, "      Iv_(mm^4)：", "Iv", "mm^4", "cm^4", 1e4},
    {Property::Wx, "      Wx_(mm^3)：", "Wx", "mm^3", "cm^3", 1e3},
    {Property::Wy, "      Wy_(mm^3)：", "Wy", "mm^3", "cm^3", 1e3},
    {Property::Wu, "      Wu_(mm^3)：", "Wu", "mm^3", "cm^3", 1e3},
    {Property::Wv, "      Wv_(mm^3)：", "Wv", "mm^3", "cm^3", 1e3},
    {Property::Wxu, "     Wxu_(mm^3)：", "Wxu", "mm^3", "cm^3", 1e3},
    {Property::Wxd, "     Wxd_(mm^3)：", "Wxd", "mm^3", "cm^3", 1e3},
    {Property::Wyl, "     Wyl_(mm^3)：", "Wyl", "mm^3", "cm^3", 1e3},
    {Property::Wyr, "     Wyr_(mm^3)：", "Wyr", "mm^3", "cm^3", 1e3},
    {Property::ix, "        ix_(mm)：", "ix", "mm", "cm", 10},
    {Property::iy, "        iy_(mm)：", "iy", "mm", "cm", 10},
    {Property::iu, "        iu_(mm)：", "iu", "mm", "cm", 10},
    {Property::iv, "        iv_(mm)：", "iv", "mm", "cm", 10},
    {Property::AngleDeg, " 主轴转角_(deg)：", "主轴转角", "deg", "deg", 1},
    {Property::AngleRad, " 主轴转角_(rad)：", "主轴转角", "rad", "rad", 1},
    // custom shapes only: no rolled list or section table column shows it
    {Property::Ixy, "     Ixy_(mm^4)：", "Ixy", "mm^4", "cm^4", 1e4},
    {Property::Sx, "      Sx_(mm^3)：", "Sx", "mm^3", "cm^3", 1e3},
    {Property::IxSx, "     Ix/Sx_(mm)：", "Ix/Sx", "mm", "cm", 10},
});

// The code page 936 texts of every row, made once: the lists are built on every view.
struct PropertyTexts {
    Text label, name, unit, cmUnit;
};

const std::array<PropertyTexts, K_properties.size()>& propertyTexts() {
    static const auto texts = [] {
        std::array<PropertyTexts, K_properties.size()> out;
        for (std::size_t k = 0; k < K_properties.size(); ++k) {
            const PropertyFacts& f = K_properties[k];
            out[k] = {cp936(f.label), cp936(f.name), cp936(f.unit), cp936(f.cmUnit)};
        }
        return out;
    }();
    return texts;
}

std::size_t indexOf(Property property) {
    return static_cast<std::size_t>(property);
}

} // namespace

std::span<const PropertyFacts> propertyFacts() {
    return K_properties;
}

const PropertyFacts& factsOf(Property property) {
    return K_properties[indexOf(property)];
}

const Text& propertyLabel(Property property) {
    return propertyTexts()[indexOf(property)].label;
}

const Text& propertyName(Property property) {
    return propertyTexts()[indexOf(property)].name;
}

const Text& propertyUnit(Property property, bool centimetres) {
    const PropertyTexts& t = propertyTexts()[indexOf(property)];
    return centimetres ? t.cmUnit : t.unit;
}

const PropertyValue* findProperty(const std::vector<PropertyValue>& values, Property property) {
    for (const PropertyValue& v : values) {
        if (v.property == property) {
            return &v;
        }
    }
    return nullptr;
}

} // namespace engcalc
