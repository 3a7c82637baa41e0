/*
 * Checks the property list of rolled steel sections in two ways. Text checks take a catalog row by
 * its listed name, pass it through RolledSteelProperties and propertyLines, and compare the
 * resulting UTF-8 lines with expected labels and eight-digit values. Numeric checks build
 * AngleSection, IBeamSection and ChannelSection objects directly, or sweep whole catalogs, and
 * test geometric relations such as symmetry, principal axes, toe radii and farthest fibres. The
 * text checks rely on sizeNames and catalogRows sharing one index order, because a name's position
 * selects its row.
 */
#include "rolled_steel_properties.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "angle_section.h"
#include "catalogs.h"
#include "channel_section.h"
#include "codec.h"
#include "ibeam_section.h"
#include "section_constants.h"
#include "size_names.h"

namespace engcalc {
namespace {

using enum SectionFamily;

// The row of a catalog size, found by its listed name.
SectionRowValues rowNamed(SectionFamily family, const std::string& utf8Name) {
    // Names and rows are parallel lists, so the index of the matching name is used directly on
    // catalogRows. Reordering one list without the other would pair a name with another size's
    // dimensions.
    const std::vector<Text> names = sizeNames(family);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (toUtf8(names[i]) == utf8Name) {
            return catalogRows(family)[i];
        }
    }
    // ADD_FAILURE records the failure but does not stop the test, so a value must still be
    // returned and the caller goes on with a default row. The later mismatches then follow from
    // this message.
    ADD_FAILURE() << "no size " << utf8Name;
    return {};
}

// Runs the full path from catalog row to displayed text and converts it to UTF-8, so lines can be
// compared with the literals here. A flagRad of 1 lists the principal angle in radians, 0 in
// degrees.
std::vector<std::string> linesOf(SectionFamily family, const SectionRowValues& row, int flagRad) {
    std::vector<std::string> lines;
    for (const Text& line : propertyLines(RolledSteelProperties(family, row, flagRad))) {
        lines.push_back(toUtf8(line));
    }
    return lines;
}

// The listed line whose label holds the symbol, e.g. "Ix_" or "表面积".
std::string lineWith(const std::vector<std::string>& lines, const std::string& symbol) {
    // The first match wins and the search is case-sensitive, which keeps "Ix_" (moment) apart from
    // "ix_" (radius of gyration). The trailing underscore ties the symbol to the end of the name
    // in the label.
    for (const std::string& line : lines) {
        if (line.find(symbol) != std::string::npos) {
            return line;
        }
    }
    return "(no line with " + symbol + ")";
}

struct ListedValue {
    const char* size;
    SectionFamily family;
    const char* symbol; // a part of the label that names the property
    const char* value;  // as the list shows it
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ListedValue. It makes a failing case show its size and symbol instead of raw bytes.
void PrintTo(const ListedValue& v, std::ostream* os) {
    *os << v.size << " " << v.symbol;
}

class ListedValues : public ::testing::TestWithParam<ListedValue> {};

TEST_P(ListedValues, ShowTheSectionProperty) {
    const ListedValue& v = GetParam();
    const auto lines = linesOf(v.family, rowNamed(v.family, v.size), 1);
    const std::string line = lineWith(lines, v.symbol);
    // The value starts after the full-width colon, which takes three bytes in UTF-8, hence the
    // size() instead of 1. If lineWith found nothing, find gives npos, and npos + 3 wraps to 2;
    // substr then returns the rest of the "no line" message, so the case fails with that text
    // instead of throwing.
    EXPECT_EQ(line.substr(line.find("：") + std::string("：").size()), v.value) << line;
}

// These strings must equal the converted catalog names byte for byte, including the multiplication
// sign, or rowNamed reports a missing size.
constexpr const char* K_unequal = "L2.5/1.6_25×16×3";
constexpr const char* K_equal = "L2_20×3";
constexpr const char* K_channel = "[100_100×48×5.3";
constexpr const char* K_ibeam = "I100_100×68×4.5";
constexpr const char* K_hbeam = "H_200×200×8×12";

// The expected values agree with each other, which helps when one has to be changed: Wx is Ix over
// the distance to the far end of the long leg, 7039.83 / (25 - 8.6061) = 429.42, and ix is the
// square root of Ix over the area, sqrt(7039.83 / 116.2) = 7.7836.
INSTANTIATE_TEST_SUITE_P(
    UnequalLegAngle, ListedValues,
    ::testing::Values(ListedValue{K_unequal, UnequalAngle, "截面积", "1.1619967E+02"},
                      ListedValue{K_unequal, UnequalAngle, "表面积", "7.9639380E-02"},
                      ListedValue{K_unequal, UnequalAngle, "理论重量", "9.1216740E-01"},
                      ListedValue{K_unequal, UnequalAngle, "X0_", "4.2079317E+00"},
                      ListedValue{K_unequal, UnequalAngle, "Y0_", "8.6061248E+00"},
                      ListedValue{K_unequal, UnequalAngle, "Ix_", "7.0398301E+03"},
                      ListedValue{K_unequal, UnequalAngle, "Iy_", "2.2190171E+03"},
                      ListedValue{K_unequal, UnequalAngle, "Iu_", "1.3439023E+03"},
                      ListedValue{K_unequal, UnequalAngle, "Iv_", "7.9149449E+03"},
                      ListedValue{K_unequal, UnequalAngle, "Wx_", "4.2941831E+02"},
                      ListedValue{K_unequal, UnequalAngle, "Wy_", "1.8817879E+02"},
                      ListedValue{K_unequal, UnequalAngle, "Wu_", "1.5559887E+02"},
                      ListedValue{K_unequal, UnequalAngle, "Wv_", "4.7115963E+02"},
                      ListedValue{K_unequal, UnequalAngle, "ix_", "7.7835666E+00"},
                      ListedValue{K_unequal, UnequalAngle, "iy_", "4.3699642E+00"},
                      ListedValue{K_unequal, UnequalAngle, "iu_", "3.4008024E+00"},
                      ListedValue{K_unequal, UnequalAngle, "iv_", "8.2531835E+00"},
                      ListedValue{K_unequal, UnequalAngle, "(rad)", "3.7356286E-01"}));

// With equal legs Ix equals Iy, and the principal moments keep their sum: 1690.618 + 6311.230 = 2
// × 4000.924. Wv is Iv over 20/√2, the distance from the v axis to the outer corner at a leg end.
INSTANTIATE_TEST_SUITE_P(EqualLegAngle, ListedValues,
                         ::testing::Values(ListedValue{K_equal, EqualAngle, "X0_", "6.0212355E+00"},
                                           ListedValue{K_equal, EqualAngle, "Y0_", "6.0212355E+00"},
                                           ListedValue{K_equal, EqualAngle, "Ix_", "4.0009240E+03"},
                                           ListedValue{K_equal, EqualAngle, "Iy_", "4.0009240E+03"},
                                           ListedValue{K_equal, EqualAngle, "Iu_", "1.6906180E+03"},
                                           ListedValue{K_equal, EqualAngle, "Iv_", "6.3112301E+03"},
                                           ListedValue{K_equal, EqualAngle, "Wv_", "4.4627136E+02"},
                                           ListedValue{K_equal, EqualAngle, "(rad)",
                                                       "7.8539816E-01"}));

// A channel is symmetric about x only. Wx therefore divides Ix by half the height, 1983041.9 / 50
// = 39660.8, while Wy divides Iy by the larger distance from the centroid to the flange tips,
// 255917.1 / (48 - 15.173) = 7795.97.
INSTANTIATE_TEST_SUITE_P(
    Channel, ListedValues,
    ::testing::Values(ListedValue{K_channel, Channel, "截面积", "1.2742613E+03"},
                      ListedValue{K_channel, Channel, "表面积", "3.6464533E-01"},
                      ListedValue{K_channel, Channel, "理论重量", "1.0002951E+01"},
                      ListedValue{K_channel, Channel, "X0_", "1.5173153E+01"},
                      ListedValue{K_channel, Channel, "Ix_", "1.9830419E+06"},
                      ListedValue{K_channel, Channel, "Iy_", "2.5591711E+05"},
                      ListedValue{K_channel, Channel, "Wx_", "3.9660839E+04"},
                      ListedValue{K_channel, Channel, "Wy_", "7.7959698E+03"},
                      ListedValue{K_channel, Channel, "ix_", "3.9449064E+01"},
                      ListedValue{K_channel, Channel, "iy_", "1.4171650E+01"}));

// Both axes are axes of symmetry here, so no X0 is expected and each modulus uses a half
// dimension: Wx = 2450838 / 50 and Wy = 327773.45 / 34.
INSTANTIATE_TEST_SUITE_P(IBeam, ListedValues,
                         ::testing::Values(ListedValue{K_ibeam, IBeam, "截面积", "1.4333014E+03"},
                                           ListedValue{K_ibeam, IBeam, "表面积", "4.3227176E-01"},
                                           ListedValue{K_ibeam, IBeam, "理论重量", "1.1251416E+01"},
                                           ListedValue{K_ibeam, IBeam, "Ix_", "2.4508380E+06"},
                                           ListedValue{K_ibeam, IBeam, "Iy_", "3.2777345E+05"},
                                           ListedValue{K_ibeam, IBeam, "Wx_", "4.9016761E+04"},
                                           ListedValue{K_ibeam, IBeam, "Wy_", "9.6403955E+03"},
                                           ListedValue{K_ibeam, IBeam, "ix_", "4.1351241E+01"},
                                           ListedValue{K_ibeam, IBeam, "iy_", "1.5122309E+01"}));

INSTANTIATE_TEST_SUITE_P(
    HBeam, ListedValues,
    ::testing::Values(ListedValue{K_hbeam, HBeam, "截面积", "6.4277523E+03"},
                      ListedValue{K_hbeam, HBeam, "表面积", "1.1565310E+00"},
                      ListedValue{K_hbeam, HBeam, "理论重量", "5.0457855E+01"},
                      ListedValue{K_hbeam, HBeam, "Ix_", "4.7673239E+07"},
                      ListedValue{K_hbeam, HBeam, "Iy_", "1.6022093E+07"},
                      ListedValue{K_hbeam, HBeam, "Wx_", "4.7673239E+05"},
                      ListedValue{K_hbeam, HBeam, "Wy_", "1.6022093E+05"},
                      ListedValue{K_hbeam, HBeam, "ix_", "8.6120742E+01"},
                      ListedValue{K_hbeam, HBeam, "iy_", "4.9926378E+01"},
                      ListedValue{"H_100×100×6×8", HBeam, "表面积", "5.7083185E-01"},
                      ListedValue{"H_100×100×6×8", HBeam, "Ix_", "3.8265323E+06"},
                      ListedValue{"H_100×100×6×8", HBeam, "Iy_", "1.3374984E+06"}));

// Labels are checked as whole strings with their leading spaces, because the padding is what lines
// up the colons in the list.
TEST(RolledSteelProperties, UnequalLegAngleListsEighteenRowsInOrder) {
    const auto lines = linesOf(UnequalAngle, rowNamed(UnequalAngle, K_unequal), 0);
    const std::vector<std::string> labels = {
        "  截面积_(mm^2)：", " 表面积_(m^2/m)：", "理论重量_(kg/m)：", "        X0_(mm)：",
        "        Y0_(mm)：", "      Ix_(mm^4)：", "      Iy_(mm^4)：", "      Iu_(mm^4)：",
        "      Iv_(mm^4)：", "      Wx_(mm^3)：", "      Wy_(mm^3)：", "      Wu_(mm^3)：",
        "      Wv_(mm^3)：", "        ix_(mm)：", "        iy_(mm)：", "        iu_(mm)：",
        "        iv_(mm)：", " 主轴转角_(deg)："};
    // 18 rows with an empty line between neighbours make 18 + 17 = 35 lines. The check is fatal
    // because the loop below reads up to index 34.
    ASSERT_EQ(lines.size(), 35u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(lines[2 * i].substr(0, labels[i].size()), labels[i]) << "row " << i;
        if (i > 0) {
            EXPECT_EQ(lines[2 * i - 1], "") << "between rows " << i - 1 << " and " << i;
        }
    }
    EXPECT_EQ(lines.front(), "  截面积_(mm^2)：1.1619967E+02");
    EXPECT_EQ(lines[2], " 表面积_(m^2/m)：7.9639380E-02");
    EXPECT_EQ(lines.back(), " 主轴转角_(deg)：2.1403575E+01");
    EXPECT_EQ(linesOf(UnequalAngle, rowNamed(UnequalAngle, K_unequal), 1).back(),
              " 主轴转角_(rad)：3.7356286E-01");
}

TEST(RolledSteelProperties, EachFamilyListsItsRowsWithSeventeenByteLabels) {
    struct Case {
        SectionFamily family;
        std::size_t rows;
        // The first three rows are area, surface and weight, so index 3 is where the families
        // part: angles and channels go on with X0, I-beams and H-beams with Ix.
        const char* firstAfterWeight;
    };
    for (const Case c : {Case{UnequalAngle, 18, "X0"}, Case{EqualAngle, 18, "X0"},
                         Case{Channel, 10, "X0"}, Case{IBeam, 9, "Ix"}, Case{HBeam, 9, "Ix"}}) {
        const auto rows = RolledSteelProperties(c.family, catalogRows(c.family)[0], 0);
        ASSERT_EQ(rows.size(), c.rows) << "family " << static_cast<int>(c.family);
        EXPECT_EQ(propertyLines(rows).size(), 2 * c.rows - 1);
        for (const PropertyValue& row : rows) {
            // The length is counted in the label's own encoding before conversion, where a Chinese
            // character takes two bytes. The area label has 2 spaces, 6 bytes of Chinese, 7 of
            // "_(mm^2)" and 2 for the colon, 17 in all; in UTF-8 the counts would differ between
            // labels.
            EXPECT_EQ(row.label().size(), 17u) << toUtf8(row.label());
            EXPECT_EQ(row.label().substr(15), "\xA3\xBA") << toUtf8(row.label());
        }
        EXPECT_NE(toUtf8(rows[3].label()).find(c.firstAfterWeight), std::string::npos);
    }
    EXPECT_EQ(toUtf8(RolledSteelProperties(Channel, catalogRows(Channel)[4], 0).back().label()),
              "        iy_(mm)：");
    // Custom is not a rolled family, so it must give an empty list even when it is handed a valid
    // catalog row.
    EXPECT_TRUE(RolledSteelProperties(Custom, catalogRows(UnequalAngle)[0], 0).empty());
}

TEST(RolledSteelProperties, ChannelsIBeamsAndHBeamsListTheirRowsInOrder) {
    const std::vector<std::string> channel = {
        "  截面积_(mm^2)：", " 表面积_(m^2/m)：", "理论重量_(kg/m)：", "        X0_(mm)：",
        "      Ix_(mm^4)：", "      Iy_(mm^4)：", "      Wx_(mm^3)：", "      Wy_(mm^3)：",
        "        ix_(mm)：", "        iy_(mm)："};
    const std::vector<std::string> beam = {
        "  截面积_(mm^2)：", " 表面积_(m^2/m)：", "理论重量_(kg/m)：",
        "      Ix_(mm^4)：", "      Iy_(mm^4)：", "      Wx_(mm^3)：",
        "      Wy_(mm^3)：", "        ix_(mm)：", "        iy_(mm)："};
    const struct {
        SectionFamily family;
        const std::vector<std::string>& labels;
    } cases[] = {{Channel, channel}, {IBeam, beam}, {HBeam, beam}};
    for (const auto& c : cases) {
        std::vector<std::string> labels;
        for (const PropertyValue& row :
             RolledSteelProperties(c.family, catalogRows(c.family)[0], 0)) {
            labels.push_back(toUtf8(row.label()));
        }
        EXPECT_EQ(labels, c.labels) << "family " << static_cast<int>(c.family);
    }
}

TEST(RolledSteelProperties, ChannelAndIBeamListsEndAsShown) {
    const auto channel = linesOf(Channel, rowNamed(Channel, K_channel), 0);
    EXPECT_EQ(channel.size(), 19u);
    // Index 2 is the second property, since index 1 holds the empty separator line.
    EXPECT_EQ(channel[2], " 表面积_(m^2/m)：3.6464533E-01");
    const auto ibeam = linesOf(IBeam, rowNamed(IBeam, K_ibeam), 0);
    EXPECT_EQ(ibeam.size(), 17u);
    EXPECT_EQ(ibeam.back(), "        iy_(mm)：1.5122309E+01");
}

TEST(RolledSteelProperties, EqualLegAngleIsSymmetricAndItsAxesLieAtFortyFiveDegrees) {
    for (const SectionRowValues& row : catalogRows(EqualAngle)) {
        const AngleSection a(row[0], row[1], row[2], row[3]);
        // These comparisons are exact, without a tolerance. Both legs must go through equivalent
        // arithmetic, so a change that rounds the x and y results differently fails here even if
        // the difference is in the last digit.
        ASSERT_EQ(a.centroidX(), a.centroidY()) << row[0] << "x" << row[2];
        ASSERT_EQ(a.momentX(), a.momentY()) << row[0] << "x" << row[2];
        ASSERT_EQ(a.principalAngle(), K_quarter_pi) << row[0] << "x" << row[2];
        ASSERT_EQ(a.modulusX(), a.modulusY());
        ASSERT_EQ(a.radiusX(), a.radiusY());
    }
    EXPECT_EQ(lineWith(linesOf(EqualAngle, rowNamed(EqualAngle, K_equal), 0), "(deg)"),
              " 主轴转角_(deg)：4.5000000E+01");
}

TEST(RolledSteelProperties, PrincipalAngleInDegreesUsesTheExtendedReciprocalOfPi) {
    // 1/π as the extended value nearest to the reciprocal of the 64-bit π
    EXPECT_EQ(1.0L / static_cast<long double>(K_pi), 0.3183098861837906839522L);
    // The quarter turn must come out as exactly 45, which the list then prints without stray
    // digits. The check for 1 radian allows a few units in the last place, because 180 / K_pi is
    // itself rounded in double precision.
    EXPECT_EQ(principalAngleDegrees(K_quarter_pi), 45.0);
    EXPECT_EQ(principalAngleDegrees(0), 0.0);
    EXPECT_DOUBLE_EQ(principalAngleDegrees(1), 180 / K_pi);
}

TEST(AngleSection, ToeRadiusIsTheWholePartOfAThirdOfTheThickness) {
    struct Case {
        double d, r1;
    };
    // The cases separate truncation from rounding: 5/3 = 1.67 gives 1, 8/3 = 2.67 gives 2 and 35/3
    // = 11.67 gives 11. The inner radius of 12 stays fixed and has no part in the result.
    for (const Case c :
         {Case{3, 1}, Case{4, 1}, Case{5, 1}, Case{6, 2}, Case{8, 2}, Case{10, 3}, Case{35, 11}}) {
        EXPECT_EQ(AngleSection(100, 100, c.d, 12).toeRadius(), c.r1) << "d = " << c.d;
    }
}

TEST(IBeamSection, ToeRadiusIsHalfTheInnerRadiusRoundedHalfUpToATenth) {
    struct Case {
        double r, r1;
    };
    // The ties decide the rule: 6.5/2 = 3.25 must give 3.3 and 12.5/2 = 6.25 must give 6.3, where
    // rounding half to even would give 3.2 and 6.2. The tolerance is there because most tenths
    // have no exact binary form.
    for (const Case c : {Case{6.5, 3.3}, Case{7, 3.5}, Case{7.5, 3.8}, Case{9.5, 4.8},
                         Case{12.5, 6.3}, Case{15, 7.5}}) {
        EXPECT_NEAR(IBeamSection(100, 68, 4.5, 7.6, c.r, K_ibeam_slope).toeRadius(), c.r1, 1e-12)
            << "r = " << c.r;
    }
    // A channel halves the inner radius without rounding, so 8.5 gives 4.25 and not 4.3. Both
    // numbers are exact in binary, which permits an exact comparison.
    EXPECT_EQ(ChannelSection(100, 48, 5.3, 8.5, 8.5, K_channel_slope).toeRadius(), 4.25);
}

TEST(AngleSection, UnequalLegPrincipalAxesAreConsistent) {
    const AngleSection a(25, 16, 3, 3.5);
    // The product is negative because the leg ends lie on opposite sides of the centroid: the long
    // leg has small x and large y, the short leg large x and small y.
    EXPECT_LT(a.productOfInertia(), 0);
    EXPECT_NEAR(std::tan(a.principalAngle()), 0.392, 0.0005);
    // the principal moments keep the polar moment and bound the axis moments
    EXPECT_NEAR(a.momentU() + a.momentV(), a.momentX() + a.momentY(), 1e-9);
    EXPECT_LT(a.momentU(), a.momentY());
    EXPECT_GT(a.momentV(), a.momentX());
    // Rotating the axes also keeps the determinant of the inertia tensor. The product is about
    // 1.06E+07, so its tolerance is wider than the one for the sum.
    EXPECT_NEAR(a.momentU() * a.momentV(),
                a.momentX() * a.momentY() - a.productOfInertia() * a.productOfInertia(), 1e-3);
}

TEST(RolledSteelProperties, EveryCatalogRowGivesFinitePositiveValues) {
    for (const SectionFamily family : K_rolled_families) {
        const auto names = sizeNames(family);
        const auto catalog = catalogRows(family);
        for (std::size_t i = 0; i < catalog.size(); ++i) {
            for (int flagRad : {0, 1}) {
                for (const PropertyValue& row :
                     RolledSteelProperties(family, catalog[i], flagRad)) {
                    // Finiteness needs its own check, since an infinite value would pass the
                    // greater-than-zero test that follows.
                    ASSERT_TRUE(std::isfinite(row.value))
                        << toUtf8(names[i]) << " " << toUtf8(row.label());
                    ASSERT_GT(row.value, 0) << toUtf8(names[i]) << " " << toUtf8(row.label());
                }
            }
        }
    }
}

// Wu and Wv are the moduli at the fibres farthest from the u and v axes: the heel, the two
// corners at the end of the long leg, the outer corner of the short leg and its tip rounding.
TEST(AngleSection, PrincipalModuliAreTakenAtTheFarthestFibres) {
    int heelGoverns = 0;
    for (const SectionFamily family : {UnequalAngle, EqualAngle}) {
        for (const SectionRowValues& row : catalogRows(family)) {
            // Coordinates start at the heel, with the long leg B along y and the short leg b along
            // x. The long leg thus ends in the corners (0, B) and (d, B), and the outer corner of
            // the short leg is (b, 0).
            const double B = row[0], b = row[1], d = row[2];
            const AngleSection a(B, b, d, row[3]);
            const double r1 = a.toeRadius(), c = std::cos(a.principalAngle()),
                         s = std::sin(a.principalAngle());
            // The v axis is turned from x by the principal angle. This projection along v is
            // therefore the signed distance from the u axis, which is why it goes with momentU;
            // acrossV gives the distance from the v axis and goes with momentV.
            const auto alongV = [&](double x, double y) {
                return (x - a.centroidX()) * c + (y - a.centroidY()) * s;
            };
            const auto acrossV = [&](double x, double y) {
                return std::abs(-(x - a.centroidX()) * s + (y - a.centroidY()) * c);
            };
            // The farthest point of a circular arc is its centre's projection plus the radius.
            // This holds for the tip rounding because the angle lies between 0 and 45 degrees, so
            // the point of contact falls on the quarter arc.
            const double toe = alongV(b - r1, d - r1) + r1;
            // The heel is on the negative side of the u axis, hence the sign change. For 20×20×3
            // it lies 8.52 away against 7.33 for the toe; for 25×16×3 the toe leads with 8.64
            // against 7.06, giving Wu = 1343.9 / 8.64 = 155.6.
            const double heel = -alongV(0, 0);
            const double farthestU = std::max({toe, heel, alongV(0, B), alongV(d, B)});
            const double farthestV =
                std::max({acrossV(0, 0), acrossV(0, B), acrossV(d, B), acrossV(b, 0)});
            EXPECT_NEAR(a.modulusU(), a.momentU() / farthestU, 1e-9 * a.modulusU())
                << B << "x" << b << "x" << d;
            EXPECT_NEAR(a.modulusV(), a.momentV() / farthestV, 1e-9 * a.modulusV())
                << B << "x" << b << "x" << d;
            // Counted over both catalogs, so adding or removing a row where the heel lies farther
            // than the toe changes the expected total below.
            heelGoverns += heel > toe ? 1 : 0;
        }
    }
    // the heel lies beyond the toe on every equal-leg angle and on no unequal-leg one
    EXPECT_EQ(heelGoverns, 114);
    // for L2_20×3: Iu/(X0·√2), from Iu «1.6906180E+03» and X0 «6.0212355E+00»
    const AngleSection l20(20, 20, 3, 3.5);
    // At 45 degrees the heel distance is X0·√2 = 8.5153, so the result is about 198.54. The
    // tolerance covers the eight-digit rounding of the two listed inputs.
    EXPECT_NEAR(l20.modulusU(), 1690.6180 / (6.0212355 * std::sqrt(2.0)), 1e-4);
}

TEST(RolledSteelProperties, AnglesOfEveryCatalogRowHaveTheSameSignAndOrder) {
    for (const SectionFamily family : {UnequalAngle, EqualAngle}) {
        for (const SectionRowValues& row : catalogRows(family)) {
            const AngleSection a(row[0], row[1], row[2], row[3]);
            EXPECT_LT(a.productOfInertia(), 0);
            EXPECT_GT(a.principalAngle(), 0);
            // The upper bound is inclusive because equal-leg angles reach it exactly.
            EXPECT_LE(a.principalAngle(), K_quarter_pi);
            EXPECT_LT(a.momentU(), a.momentV());
        }
    }
}

} // namespace
} // namespace engcalc
