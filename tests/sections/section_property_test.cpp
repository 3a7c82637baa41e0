#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalogs.h"
#include "codec.h"
#include "rolled_steel_properties.h"
#include "section_property.h"

namespace engcalc {
namespace {

// A label is its name and unit, right-aligned to 17 bytes and closed by the full-width colon;
// the list's columns line up only when every row keeps that width.
TEST(SectionProperty, EveryLabelIsItsNameAndUnitIn17Bytes) {
    std::set<Text> labels;
    for (const PropertyFacts& p : propertyFacts()) {
        const Text& label = propertyLabel(p.property);
        const Text written = cp936(std::string(p.name) + "_(" + std::string(p.unit) + ")：");
        EXPECT_EQ(label.size(), 17u) << p.label;
        ASSERT_LE(written.size(), label.size()) << p.label;
        EXPECT_EQ(label.substr(label.size() - written.size()), written) << p.label;
        EXPECT_EQ(label.find_first_not_of(' '), label.size() - written.size()) << p.label;
        EXPECT_EQ(propertyName(p.property), cp936(p.name));
        EXPECT_TRUE(labels.insert(label).second) << "twice: " << p.label;
        EXPECT_EQ(&factsOf(p.property), &p);
    }
}

// A centimetre unit is the millimetre unit with its length scaled: the divisor is 10 to the
// power of the length's exponent, and units that are not lengths keep divisor 1.
TEST(SectionProperty, CentimetreScaleFollowsTheLengthsPower) {
    for (const PropertyFacts& p : propertyFacts()) {
        const std::string mm(p.unit);
        const std::string cm(p.cmUnit);
        if (mm.starts_with("mm")) {
            const int power = mm.size() == 2 ? 1 : mm.back() - '0';
            EXPECT_EQ(cm, "cm" + mm.substr(2)) << mm;
            double divisor = 1;
            for (int k = 0; k < power; ++k) {
                divisor *= 10;
            }
            EXPECT_EQ(p.cmDivisor, divisor) << p.label;
        } else {
            EXPECT_EQ(cm, mm);
            EXPECT_EQ(p.cmDivisor, 1) << p.label;
        }
    }
}

// A property read by name from an I-beam's values keeps the beam's own relations: the section
// modulus is the second moment over half the height, the radius of gyration √(I/A).
TEST(SectionProperty, ValuesOfASizeAreFoundByName) {
    const SectionFamily family = SectionFamily::IBeam;
    for (const SectionRowValues& row : catalogRows(family)) {
        const auto values = RolledSteelProperties(family, row, 0);
        const PropertyValue* Wx = findProperty(values, Property::Wx);
        const PropertyValue* Ix = findProperty(values, Property::Ix);
        const PropertyValue* A = findProperty(values, Property::Area);
        const PropertyValue* ix = findProperty(values, Property::ix);
        ASSERT_TRUE(Wx && Ix && A && ix);
        const double h = dimensionOf(family, row, Dimension::h).value();
        EXPECT_NEAR(Wx->value, Ix->value * 2 / h, Wx->value * 1e-12);
        EXPECT_NEAR(ix->value * ix->value, Ix->value / A->value, Ix->value / A->value * 1e-12);
        EXPECT_EQ(findProperty(values, Property::Iu), nullptr);
        EXPECT_EQ(findProperty(values, Property::X0), nullptr);
    }
}

TEST(CatalogDimensions, EachFamilyNamesItsColumns) {
    struct Case {
        SectionFamily family;
        std::string names;
    };
    for (const Case& c :
         {Case{SectionFamily::UnequalAngle, "B b d r"}, Case{SectionFamily::EqualAngle, "b d r"},
          Case{SectionFamily::Channel, "h b d t"}, Case{SectionFamily::IBeam, "h b d t r"},
          Case{SectionFamily::HBeam, "H B t1 t2 r"}, Case{SectionFamily::Custom, ""}}) {
        std::string names;
        for (const Dimension d : catalogDimensions(c.family)) {
            if (!names.empty()) {
                names += ' ';
            }
            names += dimensionName(d);
        }
        EXPECT_EQ(names, c.names) << static_cast<int>(c.family);
    }
}

// The named dimensions are the catalog's figures; an equal-leg angle's long leg is its leg,
// and a name the family does not use has no value.
TEST(CatalogDimensions, ARowIsReadByName) {
    const auto angles = catalogRows(SectionFamily::EqualAngle);
    for (const SectionRowValues& row : angles) {
        EXPECT_EQ(dimensionOf(SectionFamily::EqualAngle, row, Dimension::B),
                  dimensionOf(SectionFamily::EqualAngle, row, Dimension::b));
    }
    const SectionRowValues& beam = catalogRows(SectionFamily::IBeam)[0];
    EXPECT_EQ(dimensionOf(SectionFamily::IBeam, beam, Dimension::h), beam[0]);
    EXPECT_EQ(dimensionOf(SectionFamily::IBeam, beam, Dimension::t), beam[3]);
    EXPECT_EQ(dimensionOf(SectionFamily::IBeam, beam, Dimension::r), beam[4]);
    EXPECT_EQ(dimensionOf(SectionFamily::IBeam, beam, Dimension::t1), std::nullopt);
    const SectionRowValues& channel = catalogRows(SectionFamily::Channel)[0];
    EXPECT_EQ(dimensionOf(SectionFamily::Channel, channel, Dimension::d), channel[2]);
    EXPECT_EQ(dimensionOf(SectionFamily::Channel, channel, Dimension::r), std::nullopt);
    const SectionRowValues& h = catalogRows(SectionFamily::HBeam)[0];
    EXPECT_EQ(dimensionOf(SectionFamily::HBeam, h, Dimension::t2), h[3]);
    EXPECT_EQ(dimensionOf(SectionFamily::Custom, h, Dimension::H), std::nullopt);
    // the letter of a channel or I-beam size is no dimension
    EXPECT_EQ(variantCodeOf(SectionFamily::Channel, channel), channel[4]);
    EXPECT_EQ(variantCodeOf(SectionFamily::IBeam, beam), beam[5]);
    EXPECT_EQ(variantCodeOf(SectionFamily::HBeam, h), std::nullopt);
    EXPECT_EQ(variantCodeOf(SectionFamily::EqualAngle, angles[0]), std::nullopt);
}

} // namespace
} // namespace engcalc
