#include "principal_axes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "angle_section.h"
#include "catalogs.h"
#include "codec.h"
#include "custom_section.h"
#include "section_constants.h"

namespace engcalc {
namespace {

std::vector<PropertyValue> listOf(CustomShape shape, const std::vector<double>& dimensions,
                                  int flagRad = 0) {
    const CustomProperties properties = CustomSectionProperties(shape, dimensions, flagRad);
    EXPECT_TRUE(properties);
    return properties ? *properties : std::vector<PropertyValue>{};
}

// The value of a listed property; NaN when the list does not show it.
double valueOf(const std::vector<PropertyValue>& list, Property property) {
    const PropertyValue* found = findProperty(list, property);
    return found ? found->value : std::nan("");
}

void expectRelative(double actual, double expected, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * tolerance) << what;
}

// B1 = 300, d = 12, H = 200, B2 = 80, h = 60, t = 6, r = 10.
const std::vector<double> K_worked_t = {300, 12, 200, 80, 60, 6, 10};

TEST(PrincipalAxes, WorkedExampleOfTheLowercaseT) {
    const auto list = listOf(CustomShape::LowercaseT, K_worked_t);
    using enum Property;
    expectRelative(valueOf(list, Ixy), -5.3913720e6, 1e-6, "Ixy");
    expectRelative(valueOf(list, Iu), 2.4438644e7, 1e-6, "Iu");
    expectRelative(valueOf(list, Iv), 3.5300126e7, 1e-6, "Iv");
    expectRelative(valueOf(list, AngleDeg), 41.548422, 1e-6, "angle");
    expectRelative(valueOf(list, iu), 66.652429, 1e-6, "iu");
    expectRelative(valueOf(list, iv), 80.106094, 1e-6, "iv");
    expectRelative(valueOf(list, Wu), 1.7185973e5, 1e-6, "Wu");
    expectRelative(valueOf(list, Wv), 2.2257540e5, 1e-6, "Wv");
    // the farthest points: the plate's top right corner from u, a point of the right outer
    // bend from v
    EXPECT_NEAR(valueOf(list, Iu) / valueOf(list, Wu), 142.2011, 5e-5);
    EXPECT_NEAR(valueOf(list, Iv) / valueOf(list, Wv), 158.5985, 5e-5);
}

TEST(PrincipalAxes, UnderRadTheAngleIsListedInRadians) {
    const auto degrees = listOf(CustomShape::LowercaseT, K_worked_t, 0);
    const auto radians = listOf(CustomShape::LowercaseT, K_worked_t, 1);
    ASSERT_EQ(radians.size(), degrees.size());
    EXPECT_EQ(radians.back().property, Property::AngleRad);
    EXPECT_FALSE(findProperty(radians, Property::AngleDeg));
    expectRelative(radians.back().value, 41.548422 * K_pi / 180, 1e-6, "angle");
    EXPECT_EQ(toUtf8(radians.back().label()), " 主轴转角_(rad)：");
}

// H = 100, B1 = 60, d1 = 10, B2 = 30, d2 = 10, t = 10, from the three plates by hand:
//   bottom 30 × 10 = 300 at (15, 5), top 60 × 10 = 600 at (30, 95), web 10 × 80 = 800 at (5, 50);
//   A = 1700, xo = (4500 + 18000 + 4000)/1700 = 265/17, yo = (1500 + 57000 + 40000)/1700 = 985/17;
//   Ixy = Σ A·x·y − A·xo·yo = 22500 + 1710000 + 200000 − 1700·(265/17)·(985/17) = 6750000/17;
//   Ix = 2500 + 300·(900/17)² + 5000 + 600·(630/17)² + 426666.67 + 800·(135/17)²
//      = 109622500/51; Iy = 22500 + 300·(10/17)² + 180000 + 600·(245/17)² + 6666.67
//      + 800·(180/17)² = 21602500/51.
//   Iu, Iv = (Ix + Iy)/2 ∓ √(((Ix − Iy)/2)² + Ixy²) = 336612.6738, 2236426.542; the v axis at
//   ½·atan2(−Ixy, (Ix − Iy)/2) = −12.35411617°. Of the outline's eight corners the lower
//   corner of the top flange's tip (60, 90) lies farthest from u, 36.5242776, and the heel
//   (0, 0) farthest from v, 59.93463806: Wu = 9216.135016, Wv = 37314.42475;
//   iu = √(Iu/A) = 14.07151218, iv = 36.27044285.
TEST(PrincipalAxes, ChannelWithUnequalFlangesWorkedByHand) {
    const auto list = listOf(CustomShape::Channel, {100, 60, 10, 30, 10, 10});
    using enum Property;
    expectRelative(valueOf(list, Ixy), 6750000.0 / 17, 1e-12, "Ixy");
    expectRelative(valueOf(list, Ix), 109622500.0 / 51, 1e-12, "Ix");
    expectRelative(valueOf(list, Iy), 21602500.0 / 51, 1e-12, "Iy");
    expectRelative(valueOf(list, Iu), 336612.6738, 1e-9, "Iu");
    expectRelative(valueOf(list, Iv), 2236426.542, 1e-9, "Iv");
    expectRelative(valueOf(list, AngleDeg), -12.35411617, 1e-9, "angle");
    expectRelative(valueOf(list, Wu), 9216.135016, 1e-9, "Wu");
    expectRelative(valueOf(list, Wv), 37314.42475, 1e-9, "Wv");
    expectRelative(valueOf(list, iu), 14.07151218, 1e-9, "iu");
    expectRelative(valueOf(list, iv), 36.27044285, 1e-9, "iv");
    // after the channel's own 13 rows, in the list's order
    ASSERT_EQ(list.size(), 21u);
    std::vector<Property> listed;
    for (auto v = list.begin() + 13; v != list.end(); ++v) {
        listed.push_back(v->property);
    }
    EXPECT_EQ(listed, (std::vector<Property>{Ixy, Iu, Iv, Wu, Wv, iu, iv, AngleDeg}));
}

// Channels that are symmetric about a horizontal axis, or that are a plain rectangle, have no
// product of inertia: their lists stay the 13 rows of the channel.
TEST(PrincipalAxes, SymmetricChannelsListNoAxes) {
    const struct {
        const char* name;
        std::vector<double> dimensions;
    } cases[] = {
        {"equal flanges", {300, 100, 12, 100, 12, 8}},
        {"equal thin flanges on a tall web", {1000.3, 77.7, 0.3, 77.7, 0.3, 6.1}},
        {"flanges no wider than the web", {200, 10, 15, 10, 30, 10}},
        {"no flanges", {250, 90, 0, 40, 0, 9}},
        {"only the top flange, as wide as the web", {120, 9, 20, 70, 0, 9}},
    };
    for (const auto& c : cases) {
        const auto list = listOf(CustomShape::Channel, c.dimensions);
        EXPECT_EQ(list.size(), 13u) << c.name;
        EXPECT_FALSE(findProperty(list, Property::Ixy)) << c.name;
    }
}

// A lowercase t without its plate whose legs are equal is a U mirrored about its mid-width, and
// one without rib thickness is its plate alone: whatever rounding leaves of their product of
// inertia, their lists stay the 10 rows of the shape. A U whose legs differ by a micrometre is
// not symmetric and lists its axes, turned by a small angle.
TEST(PrincipalAxes, SymmetricLowercaseTListsNoAxes) {
    const struct {
        const char* name;
        std::vector<double> dimensions;
    } symmetric[] = {
        {"no plate width", {0, 12, 200, 80, 200, 6, 10}},
        {"no plate thickness", {300, 0, 200, 80, 200, 6, 10}},
        {"no plate, sharp inner bends", {0, 10, 150, 97.3, 150, 7.7, 0}},
        {"no rib thickness", {300, 12, 200, 80, 60, 0, 10}},
    };
    for (const auto& c : symmetric) {
        const auto list = listOf(CustomShape::LowercaseT, c.dimensions);
        EXPECT_EQ(list.size(), 10u) << c.name;
        EXPECT_FALSE(findProperty(list, Property::Ixy)) << c.name;
    }
    // as the dialog's "计算" lists the U from its texts
    const std::array<Text, 7> texts = {"0", "12", "200", "80", "200", "6", "10"};
    const CustomCalculation u = CalculateCustomSection(CustomShape::LowercaseT, texts);
    EXPECT_EQ(u.values.size(), 10u);
    for (const Text& line : u.lines) {
        EXPECT_EQ(line.find("Ixy"), Text::npos) << toUtf8(line);
    }

    const struct {
        const char* name;
        std::vector<double> dimensions;
    } asymmetric[] = {
        {"no plate, legs a micrometre apart", {0, 12, 200, 80, 199.999, 6, 10}},
        {"no plate, a short leg", {0, 12, 200, 80, 100, 6, 10}},
        {"a plate a micrometre wide", {0.001, 12, 200, 80, 200, 6, 10}},
    };
    for (const auto& c : asymmetric) {
        const auto list = listOf(CustomShape::LowercaseT, c.dimensions);
        EXPECT_EQ(list.size(), 18u) << c.name;
        EXPECT_NE(valueOf(list, Property::Ixy), 0) << c.name;
    }
    const auto nearly = listOf(CustomShape::LowercaseT, asymmetric[0].dimensions);
    expectRelative(valueOf(nearly, Property::Ixy), -24.87, 1e-3, "Ixy of legs 1 µm apart");
}

// A channel whose one remaining flange is as long as the web is high and as thick as the web
// is an equal-leg angle: its axes lie at 45°, the v axis along the line of symmetry.
TEST(PrincipalAxes, ChannelWithOneFlangeAsAnEqualLegAngle) {
    const auto list = listOf(CustomShape::Channel, {100, 50, 0, 100, 10, 10});
    using enum Property;
    expectRelative(valueOf(list, Ix), valueOf(list, Iy), 1e-12, "Ix = Iy");
    EXPECT_LT(valueOf(list, Ixy), 0);
    expectRelative(valueOf(list, AngleDeg), 45, 1e-12, "angle");
    expectRelative(valueOf(list, Iv), valueOf(list, Ix) - valueOf(list, Ixy), 1e-12, "Iv");
}

// Whatever the shape, the principal moments keep the sum and the product of the axis moments,
// and the moment about the listed v axis is the larger one.
TEST(PrincipalAxes, PrincipalMomentsKeepTheInvariantsOfTheAxisMoments) {
    const struct {
        const char* name;
        CustomShape shape;
        std::vector<double> dimensions;
    } cases[] = {
        {"channel, wider top flange", CustomShape::Channel, {300, 100, 12, 80, 10, 8}},
        {"channel, wider bottom flange", CustomShape::Channel, {300, 80, 12, 100, 10, 8}},
        {"channel, thicker bottom flange", CustomShape::Channel, {300, 80, 10, 80, 20, 8}},
        {"channel, one flange only", CustomShape::Channel, {160, 0, 0, 60, 8, 6}},
        {"channel, flat and wide", CustomShape::Channel, {40, 400, 12, 150, 15, 10}},
        {"lowercase t", CustomShape::LowercaseT, K_worked_t},
        {"lowercase t, narrow plate", CustomShape::LowercaseT, {20, 8, 120, 90, 100, 5, 6}},
        {"lowercase t, sharp inner bends", CustomShape::LowercaseT, {200, 10, 150, 60, 150, 8, 0}},
        {"lowercase t, short leg below the bend",
         CustomShape::LowercaseT,
         {300, 12, 200, 80, 10, 6, 10}},
    };
    for (const auto& c : cases) {
        const auto list = listOf(c.shape, c.dimensions);
        using enum Property;
        const double Ix_ = valueOf(list, Ix), Iy_ = valueOf(list, Iy), Ixy_ = valueOf(list, Ixy);
        const double Iu_ = valueOf(list, Iu), Iv_ = valueOf(list, Iv);
        ASSERT_TRUE(std::isfinite(Ixy_)) << c.name;
        EXPECT_NE(Ixy_, 0) << c.name;
        expectRelative(Iu_ + Iv_, Ix_ + Iy_, 1e-12, c.name);
        expectRelative(Iu_ * Iv_, Ix_ * Iy_ - Ixy_ * Ixy_, 1e-9, c.name);
        EXPECT_LE(Iu_, std::min(Ix_, Iy_)) << c.name;
        const double angle = valueOf(list, AngleDeg);
        EXPECT_GT(angle, -90) << c.name;
        EXPECT_LE(angle, 90) << c.name;
        const double a = angle * K_pi / 180, cs = std::cos(a), sn = std::sin(a);
        expectRelative(Ix_ * cs * cs - 2 * Ixy_ * sn * cs + Iy_ * sn * sn, Iv_, 1e-9, c.name);
        EXPECT_NEAR(valueOf(list, iu), std::sqrt(Iu_ / valueOf(list, Area)), 1e-9) << c.name;
    }
}

// A lowercase t whose short leg is lower than its bend draws no outline: Wu and Wv are left
// out, the other principal-axis rows stay.
TEST(PrincipalAxes, ShortLegBelowTheBendLeavesOutTheModuli) {
    const auto list = listOf(CustomShape::LowercaseT, {300, 12, 200, 80, 15.9, 6, 10});
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(list[10].property, Property::Ixy);
    EXPECT_FALSE(findProperty(list, Property::Wu));
    EXPECT_FALSE(findProperty(list, Property::Wv));
    // as high as the bend, the short leg has an outline again
    EXPECT_EQ(listOf(CustomShape::LowercaseT, {300, 12, 200, 80, 16, 6, 10}).size(), 18u);
}

// The lowercase t as a polygon that follows each bend's arcs in fine steps.
struct Polygon {
    std::vector<Point> points; // counter-clockwise
};

void addArc(Polygon& p, Point centre, double radius, double from, double to) {
    const int steps = 4096;
    for (int k = 0; k <= steps; ++k) {
        const double a = from + (to - from) * k / steps;
        p.points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
}

Polygon lowercaseTOutline(double B1, double d, double H, double B2, double h, double t, double r) {
    const double R = r + t, half = K_pi / 2;
    Polygon p;
    p.points.push_back({0, H});
    addArc(p, {R, R}, R, K_pi, K_pi + half); // outer left bend
    addArc(p, {B2 - R, R}, R, -half, 0);     // outer right bend
    p.points.push_back({B2, h});
    p.points.push_back({B2 - t, h});
    addArc(p, {B2 - R, R}, r, 0, -half); // inner right bend, walked backwards
    addArc(p, {R, R}, r, -half, -K_pi);  // inner left bend
    p.points.push_back({t, H});
    p.points.push_back({t / 2 + B1 / 2, H});
    p.points.push_back({t / 2 + B1 / 2, H + d});
    p.points.push_back({t / 2 - B1 / 2, H + d});
    p.points.push_back({t / 2 - B1 / 2, H});
    return p;
}

// Area, centroid and product of inertia about the centroid, by the polygon's edge sums.
struct PolygonFigures {
    double area = 0, cx = 0, cy = 0, Ixy = 0;
};

PolygonFigures figuresOf(const Polygon& p) {
    double a = 0, sx = 0, sy = 0, sxy = 0;
    for (std::size_t k = 0; k < p.points.size(); ++k) {
        const Point& u = p.points[k];
        const Point& v = p.points[(k + 1) % p.points.size()];
        const double cross = u.x * v.y - v.x * u.y;
        a += cross / 2;
        sx += (u.x + v.x) * cross / 6;
        sy += (u.y + v.y) * cross / 6;
        sxy += (u.x * v.y + 2 * u.x * u.y + 2 * v.x * v.y + v.x * u.y) * cross / 24;
    }
    PolygonFigures f;
    f.area = a;
    f.cx = sx / a;
    f.cy = sy / a;
    f.Ixy = sxy - a * f.cx * f.cy;
    return f;
}

double farthestFromLine(const Polygon& p, Point through, double angle) {
    double best = 0;
    for (const Point& q : p.points) {
        best = std::max(best, std::abs(-(q.x - through.x) * std::sin(angle) +
                                       (q.y - through.y) * std::cos(angle)));
    }
    return best;
}

// Ixy from the pieces, with the spandrels' own products, is the integral over the true
// outline; Wu and Wv divide by the farthest of its points, wherever on a bend that lies.
TEST(PrincipalAxes, LowercaseTAgreesWithAFinePolygonOfItsOutline) {
    const std::vector<std::vector<double>> cases = {
        K_worked_t,
        {20, 8, 120, 90, 100, 5, 6},
        {200, 10, 150, 60, 150, 8, 0},
        {120, 16, 80, 150, 40, 10, 25},
    };
    for (const auto& c : cases) {
        const auto list = listOf(CustomShape::LowercaseT, c);
        const PolygonFigures f =
            figuresOf(lowercaseTOutline(c[0], c[1], c[2], c[3], c[4], c[5], c[6]));
        using enum Property;
        const std::string name = "B1 = " + std::to_string(c[0]);
        expectRelative(valueOf(list, Area), f.area, 1e-6, name.c_str());
        expectRelative(valueOf(list, Ixy), f.Ixy, 1e-6, name.c_str());
        const Point centroid{valueOf(list, Xo), valueOf(list, Yo)};
        EXPECT_NEAR(centroid.x, f.cx, 1e-6) << name;
        EXPECT_NEAR(centroid.y, f.cy, 1e-6) << name;
        const double v = valueOf(list, AngleDeg) * K_pi / 180;
        const Polygon outline = lowercaseTOutline(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
        expectRelative(valueOf(list, Iu) / valueOf(list, Wu),
                       farthestFromLine(outline, centroid, v - K_pi / 2), 1e-6, name.c_str());
        expectRelative(valueOf(list, Iv) / valueOf(list, Wv),
                       farthestFromLine(outline, centroid, v), 1e-6, name.c_str());
    }
}

// The rolled angles, placed as the custom shapes are, have a negative product of inertia, and
// their principal axes are those the same moments give a custom shape.
TEST(PrincipalAxes, RolledAnglesHaveANegativeProductAndTheSameAxes) {
    for (const SectionFamily family : {SectionFamily::UnequalAngle, SectionFamily::EqualAngle}) {
        for (const SectionRowValues& row : catalogRows(family)) {
            const AngleSection a(row[0], row[1], row[2], row[3]);
            EXPECT_LT(a.productOfInertia(), 0) << row[0] << "x" << row[1] << "x" << row[2];
            const PrincipalAxes axes =
                principalAxesOf(a.momentX(), a.momentY(), a.productOfInertia());
            EXPECT_NEAR(axes.angle, a.principalAngle(), 1e-12) << row[0] << "x" << row[1];
            expectRelative(axes.Iu, a.momentU(), 1e-12, "Iu");
            expectRelative(axes.Iv, a.momentV(), 1e-12, "Iv");
        }
    }
}

// The angle of the v axis stays in (−90°, 90°]: a vertical v axis is +90°, never −90°.
TEST(PrincipalAxes, VerticalMajorAxisIsPlusNinetyDegrees) {
    EXPECT_EQ(principalAxesOf(1, 4, 0).angle, K_pi / 2);
    EXPECT_EQ(principalAxesOf(1, 4, -0.0).angle, K_pi / 2);
    EXPECT_EQ(principalAxesOf(4, 1, 0).angle, 0);
    EXPECT_NEAR(principalAxesOf(1, 4, 1e-9).angle, -K_pi / 2, 1e-9);
    EXPECT_GT(principalAxesOf(1, 4, 1e-9).angle, -K_pi / 2);
}

} // namespace
} // namespace engcalc
