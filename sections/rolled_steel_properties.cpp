/*
 * Works out the property list of one catalog row. RolledSteelProperties reads the dimensions its
 * family needs, builds the matching section object from them and hands it to a function that
 * collects the object's values in a ValueList. The order of the add calls is the order of the
 * resulting list, so moving a call moves the property for whoever reads the list by position.
 */
#include "rolled_steel_properties.h"

#include <utility>

#include "angle_section.h"
#include "channel_section.h"
#include "hbeam_section.h"
#include "ibeam_section.h"
#include "section_constants.h"

namespace engcalc {
namespace {

// Values are added in place: the dialog builds a list on every view.
class ValueList {
public:
    // The count only reserves memory; a wrong one costs a reallocation or some space, but loses no
    // value.
    explicit ValueList(std::size_t count) { values_.reserve(count); }
    ValueList& add(Property property, double value) {
        values_.push_back({property, value});
        return *this;
    }
    // Moves the values out, so this is the last call on a list.
    std::vector<PropertyValue> take() { return std::move(values_); }

private:
    std::vector<PropertyValue> values_;
};

std::vector<PropertyValue> angleValues(const AngleSection& a, int flagRad) {
    using enum Property;
    ValueList list(18);
    list.add(Area, a.area())
        .add(Surface, a.surface())
        .add(Weight, a.weight())
        .add(X0, a.centroidX())
        .add(Y0, a.centroidY())
        .add(Ix, a.momentX())
        .add(Iy, a.momentY())
        .add(Iu, a.momentU())
        .add(Iv, a.momentV())
        .add(Wx, a.modulusX())
        .add(Wy, a.modulusY())
        .add(Wu, a.modulusU())
        .add(Wv, a.modulusV())
        .add(ix, a.radiusX())
        .add(iy, a.radiusY())
        .add(iu, a.radiusU())
        .add(iv, a.radiusV());
    // Any flag other than 1 gives degrees. One of the two angles is added to the 17 values above,
    // so the list has 18 entries either way.
    if (flagRad == 1) {
        list.add(AngleRad, a.principalAngle());
    } else {
        list.add(AngleDeg, principalAngleDegrees(a.principalAngle()));
    }
    return list.take();
}

std::vector<PropertyValue> channelValues(const ChannelSection& c) {
    using enum Property;
    ValueList list(10);
    list.add(Area, c.area())
        .add(Surface, c.surface())
        .add(Weight, c.weight())
        .add(X0, c.centroidX())
        .add(Ix, c.momentX())
        .add(Iy, c.momentY())
        .add(Wx, c.modulusX())
        .add(Wy, c.modulusY())
        .add(ix, c.radiusX())
        .add(iy, c.radiusY());
    return list.take();
}

// One template serves I-beams and H-beams, as both classes have the member functions called here.
template <typename Beam> std::vector<PropertyValue> beamValues(const Beam& s) {
    using enum Property;
    ValueList list(9);
    list.add(Area, s.area())
        .add(Surface, s.surface())
        .add(Weight, s.weight())
        .add(Ix, s.momentX())
        .add(Iy, s.momentY())
        .add(Wx, s.modulusX())
        .add(Wy, s.modulusY())
        .add(ix, s.radiusX())
        .add(iy, s.radiusY());
    return list.take();
}

} // namespace

double principalAngleDegrees(double alphaRadians) {
    static const long double reciprocalPi = 1.0L / static_cast<long double>(K_pi);
    // The product stays in long double and is rounded to double once, at the end; 0.7854 radians
    // give about 45 degrees.
    return static_cast<double>(static_cast<long double>(alphaRadians) * 180.0L * reciprocalPi);
}

std::vector<PropertyValue> RolledSteelProperties(SectionFamily family, const SectionRowValues& row,
                                                 int flagRad) {
    // A dimension the family does not have is read as 0, without an error.
    const auto dimension = [&](Dimension d) { return dimensionOf(family, row, d).value_or(0); };
    using enum Dimension;
    switch (family) {
    case SectionFamily::UnequalAngle:
    case SectionFamily::EqualAngle:
        return angleValues(AngleSection(dimension(B), dimension(b), dimension(d), dimension(r)),
                           flagRad);
    case SectionFamily::Channel:
        // the catalog has no radius: a channel's inner radius equals its t
        return channelValues(ChannelSection(dimension(h), dimension(b), dimension(d), dimension(t),
                                            dimension(t), K_channel_slope));
    case SectionFamily::IBeam:
        return beamValues(IBeamSection(dimension(h), dimension(b), dimension(d), dimension(t),
                                       dimension(r), K_ibeam_slope));
    case SectionFamily::HBeam:
        return beamValues(
            HBeamSection(dimension(H), dimension(B), dimension(t1), dimension(t2), dimension(r)));
    case SectionFamily::Custom:
        break;
    }
    // Reached by the custom type; the empty list tells the caller there is nothing to show.
    return {};
}

} // namespace engcalc
