#include "property_table.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "catalogs.h"
#include "codec.h"
#include "half_section_moment.h"
#include "property_row.h"
#include "rolled_steel_properties.h"
#include "size_names.h"

namespace engcalc {
namespace {

std::vector<std::string> headersOf(const PropertyTable& table) {
    std::vector<std::string> headers;
    for (const TableColumn& c : table.columns) {
        headers.push_back(toUtf8(c.header));
    }
    return headers;
}

// The divisor from the list's unit to the published one, as the steel tables print them.
double publishedDivisor(const std::string& label) {
    for (const auto& [unit, divisor] : {std::pair{"(mm^2)", 100.0}, std::pair{"(mm^3)", 1e3},
                                        std::pair{"(mm^4)", 1e4}, std::pair{"(mm)", 10.0}}) {
        if (label.find(unit) != std::string::npos) {
            return divisor;
        }
    }
    return 1;
}

// Every cell of every size against the dialog's own list: the name as the size list shows it,
// the catalog's dimensions, and each property line's value, divided into the published unit.
TEST(PropertyTable, CellsAreTheDialogsListForEverySizeInBothUnits) {
    for (const SectionFamily family : K_rolled_families) {
        for (const TableUnits units : {TableUnits::Millimetres, TableUnits::Centimetres}) {
            for (const int flagRad : {0, 1}) {
                const PropertyTable table = buildPropertyTable(family, units, flagRad);
                const auto catalog = catalogRows(family);
                const std::vector<Text> names = sizeNames(family);
                ASSERT_EQ(table.rows.size(), catalog.size());
                for (std::size_t r = 0; r < catalog.size(); ++r) {
                    const TableRow& row = table.rows[r];
                    const auto list = RolledSteelProperties(family, catalog[r], flagRad);
                    const std::size_t dims = catalogDimensions(family).size();
                    ASSERT_EQ(row.cells.size(), table.columns.size());
                    EXPECT_EQ(row.catalogRow, r);
                    EXPECT_EQ(row.cells[0].text, names[r]);
                    const std::vector<Text> lines = propertyLines(list);
                    for (std::size_t k = 0; k < list.size(); ++k) {
                        const TableCell& cell = row.cells[1 + dims + k];
                        const std::string label = toUtf8(list[k].label());
                        const double divisor =
                            units == TableUnits::Centimetres ? publishedDivisor(label) : 1;
                        const Text expected = divisor == 1
                                                  ? lines[2 * k].substr(17)
                                                  : formatPropertyValue(list[k].value / divisor);
                        ASSERT_EQ(cell.text, expected) << toUtf8(names[r]) << " " << label
                                                       << " family " << static_cast<int>(family);
                        EXPECT_EQ(cell.value, list[k].value / divisor);
                    }
                }
            }
        }
    }
}

TEST(PropertyTable, HeadersNameTheDimensionsAndTheListsLabelsInTheShownUnits) {
    EXPECT_EQ(headersOf(buildPropertyTable(SectionFamily::Channel, TableUnits::Millimetres, 0)),
              (std::vector<std::string>{
                  "型号", "h_(mm)", "b_(mm)", "d_(mm)", "t_(mm)", "截面积_(mm^2)", "表面积_(m^2/m)",
                  "理论重量_(kg/m)", "X0_(mm)", "Ix_(mm^4)", "Iy_(mm^4)", "Wx_(mm^3)", "Wy_(mm^3)",
                  "ix_(mm)", "iy_(mm)", "Sx_(mm^3)", "Ix/Sx_(mm)"}));
    EXPECT_EQ(headersOf(buildPropertyTable(SectionFamily::HBeam, TableUnits::Centimetres, 0)),
              (std::vector<std::string>{"型号", "H_(mm)", "B_(mm)", "t1_(mm)", "t2_(mm)", "r_(mm)",
                                        "截面积_(cm^2)", "表面积_(m^2/m)", "理论重量_(kg/m)",
                                        "Ix_(cm^4)", "Iy_(cm^4)", "Wx_(cm^3)", "Wy_(cm^3)",
                                        "ix_(cm)", "iy_(cm)", "Sx_(cm^3)", "Ix/Sx_(cm)", "系列"}));
    const auto equal =
        headersOf(buildPropertyTable(SectionFamily::EqualAngle, TableUnits::Centimetres, 1));
    ASSERT_EQ(equal.size(), 1u + 3u + 18u);
    EXPECT_EQ(std::vector<std::string>(equal.begin() + 1, equal.begin() + 4),
              (std::vector<std::string>{"b_(mm)", "d_(mm)", "r_(mm)"}));
    EXPECT_EQ(equal[4 + 3], "X0_(cm)");
    EXPECT_EQ(equal.back(), "主轴转角_(rad)");
    EXPECT_EQ(headersOf(buildPropertyTable(SectionFamily::UnequalAngle, TableUnits::Millimetres, 0))
                  .back(),
              "主轴转角_(deg)");
    EXPECT_TRUE(
        buildPropertyTable(SectionFamily::Custom, TableUnits::Millimetres, 0).columns.empty());
}

// The figures of the published tables, in their units: a changed formula or scale shows here.
TEST(PropertyTable, CentimetreCellsReadAsThePublishedTables) {
    struct Case {
        SectionFamily family;
        std::size_t row;
        const char* header;
        const char* text;
    };
    for (const Case c : {
             Case{SectionFamily::IBeam, 0, "截面积_(cm^2)", "1.4333014E+01"},
             Case{SectionFamily::IBeam, 0, "Ix_(cm^4)", "2.4508380E+02"},
             Case{SectionFamily::IBeam, 0, "Wx_(cm^3)", "4.9016761E+01"},
             Case{SectionFamily::IBeam, 0, "iy_(cm)", "1.5122309E+00"},
             Case{SectionFamily::IBeam, 0, "理论重量_(kg/m)", "1.1251416E+01"},
             Case{SectionFamily::IBeam, 0, "h_(mm)", "100"},
             Case{SectionFamily::Channel, 4, "表面积_(m^2/m)", "3.6464533E-01"},
             Case{SectionFamily::Channel, 4, "d_(mm)", "5.3"},
             Case{SectionFamily::UnequalAngle, 0, "截面积_(cm^2)", "1.1619967E+00"},
             Case{SectionFamily::UnequalAngle, 0, "主轴转角_(deg)", "2.1403575E+01"},
             Case{SectionFamily::HBeam, 0, "Ix_(cm^4)", "3.8265323E+02"},
             Case{SectionFamily::EqualAngle, 0, "X0_(cm)", "6.0212355E-01"},
         }) {
        const PropertyTable table = buildPropertyTable(c.family, TableUnits::Centimetres, 0);
        const auto headers = headersOf(table);
        const auto at = std::find(headers.begin(), headers.end(), c.header);
        ASSERT_NE(at, headers.end()) << c.header;
        EXPECT_EQ(
            toUtf8(table.rows.at(c.row).cells[static_cast<std::size_t>(at - headers.begin())].text),
            c.text)
            << c.header;
    }
}

// The unit of a header: "Ix_(cm^4)" gives "cm^4".
std::string unitOf(const std::string& header) {
    const std::size_t open = header.find("_(");
    return header.substr(open + 2, header.size() - open - 3);
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The first two sizes of the column whose list values differ and which look the same with
// `decimals` decimals, or nothing.
std::optional<std::pair<std::size_t, std::size_t>> lookAlike(const PropertyTable& table,
                                                             std::size_t column, int decimals) {
    std::map<std::string, std::size_t> seen;
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const TableCell& cell = table.rows[r].cells[column];
        const auto [at, added] = seen.emplace(fixed(cell.value, decimals), r);
        if (!added && table.rows[at->second].cells[column].text != cell.text) {
            return std::pair{at->second, r};
        }
    }
    return std::nullopt;
}

// A property is shown in fixed notation rounded to its column's decimals: at least those of
// the published tables for its unit, and the fewest above them with which no two sizes whose
// list values differ look the same. Names and dimensions are shown as they are.
TEST(PropertyTable, ShownCellsAreFixedWithTheDigitsThatTellTheSizesApart) {
    for (const SectionFamily family : K_rolled_families) {
        for (const TableUnits units : {TableUnits::Millimetres, TableUnits::Centimetres}) {
            for (const int flagRad : {0, 1}) {
                const PropertyTable table = buildPropertyTable(family, units, flagRad);
                for (std::size_t c = 0; c < table.columns.size(); ++c) {
                    const TableColumn& column = table.columns[c];
                    const std::string header = toUtf8(column.header);
                    if (column.kind != ColumnKind::Property) {
                        for (const TableRow& row : table.rows) {
                            EXPECT_EQ(row.cells[c].shown, row.cells[c].text) << header;
                        }
                        continue;
                    }
                    const int published = publishedDecimals(unitOf(header));
                    ASSERT_GE(published, 0) << header;
                    const int decimals = column.decimals;
                    EXPECT_GE(decimals, published) << header;
                    EXPECT_FALSE(lookAlike(table, c, decimals)) << header;
                    if (decimals > published) {
                        EXPECT_TRUE(lookAlike(table, c, decimals - 1)) << header;
                    }
                    for (const TableRow& row : table.rows) {
                        const std::string shown = row.cells[c].shown;
                        const std::size_t point = shown.find('.');
                        EXPECT_EQ(shown.find_first_not_of("-0123456789."), std::string::npos)
                            << shown;
                        EXPECT_EQ(point == std::string::npos ? 0 : shown.size() - point - 1,
                                  static_cast<std::size_t>(decimals))
                            << header << " " << shown;
                        EXPECT_LE(std::fabs(std::stod(shown) - row.cells[c].value),
                                  0.5000001 * std::pow(10.0, -decimals))
                            << header << " " << shown;
                    }
                }
            }
        }
    }
}

// The resolution of the published tables: two decimals in cm, cm², cm³ and cm⁴, the same
// resolution in the millimetre units as far as whole numbers go, three for the surface and the
// weight per metre.
TEST(PropertyTable, PublishedDecimalsKeepOneResolutionInBothUnits) {
    for (const PropertyFacts& p : propertyFacts()) {
        if (p.cmDivisor == 1) {
            continue;
        }
        EXPECT_EQ(publishedDecimals(p.cmUnit), 2) << p.cmUnit;
        EXPECT_DOUBLE_EQ(std::pow(10.0, -publishedDecimals(p.unit)),
                         std::min(1.0, std::pow(10.0, -publishedDecimals(p.cmUnit)) * p.cmDivisor))
            << p.unit;
    }
    EXPECT_EQ(publishedDecimals("m^2/m"), 3);
    EXPECT_EQ(publishedDecimals("kg/m"), 3);
    EXPECT_EQ(publishedDecimals("furlong"), -1);
}

// Where the catalog's figures agree with the printed tables (GB/T 706), the table reads as
// they print them.
TEST(PropertyTable, ShownCentimetreCellsReadAsPrinted) {
    struct Case {
        SectionFamily family;
        const char* size;
        const char* header;
        const char* printed;
    };
    for (const Case c : {
             Case{SectionFamily::IBeam, "I200a_200×100×7", "截面积_(cm^2)", "35.55"},
             Case{SectionFamily::IBeam, "I200a_200×100×7", "表面积_(m^2/m)", "0.742"},
             Case{SectionFamily::IBeam, "I200a_200×100×7", "h_(mm)", "200"},
             Case{SectionFamily::IBeam, "I200a_200×100×7", "t_(mm)", "11.4"},
             Case{SectionFamily::EqualAngle, "L5_50×5", "ix_(cm)", "1.53"},
             Case{SectionFamily::Channel, "[100_100×48×5.3", "截面积_(cm^2)", "12.74"},
             Case{SectionFamily::Channel, "[100_100×48×5.3", "表面积_(m^2/m)", "0.365"},
             Case{SectionFamily::EqualAngle, "L5_50×5", "r_(mm)", "5.5"},
         }) {
        const PropertyTable table = buildPropertyTable(c.family, TableUnits::Centimetres, 0);
        const auto headers = headersOf(table);
        const auto at = std::find(headers.begin(), headers.end(), c.header);
        ASSERT_NE(at, headers.end()) << c.header;
        const auto row = std::find_if(table.rows.begin(), table.rows.end(), [&](const TableRow& r) {
            return toUtf8(r.cells[0].text) == c.size;
        });
        ASSERT_NE(row, table.rows.end()) << c.size;
        EXPECT_EQ(toUtf8(row->cells[static_cast<std::size_t>(at - headers.begin())].shown),
                  c.printed)
            << c.size << " " << c.header;
    }
}

TEST(PropertyTable, WeightColumnAndNamesOfTheColumns) {
    const PropertyTable table =
        buildPropertyTable(SectionFamily::IBeam, TableUnits::Centimetres, 0);
    EXPECT_EQ(toUtf8(table.columns.at(table.weightColumn).header), "理论重量_(kg/m)");
    EXPECT_EQ(toUtf8(table.columns.at(table.columnNamed("Wx")).header), "Wx_(cm^3)");
    EXPECT_EQ(table.columnNamed("Iu"), table.columns.size());
}

// Each column header is its property's list label without the aligning blanks and the colon,
// with the unit scaled as the table's units ask.
TEST(PropertyTable, HeadersAreTheListLabelsInTheTablesUnits) {
    for (const SectionFamily family : K_rolled_families) {
        const auto list = RolledSteelProperties(family, catalogRows(family)[0], 0);
        for (const TableUnits units : {TableUnits::Millimetres, TableUnits::Centimetres}) {
            const PropertyTable table = buildPropertyTable(family, units, 0);
            for (const PropertyValue& p : list) {
                const std::size_t c = table.columnOf(p.property);
                ASSERT_LT(c, table.columns.size()) << toUtf8(p.label());
                const std::string label = toUtf8(p.label());
                const std::string header = label.substr(
                    label.find_first_not_of(' '), label.rfind("：") - label.find_first_not_of(' '));
                EXPECT_EQ(table.columns[c].kind, ColumnKind::Property);
                EXPECT_EQ(table.columns[c].property, p.property);
                if (units == TableUnits::Millimetres) {
                    EXPECT_EQ(toUtf8(table.columns[c].header), header);
                } else {
                    EXPECT_EQ(toUtf8(table.columns[c].header),
                              header.substr(0, header.find("_(") + 2) +
                                  std::string(factsOf(p.property).cmUnit) + ")");
                }
            }
        }
    }
    struct Case {
        Property property;
        const char* mm;
        const char* cm;
        double divisor;
    };
    for (const Case c :
         {Case{Property::ix, "mm", "cm", 10}, Case{Property::Area, "mm^2", "cm^2", 100},
          Case{Property::Wx, "mm^3", "cm^3", 1e3}, Case{Property::Ix, "mm^4", "cm^4", 1e4},
          Case{Property::Surface, "m^2/m", "m^2/m", 1}, Case{Property::Weight, "kg/m", "kg/m", 1},
          Case{Property::AngleRad, "rad", "rad", 1}}) {
        EXPECT_EQ(propertyUnit(c.property, false), c.mm);
        EXPECT_EQ(propertyUnit(c.property, true), c.cm);
        EXPECT_EQ(factsOf(c.property).cmDivisor, c.divisor) << c.mm;
    }
}

// I-beams, channels and H-beams add Sx and Ix/Sx after the dialog's properties, in the
// table's units; angles do not. H 100×100×6×8 by hand: S = 43 798.79 mm³ (see the half-section
// tests), Ix = 382.653 cm⁴, so Sx = 43.80 cm³ and Ix/Sx = 382.653/43.7988 = 8.73662 cm, which
// the column shows with four decimals: with two, some sizes of different Ix/Sx would look alike.
TEST(PropertyTable, BeamFamiliesAddTheHalfSectionMoment) {
    for (const SectionFamily family :
         {SectionFamily::Channel, SectionFamily::IBeam, SectionFamily::HBeam}) {
        for (const TableUnits units : {TableUnits::Millimetres, TableUnits::Centimetres}) {
            const PropertyTable table = buildPropertyTable(family, units, 0);
            const std::size_t sx = table.columnOf(Property::Sx);
            const std::size_t ratio = table.columnOf(Property::IxSx);
            const std::size_t ix = table.columnOf(Property::Ix);
            ASSERT_LT(sx, table.columns.size());
            EXPECT_EQ(ratio, sx + 1);
            EXPECT_EQ(sx, table.columnOf(Property::iy) + 1); // after the dialog's list
            EXPECT_EQ(table.columns[sx].name, "Sx");
            EXPECT_EQ(table.columns[ratio].name, "Ix/Sx");
            const bool cm = units == TableUnits::Centimetres;
            for (const TableRow& row : table.rows) {
                const double S = *halfSectionMoment(family, catalogRows(family)[row.catalogRow]);
                EXPECT_EQ(row.cells[sx].value, S / (cm ? 1e3 : 1));
                EXPECT_NEAR(row.cells[ratio].value, row.cells[ix].value / row.cells[sx].value,
                            1e-12 * row.cells[ratio].value);
            }
        }
    }
    const PropertyTable h = buildPropertyTable(SectionFamily::HBeam, TableUnits::Centimetres, 0);
    EXPECT_EQ(h.rows[0].cells[h.columnOf(Property::Sx)].shown, "43.80");
    EXPECT_EQ(h.rows[0].cells[h.columnOf(Property::IxSx)].shown, "8.7366");
    for (const SectionFamily angle : {SectionFamily::EqualAngle, SectionFamily::UnequalAngle}) {
        const PropertyTable table = buildPropertyTable(angle, TableUnits::Millimetres, 0);
        EXPECT_EQ(table.columnOf(Property::Sx), table.columns.size());
        EXPECT_EQ(table.columnNamed(cp936("系列")), table.columns.size());
    }
}

// The H-beam rows show their run last: HW rows 1–21, HM 22–33, HN 34–67.
TEST(PropertyTable, HBeamRowsShowTheirRun) {
    const PropertyTable table =
        buildPropertyTable(SectionFamily::HBeam, TableUnits::Millimetres, 0);
    const std::size_t c = table.columns.size() - 1;
    EXPECT_EQ(toUtf8(table.columns[c].header), "系列");
    EXPECT_EQ(table.columns[c].kind, ColumnKind::Series);
    ASSERT_EQ(table.rows.size(), 67u);
    for (const TableRow& row : table.rows) {
        const std::string expected = row.catalogRow < 21 ? "HW" : row.catalogRow < 33 ? "HM" : "HN";
        EXPECT_EQ(row.cells[c].text, expected) << row.catalogRow;
        EXPECT_EQ(row.cells[c].shown, expected);
    }
    EXPECT_EQ(toUtf8(table.rows[20].cells[0].text), "H_498×432×45×70");
    EXPECT_EQ(toUtf8(table.rows[33].cells[0].text), "H_100×50×5×7");
    EXPECT_EQ(buildPropertyTable(SectionFamily::IBeam, TableUnits::Millimetres, 0)
                  .columnNamed(cp936("系列")),
              buildPropertyTable(SectionFamily::IBeam, TableUnits::Millimetres, 0).columns.size());
}

TEST(PropertyTable, TsvAndCsvHoldTheHeaderAndTheListedRows) {
    const PropertyTable table =
        buildPropertyTable(SectionFamily::IBeam, TableUnits::Millimetres, 0);
    const std::string tsv = toUtf8(tableTsv(table, {2, 0}));
    EXPECT_TRUE(tsv.starts_with("型号\th_(mm)\tb_(mm)\td_(mm)\tt_(mm)\tr_(mm)\t截面积_(mm^2)\t"));
    const std::size_t second = tsv.find('\n') + 1;
    EXPECT_TRUE(tsv.substr(second).starts_with("I126_126×74×5\t126\t74\t5\t8.4\t7\t"));
    EXPECT_NE(tsv.find("\nI100_100×68×4.5\t100\t"), std::string::npos);
    EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\n'), 3);
    EXPECT_EQ(std::count(tsv.begin(), tsv.end(), '\t'), 3 * 16);
    EXPECT_TRUE(tsv.ends_with("E+01\n"));

    const std::string csv = toUtf8(tableCsv(table, {0}));
    EXPECT_TRUE(csv.starts_with("型号,h_(mm),b_(mm),"));
    EXPECT_NE(csv.find("\r\nI100_100×68×4.5,100,68,4.5,7.6,6.5,1.4333014E+03,"), std::string::npos);
    EXPECT_TRUE(csv.ends_with("\r\n"));
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2);
}

TEST(PropertyTable, CsvQuotesFieldsThatHoldSeparators) {
    PropertyTable table;
    table.columns = {{ColumnKind::SizeName, "a,b", "a"}, {ColumnKind::Property, "say \"x\"", "x"}};
    table.rows = {{0, {{"1\n2", 0}, {"plain", 0}}}};
    EXPECT_EQ(tableCsv(table, {0}), "\"a,b\",\"say \"\"x\"\"\"\r\n\"1\n2\",plain\r\n");
}

} // namespace
} // namespace engcalc
