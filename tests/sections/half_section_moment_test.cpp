#include "half_section_moment.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "catalogs.h"
#include "codec.h"
#include "rolled_steel_properties.h"
#include "size_names.h"

namespace engcalc {
namespace {

struct Point {
    double x, y;
};

// Area, first and second moments about y = 0 of a closed polygon, counter-clockwise, by the
// shoelace sums: exact for straight edges.
struct PolygonMoments {
    double area = 0, first = 0, second = 0;
};

PolygonMoments momentsOf(const std::vector<Point>& p) {
    PolygonMoments m;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        const double cross = a.x * b.y - b.x * a.y;
        m.area += cross / 2;
        m.first += cross * (a.y + b.y) / 6;
        m.second += cross * (a.y * a.y + a.y * b.y + b.y * b.y) / 12;
    }
    return m;
}

// The drawn outline of one quarter (I, H) or one half (channel) of the section above the
// neutral axis, from the catalog's dimensions alone: web face at x = a, toe at x = a + w,
// inner flange face through the web corner at slope s, t below the top at mid-outstand,
// fillet r tangent to web and flange, rounding r1 tangent to flange and toe. Arcs are cut
// into short chords, which leave a relative error far below the tolerances below.
std::vector<Point> upperOutline(double h, double a, double w, double t, double s, double r,
                                double r1) {
    constexpr int chords = 4000;
    const double alpha = std::atan(s);
    const double tanPhi = std::tan(std::numbers::pi / 4 - alpha / 2);
    const double corner = h / 2 - t - w * s / 2; // web meets the inner flange face
    const double toe = h / 2 - t + w * s / 2;    // inner flange face meets the toe
    std::vector<Point> p{{0, 0}, {a, 0}};
    // root fillet, centre r off the web, swept from the web's tangent point to the flange's
    const Point c{a + r, corner - r * tanPhi};
    for (int i = 0; i <= chords; ++i) {
        const double angle = std::numbers::pi - (std::numbers::pi / 2 - alpha) * i / chords;
        p.push_back({c.x + r * std::cos(angle), c.y + r * std::sin(angle)});
    }
    // toe rounding, centre r1 inside the toe
    const Point d{a + w - r1, toe + r1 * tanPhi};
    for (int i = 0; i <= chords; ++i) {
        const double angle = (alpha - std::numbers::pi / 2) * (chords - i) / chords;
        p.push_back({d.x + r1 * std::cos(angle), d.y + r1 * std::sin(angle)});
    }
    p.push_back({a + w, h / 2});
    p.push_back({0, h / 2});
    return p;
}

struct Drawn {
    double area, Ix, S;
};

Drawn drawn(SectionFamily family, const SectionRowValues& row) {
    // columns: I-beam h b d t r; channel h b d t (r = t, r1 = t/2); H-beam H B t1 t2 r
    const double h = row[0], B = row[1], tw = row[2], t = row[3];
    std::vector<Point> p;
    double copies = 2;
    if (family == SectionFamily::IBeam) {
        const double r = row[4];
        const double r1 = std::floor(r / 2 * 10 + 0.5) / 10; // r/2 to 0.1 mm, halves up
        p = upperOutline(h, tw / 2, (B - tw) / 2, t, 1.0 / 6, r, r1);
    } else if (family == SectionFamily::Channel) {
        p = upperOutline(h, tw, B - tw, t, 0.1, t, t / 2);
        copies = 1;
    } else {
        p = upperOutline(h, tw / 2, (B - tw) / 2, t, 0, row[4], 0);
    }
    const PolygonMoments m = momentsOf(p);
    // the lower half mirrors the upper one
    return {2 * copies * m.area, 2 * copies * m.second, copies * m.first};
}

double catalogValue(SectionFamily family, const SectionRowValues& row, Property property) {
    for (const PropertyValue& v : RolledSteelProperties(family, row, 0)) {
        if (v.property == property) {
            return v.value;
        }
    }
    ADD_FAILURE() << "no such property";
    return 0;
}

class HalfSectionMoment : public ::testing::TestWithParam<SectionFamily> {};

// The outline S is taken from is the catalog's own: its area and second moment come back,
// and S is that outline's first moment.
TEST_P(HalfSectionMoment, OutlineGivesBackTheCatalogsAreaAndIxForEverySize) {
    const SectionFamily family = GetParam();
    const auto rows = catalogRows(family);
    ASSERT_FALSE(rows.empty());
    for (const SectionRowValues& row : rows) {
        SCOPED_TRACE(toUtf8(sizeName(family, row)));
        const Drawn d = drawn(family, row);
        const double A = catalogValue(family, row, Property::Area);
        const double Ix = catalogValue(family, row, Property::Ix);
        EXPECT_NEAR(d.area / A, 1, 1e-6);
        EXPECT_NEAR(d.Ix / Ix, 1, 1e-4);
        const auto S = halfSectionMoment(family, row);
        ASSERT_TRUE(S.has_value());
        EXPECT_NEAR(*S / d.S, 1, 1e-6);
    }
}

INSTANTIATE_TEST_SUITE_P(Beams, HalfSectionMoment,
                         ::testing::Values(SectionFamily::IBeam, SectionFamily::Channel,
                                           SectionFamily::HBeam));

// H 100×100×6×8, r = 10, by hand: flange 100·8 at 46 → 36 800; web 6·42²/2 → 5292; two
// fillets (1 − π/4)·100 at 42 − 0.22337·10 → 2·21.4602·39.7663 = 1706.79; S = 43 798.79 mm³.
TEST(HalfSectionMoment, SmallestHBeamByHand) {
    const auto S = halfSectionMoment(SectionFamily::HBeam, catalogRows(SectionFamily::HBeam)[0]);
    ASSERT_TRUE(S.has_value());
    EXPECT_NEAR(*S, 43798.79, 0.01);
}

TEST(HalfSectionMoment, AnglesHaveNone) {
    EXPECT_FALSE(
        halfSectionMoment(SectionFamily::EqualAngle, catalogRows(SectionFamily::EqualAngle)[0])
            .has_value());
}

} // namespace
} // namespace engcalc
