#include "rolled_size.h"

#include "angle_section.h"
#include "channel_section.h"
#include "codec.h"
#include "hbeam_section.h"
#include "ibeam_section.h"
#include "number_text.h"
#include "size_names.h"

namespace engcalc {
namespace {

template <typename Section> void takeFigures(const Section& s, RolledSize& size) {
    size.area = s.area();
    size.weight = s.weight();
    size.Ix = s.momentX();
    size.Iy = s.momentY();
    size.Wx = s.modulusX();
    size.Wy = s.modulusY();
    size.ix = s.radiusX();
    size.iy = s.radiusY();
}

// The letter of a channel or I-beam variant: 0, 1, 2 are a, b, c; other codes have none.
const char* variantLetter(double code) {
    static constexpr const char* letters[] = {"a", "b", "c"};
    return code >= 0 && code < 3 ? letters[static_cast<int>(code)] : "";
}

// The number of a channel or I-beam is its depth in centimetres: [25a, I32b, [6.5.
Text shortNameOf(const RolledSize& size, const SectionRowValues& values) {
    const FlangedOutline& o = size.outline;
    switch (size.family) {
    case SectionFamily::Channel:
    case SectionFamily::IBeam: {
        const Text mark = size.family == SectionFamily::IBeam ? "I" : "[";
        const double code = variantCodeOf(size.family, values).value_or(-1);
        const auto depth = static_cast<double>(static_cast<long double>(o.h) / 10.0L);
        return mark + normalForm(depth) + variantLetter(code);
    }
    case SectionFamily::HBeam: {
        const Text times = cp936("×");
        return hSeriesName(size.series.value_or(HSeries::HW)) + normalForm(o.h) + times +
               normalForm(o.B) + times + normalForm(o.tw) + times + normalForm(o.t);
    }
    case SectionFamily::UnequalAngle:
    case SectionFamily::EqualAngle: {
        // L100×10 of an equal angle, L100×63×8 of an unequal one
        const Text times = cp936("×");
        Text name(1, 'L');
        name.append(normalForm(size.legs.B)).append(times);
        if (size.family == SectionFamily::UnequalAngle) {
            name.append(normalForm(size.legs.b)).append(times);
        }
        return name.append(normalForm(size.legs.t));
    }
    default:
        return size.name;
    }
}

std::optional<RolledSize> angleSize(SectionFamily family, std::size_t row) {
    const auto rows = catalogRows(family);
    if (!isAngleFamily(family) || row >= rows.size()) {
        return std::nullopt;
    }
    const SectionRowValues& values = rows[row];
    const auto mm = [&](Dimension d) { return dimensionOf(family, values, d).value_or(0); };
    RolledSize size;
    size.family = family;
    size.row = row;
    size.name = sizeName(family, values);
    size.legs = {mm(Dimension::B), mm(Dimension::b), mm(Dimension::d), mm(Dimension::r)};
    const AngleSection a(size.legs.B, size.legs.b, size.legs.t, size.legs.r);
    takeFigures(a, size);
    size.iMin = a.radiusU();
    size.iMax = a.radiusV();
    size.shortName = shortNameOf(size, values);
    return size;
}

} // namespace

bool isFlangedFamily(SectionFamily family) {
    return family == SectionFamily::Channel || family == SectionFamily::IBeam ||
           family == SectionFamily::HBeam;
}

std::optional<RolledSize> flangedSize(SectionFamily family, std::size_t row) {
    const auto rows = catalogRows(family);
    if (!isFlangedFamily(family) || row >= rows.size()) {
        return std::nullopt;
    }
    const SectionRowValues& values = rows[row];
    RolledSize size;
    size.family = family;
    size.row = row;
    size.name = sizeName(family, values);
    size.outline = *flangedOutline(family, values);
    const FlangedOutline& o = size.outline;
    switch (family) {
    case SectionFamily::IBeam:
        takeFigures(IBeamSection(o.h, o.B, o.tw, o.t, o.r, o.s), size);
        break;
    case SectionFamily::Channel:
        takeFigures(ChannelSection(o.h, o.B, o.tw, o.t, o.r, o.s), size);
        break;
    default:
        size.series = hSeriesOfRow(row);
        takeFigures(HBeamSection(o.h, o.B, o.tw, o.t, o.r), size);
        break;
    }
    size.Sx = halfSectionMoment(family, values).value_or(0);
    size.iMin = size.iy;
    size.iMax = size.ix;
    size.shortName = shortNameOf(size, values);
    return size;
}

std::vector<RolledSize> flangedSizes(SectionFamily family) {
    std::vector<RolledSize> sizes;
    for (std::size_t row = 0; isFlangedFamily(family) && row < catalogRows(family).size(); ++row) {
        sizes.push_back(*flangedSize(family, row));
    }
    return sizes;
}

bool isAngleFamily(SectionFamily family) {
    return family == SectionFamily::EqualAngle || family == SectionFamily::UnequalAngle;
}

std::optional<RolledSize> rolledSize(SectionFamily family, std::size_t row) {
    return isAngleFamily(family) ? angleSize(family, row) : flangedSize(family, row);
}

} // namespace engcalc
