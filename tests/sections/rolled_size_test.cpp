#include <gtest/gtest.h>

#include <string>

#include "angle_section.h"
#include "codec.h"
#include "rolled_size.h"

namespace engcalc {
namespace {

// Angles are sizes as the design checks take them: their legs, their names as engineers write
// them, and the principal radii (iu the smaller, iv the larger) beside the radii about the
// legs' axes; the other families' principal radii are iy and ix.
TEST(RolledSize, AnglesWithTheirLegsAndPrincipalRadii) {
    struct Case {
        SectionFamily family;
        std::size_t row;
        const char* name;
        const char* shortName;
        double B, b, t, r;
    };
    const Case cases[] = {
        {SectionFamily::EqualAngle, 0, "L2_20×3", "L20×3", 20, 20, 3, 3.5},
        {SectionFamily::UnequalAngle, 0, "L2.5/1.6_25×16×3", "L25×16×3", 25, 16, 3, 3.5},
    };
    for (const Case& c : cases) {
        const std::optional<RolledSize> size = rolledSize(c.family, c.row);
        ASSERT_TRUE(size) << c.name;
        EXPECT_EQ(toUtf8(size->name), c.name);
        EXPECT_EQ(toUtf8(size->shortName), c.shortName);
        EXPECT_EQ(size->legs.B, c.B) << c.name;
        EXPECT_EQ(size->legs.b, c.b) << c.name;
        EXPECT_EQ(size->legs.t, c.t) << c.name;
        EXPECT_EQ(size->legs.r, c.r) << c.name;
        const AngleSection a(c.B, c.b, c.t, c.r);
        EXPECT_EQ(size->area, a.area()) << c.name;
        EXPECT_EQ(size->weight, a.weight()) << c.name;
        EXPECT_EQ(size->iMin, a.radiusU()) << c.name;
        EXPECT_EQ(size->iMax, a.radiusV()) << c.name;
        EXPECT_LT(size->iMin, size->ix) << c.name;
        EXPECT_GT(size->iMax, size->iy) << c.name;
    }
    // L10_100×10 as engineers name it
    const RolledSize l100 = *rolledSize(SectionFamily::EqualAngle, 63);
    EXPECT_EQ(toUtf8(l100.name), "L10_100×10");
    EXPECT_EQ(toUtf8(l100.shortName), "L100×10");
    EXPECT_EQ(catalogRows(SectionFamily::EqualAngle).size(), 114u);
    EXPECT_FALSE(rolledSize(SectionFamily::EqualAngle, 114));
    EXPECT_FALSE(rolledSize(SectionFamily::Custom, 0));
    // a flanged size as before, with its principal radii
    const RolledSize i = *rolledSize(SectionFamily::IBeam, 0);
    EXPECT_EQ(toUtf8(i.shortName), "I10");
    EXPECT_EQ(i.iMin, i.iy);
    EXPECT_EQ(i.iMax, i.ix);
    EXPECT_FALSE(flangedSize(SectionFamily::EqualAngle, 0));
}

} // namespace
} // namespace engcalc
