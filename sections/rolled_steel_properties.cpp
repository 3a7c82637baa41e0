#include "rolled_steel_properties.h"

#include <utility>

#include "angle_section.h"
#include "channel_section.h"
#include "codec.h"
#include "hbeam_section.h"
#include "ibeam_section.h"
#include "section_constants.h"

namespace engcalc {
namespace {

// Each label is 17 bytes in code page 936; the leading blanks right-align the colons in the
// list's fixed-pitch font.
struct Labels {
    Text area = cp936("  截面积_(mm^2)：");
    Text surface = cp936(" 表面积_(m^2/m)：");
    Text weight = cp936("理论重量_(kg/m)：");
    Text x0 = cp936("        X0_(mm)：");
    Text y0 = cp936("        Y0_(mm)：");
    Text Ix = cp936("      Ix_(mm^4)：");
    Text Iy = cp936("      Iy_(mm^4)：");
    Text Iu = cp936("      Iu_(mm^4)：");
    Text Iv = cp936("      Iv_(mm^4)：");
    Text Wx = cp936("      Wx_(mm^3)：");
    Text Wy = cp936("      Wy_(mm^3)：");
    Text Wu = cp936("      Wu_(mm^3)：");
    Text Wv = cp936("      Wv_(mm^3)：");
    Text ix = cp936("        ix_(mm)：");
    Text iy = cp936("        iy_(mm)：");
    Text iu = cp936("        iu_(mm)：");
    Text iv = cp936("        iv_(mm)：");
    Text angleDeg = cp936(" 主轴转角_(deg)：");
    Text angleRad = cp936(" 主轴转角_(rad)：");
};

const Labels& labels() {
    static const Labels l;
    return l;
}

// Rows are built in place: the labels are longer than a short string, so every copy costs
// an allocation, and the dialog builds a list on every view.
class RowList {
public:
    explicit RowList(std::size_t count) { rows_.reserve(count); }
    RowList& add(const Text& label, double value) {
        rows_.emplace_back(PropertyRow{label, value});
        return *this;
    }
    std::vector<PropertyRow> take() { return std::move(rows_); }

private:
    std::vector<PropertyRow> rows_;
};

std::vector<PropertyRow> angleRows(const AngleSection& a, int flagRad) {
    const Labels& l = labels();
    RowList rows(18);
    rows.add(l.area, a.area())
        .add(l.surface, a.surface())
        .add(l.weight, a.weight())
        .add(l.x0, a.centroidX())
        .add(l.y0, a.centroidY())
        .add(l.Ix, a.momentX())
        .add(l.Iy, a.momentY())
        .add(l.Iu, a.momentU())
        .add(l.Iv, a.momentV())
        .add(l.Wx, a.modulusX())
        .add(l.Wy, a.modulusY())
        .add(l.Wu, a.modulusU())
        .add(l.Wv, a.modulusV())
        .add(l.ix, a.radiusX())
        .add(l.iy, a.radiusY())
        .add(l.iu, a.radiusU())
        .add(l.iv, a.radiusV());
    if (flagRad == 1) {
        rows.add(l.angleRad, a.principalAngle());
    } else {
        rows.add(l.angleDeg, principalAngleDegrees(a.principalAngle()));
    }
    return rows.take();
}

std::vector<PropertyRow> channelRows(const ChannelSection& c) {
    const Labels& l = labels();
    RowList rows(10);
    rows.add(l.area, c.area())
        .add(l.surface, c.surface())
        .add(l.weight, c.weight())
        .add(l.x0, c.centroidX())
        .add(l.Ix, c.momentX())
        .add(l.Iy, c.momentY())
        .add(l.Wx, c.modulusX())
        .add(l.Wy, c.modulusY())
        .add(l.ix, c.radiusX())
        .add(l.iy, c.radiusY());
    return rows.take();
}

template <typename Beam> std::vector<PropertyRow> beamRows(const Beam& s) {
    const Labels& l = labels();
    RowList rows(9);
    rows.add(l.area, s.area())
        .add(l.surface, s.surface())
        .add(l.weight, s.weight())
        .add(l.Ix, s.momentX())
        .add(l.Iy, s.momentY())
        .add(l.Wx, s.modulusX())
        .add(l.Wy, s.modulusY())
        .add(l.ix, s.radiusX())
        .add(l.iy, s.radiusY());
    return rows.take();
}

} // namespace

double principalAngleDegrees(double alphaRadians) {
    static const long double reciprocalPi = 1.0L / static_cast<long double>(K_pi);
    return static_cast<double>(static_cast<long double>(alphaRadians) * 180.0L * reciprocalPi);
}

std::vector<PropertyRow> RolledSteelProperties(SectionFamily family, const SectionRowValues& row,
                                               int flagRad) {
    const auto& c = row;
    switch (family) {
    case SectionFamily::UnequalAngle:
    case SectionFamily::EqualAngle:
        return angleRows(AngleSection(c[0], c[1], c[2], c[3]), flagRad);
    case SectionFamily::Channel:
        // the catalog has no radius: a channel's inner radius equals its t
        return channelRows(ChannelSection(c[0], c[1], c[2], c[3], c[3], K_channel_slope));
    case SectionFamily::IBeam:
        return beamRows(IBeamSection(c[0], c[1], c[2], c[3], c[4], K_ibeam_slope));
    case SectionFamily::HBeam:
        return beamRows(HBeamSection(c[0], c[1], c[2], c[3], c[4]));
    case SectionFamily::Custom:
        break;
    }
    return {};
}

} // namespace engcalc
