#pragma once
// The properties a section's list can show, each with its label, its unit and its scale to
// the centimetre units of the published steel tables.

#include <span>
#include <string_view>
#include <vector>

#include "text.h"

namespace engcalc {

// Named as the lists name them; the centroid distances keep their case and digit as written.
enum class Property {
    Area,
    Surface,
    Weight,
    X0,
    Y0,
    Xo,
    Yo,
    xo,
    yo,
    Ix,
    Iy,
    Iu,
    Iv,
    Wx,
    Wy,
    Wu,
    Wv,
    Wxu,
    Wxd,
    Wyl,
    Wyr,
    ix,
    iy,
    iu,
    iv,
    AngleDeg, // the principal-axis angle in degrees
    AngleRad, // and in radians
    Ixy,      // the product of inertia, listed for the asymmetric custom shapes only
};

struct PropertyFacts {
    Property property;
    std::string_view label;  // as the list shows it, 17 bytes in code page 936 (UTF-8 here)
    std::string_view name;   // the label's name before "_(": what a condition names
    std::string_view unit;   // in millimetres as the list shows it
    std::string_view cmUnit; // in the published tables' units
    double cmDivisor;        // takes a value in `unit` to `cmUnit`
};

// Every property, one row each, in the order of the enum.
std::span<const PropertyFacts> propertyFacts();
const PropertyFacts& factsOf(Property property);

// The list label in code page 936 ("      Ix_(mm^4)：").
const Text& propertyLabel(Property property);
// The name in code page 936 ("Ix", "截面积").
const Text& propertyName(Property property);
// The unit in millimetres ("mm^4") or in centimetres ("cm^4"); units that are not lengths
// ("kg/m", "deg") are the same in both.
const Text& propertyUnit(Property property, bool centimetres);

// One property of a section and its value in the list's unit.
struct PropertyValue {
    Property property = Property::Area;
    double value = 0;
    bool operator==(const PropertyValue&) const = default;
    const Text& label() const { return propertyLabel(property); }
};

// The value of a property in a list, or nothing when the list does not show it.
const PropertyValue* findProperty(const std::vector<PropertyValue>& values, Property property);

} // namespace engcalc
