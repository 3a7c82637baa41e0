// Catalog sizes against the figures the standards print for them. A printed figure is rounded to
// three or four significant digits; a computed one agrees when it lies within the largest
// rounding of a figure with that many digits: 0.5 % for three, 0.05 % for four.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "catalogs.h"
#include "codec.h"
#include "rolled_steel_properties.h"
#include "section_property.h"
#include "size_names.h"

namespace engcalc {
namespace {

using enum SectionFamily;

std::size_t rowIndexNamed(SectionFamily family, const std::string& utf8Name) {
    const std::vector<Text> names = sizeNames(family);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (toUtf8(names[i]) == utf8Name) {
            return i;
        }
    }
    ADD_FAILURE() << "no size " << utf8Name;
    return 0;
}

// A property of a catalog size in the printed tables' units (cm², kg/m, cm⁴, cm³).
double printedUnitValue(SectionFamily family, const SectionRowValues& row, Property property) {
    const std::vector<PropertyValue> values = RolledSteelProperties(family, row, 0);
    const PropertyValue* found = findProperty(values, property);
    EXPECT_NE(found, nullptr);
    return found ? found->value / factsOf(property).cmDivisor : std::nan("");
}

double largestRounding(int significantDigits) {
    return 0.5 * std::pow(10.0, 1 - significantDigits);
}

struct PrintedFigure {
    SectionFamily family;
    const char* size;
    Property property;
    double printed;
    int digits; // significant digits printed
    const char* source;
};

void PrintTo(const PrintedFigure& f, std::ostream* os) {
    *os << f.size << " " << toUtf8(propertyName(f.property)) << " " << f.printed;
}

class PrintedFigures : public testing::TestWithParam<PrintedFigure> {};

TEST_P(PrintedFigures, TheCatalogRowGivesThePrintedFigure) {
    const PrintedFigure& f = GetParam();
    const SectionRowValues& row = catalogRows(f.family)[rowIndexNamed(f.family, f.size)];
    const double computed = printedUnitValue(f.family, row, f.property);
    EXPECT_NEAR(computed, f.printed, f.printed * largestRounding(f.digits))
        << f.size << " in " << f.source;
    // the catalog names the edition whose figures it gives
    EXPECT_EQ(catalogStandard(f.family), f.source);
}

using enum Property;

// In the comments, the figure of the outline beside the printed one, and the figure of the row
// as it stood before (a web of 4.8, 9 and 11 mm, a flange of 125 mm), which the test refuses.
INSTANTIATE_TEST_SUITE_P(
    CorrectedRows, PrintedFigures,
    testing::Values(
        // [6.5: 8.293 cm² (was 8.543), 6.510 kg/m (was 6.706)
        PrintedFigure{Channel, "[65_65×40×4.3", Area, 8.292, 4, "GB/T 706-2016"},
        PrintedFigure{Channel, "[65_65×40×4.3", Weight, 6.51, 3, "GB/T 706-2016"},
        // [25a: 34.91 cm² (was 39.43), 27.40 kg/m (was 30.95), 3359 cm⁴ (was 3552),
        // 268.7 cm³ (was 284.2): the printed Ix and Wx lie 0.3 % and 0.5 % above the outline's
        PrintedFigure{Channel, "[250a_250×78×7", Area, 34.91, 4, "GB/T 706-2016"},
        PrintedFigure{Channel, "[250a_250×78×7", Weight, 27.4, 3, "GB/T 706-2016"},
        PrintedFigure{Channel, "[250a_250×78×7", Ix, 3370, 3, "GB/T 706-2016"},
        PrintedFigure{Channel, "[250a_250×78×7", Wx, 270, 3, "GB/T 706-2016"},
        // [25b: 39.91 cm² (was 44.43), 31.33 kg/m (was 34.87)
        PrintedFigure{Channel, "[250b_250×80×9", Area, 39.91, 4, "GB/T 706-2016"},
        PrintedFigure{Channel, "[250b_250×80×9", Weight, 31.3, 3, "GB/T 706-2016"},
        // HN 298×149: 41.55 cm² (was 37.71), 32.61 kg/m (was 29.60), 6457 cm⁴ (was 5649),
        // 433.3 cm³ (was 379.1), with the root radius 16 of that edition
        PrintedFigure{HBeam, "H_298×149×5.5×8", Area, 41.55, 4, "GB/T 11263-1998"},
        PrintedFigure{HBeam, "H_298×149×5.5×8", Weight, 32.6, 3, "GB/T 11263-1998"},
        PrintedFigure{HBeam, "H_298×149×5.5×8", Ix, 6460, 3, "GB/T 11263-1998"},
        PrintedFigure{HBeam, "H_298×149×5.5×8", Wx, 433, 3, "GB/T 11263-1998"}));

// The H-beams keep the root radii of the 1998 edition: HW 300×300×10×15 has r 20 (13 in the
// 2017 edition, whose 118.5 cm² and 93.0 kg/m it would then give).
INSTANTIATE_TEST_SUITE_P(
    EditionOfTheHBeams, PrintedFigures,
    testing::Values(PrintedFigure{HBeam, "H_300×300×10×15", Area, 120.4, 4, "GB/T 11263-1998"},
                    PrintedFigure{HBeam, "H_300×300×10×15", Weight, 94.5, 3, "GB/T 11263-1998"},
                    PrintedFigure{HBeam, "H_300×300×10×15", Ix, 20500, 3, "GB/T 11263-1998"},
                    PrintedFigure{HBeam, "H_300×300×10×15", Wx, 1370, 3, "GB/T 11263-1998"}));

// Some printed second moments are not those of the printed outline, and the catalog gives its
// outline's. The Ix and Wx printed for [6.5 (55.2 cm⁴, 17.0 cm³) are those of a 4.8 mm web,
// not of its printed 4.3 mm web (54.72, 16.84); the Ix printed for [25b and [25c (3530 and
// 3690 cm⁴) lie 2.5 % and 5 % below their outlines' 3620 and 3880.
TEST(PrintedFigures, SecondMomentsThatThePrintedTableTakesFromAnotherOutline) {
    const struct {
        const char* size;
        Property property;
        double printed;
        double outline; // to three significant digits
    } cases[] = {
        {"[65_65×40×4.3", Ix, 55.2, 54.7},
        {"[65_65×40×4.3", Wx, 17.0, 16.8},
        {"[250b_250×80×9", Ix, 3530, 3620},
        {"[250c_250×82×11", Ix, 3690, 3880},
    };
    for (const auto& c : cases) {
        const SectionRowValues& row = catalogRows(Channel)[rowIndexNamed(Channel, c.size)];
        const double computed = printedUnitValue(Channel, row, c.property);
        EXPECT_NEAR(computed, c.outline, c.outline * largestRounding(3)) << c.size;
        EXPECT_GT(std::abs(computed - c.printed), c.printed * largestRounding(3)) << c.size;
    }
    SectionRowValues webOf48 = catalogRows(Channel)[rowIndexNamed(Channel, "[65_65×40×4.3")];
    webOf48[2] = 4.8;
    EXPECT_NEAR(printedUnitValue(Channel, webOf48, Ix), 55.2, 55.2 * largestRounding(3));
    EXPECT_NEAR(printedUnitValue(Channel, webOf48, Wx), 17.0, 17.0 * largestRounding(3));
}

} // namespace
} // namespace engcalc
