#include "rolled_steel_properties.h"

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

std::vector<PropertyRow> angleRows(const AngleSection& a, int flagRad) {
    const Labels& l = labels();
    const bool radians = flagRad == 1;
    return {
        {l.area, a.area()},
        {l.surface, a.surface()},
        {l.weight, a.weight()},
        {l.x0, a.centroidX()},
        {l.y0, a.centroidY()},
        {l.Ix, a.momentX()},
        {l.Iy, a.momentY()},
        {l.Iu, a.momentU()},
        {l.Iv, a.momentV()},
        {l.Wx, a.modulusX()},
        {l.Wy, a.modulusY()},
        {l.Wu, a.modulusU()},
        {l.Wv, a.modulusV()},
        {l.ix, a.radiusX()},
        {l.iy, a.radiusY()},
        {l.iu, a.radiusU()},
        {l.iv, a.radiusV()},
        radians ? PropertyRow{l.angleRad, a.principalAngle()}
                : PropertyRow{l.angleDeg, PrincipalAngleDegrees(a.principalAngle())},
    };
}

std::vector<PropertyRow> channelRows(const ChannelSection& c) {
    const Labels& l = labels();
    return {
        {l.area, c.area()},    {l.surface, c.surface()}, {l.weight, c.weight()},
        {l.x0, c.centroidX()}, {l.Ix, c.momentX()},      {l.Iy, c.momentY()},
        {l.Wx, c.modulusX()},  {l.Wy, c.modulusY()},     {l.ix, c.radiusX()},
        {l.iy, c.radiusY()},
    };
}

template <typename Beam> std::vector<PropertyRow> beamRows(const Beam& s) {
    const Labels& l = labels();
    return {
        {l.area, s.area()},   {l.surface, s.surface()}, {l.weight, s.weight()},
        {l.Ix, s.momentX()},  {l.Iy, s.momentY()},      {l.Wx, s.modulusX()},
        {l.Wy, s.modulusY()}, {l.ix, s.radiusX()},      {l.iy, s.radiusY()},
    };
}

} // namespace

double PrincipalAngleDegrees(double alphaRadians) {
    static const long double reciprocalPi = 1.0L / static_cast<long double>(K_pi);
    return static_cast<double>(static_cast<long double>(alphaRadians) * 180.0L * reciprocalPi);
}

std::vector<PropertyRow> RolledSteelProperties(int family, const SectionRowValues& row,
                                               int flagRad) {
    const auto& c = row;
    switch (family) {
    case K_family_unequal_angle:
    case K_family_equal_angle:
        return angleRows(AngleSection(c[0], c[1], c[2], c[3]), flagRad);
    case K_family_channel:
        // the catalog has no radius: a channel's inner radius equals its t
        return channelRows(ChannelSection(c[0], c[1], c[2], c[3], c[3], K_channel_slope));
    case K_family_ibeam:
        return beamRows(IBeamSection(c[0], c[1], c[2], c[3], c[4], K_ibeam_slope));
    case K_family_hbeam:
        return beamRows(HBeamSection(c[0], c[1], c[2], c[3], c[4]));
    default:
        return {};
    }
}

} // namespace engcalc
