#include "catalogs.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "codec.h"
#include "section_table.h"

namespace engcalc {
namespace {

// The catalogs as the published size tables write them, compactly: the tables in the library
// are checked against these texts row by row, so that a slip in one of the 338 rows shows.

constexpr const char* K_unequal_angle_text =
    "25×16, r 3.5: 3, 4; 32×20, r 3.5: 3, 4; 40×25, r 4: 3, 4; 45×28, r 5: 3, 4; 50×32, r "
    "5.5: 3, 4; 56×36, r 6: 3, 4, 5; 63×40, r 7: 4, 5, 6, 7; 70×45, r 7.5: 4, 5, 6, 7; 75×50,"
    " r 8: 5, 6, 8, 10; 80×50, r 8: 5, 6, 7, 8; 90×56, r 9: 5, 6, 7, 8; 100×63, r 10: 6, 7, "
    "8, 10; 100×80, r 10: 6, 7, 8, 10; 110×70, r 10: 6, 7, 8, 10; 125×80, r 11: 7, 8, 10, 12;"
    " 140×90, r 12: 8, 10, 12, 14; 150×90, r 12: 8, 10, 12, 14, 15, 16; 160×100, r 13: 10, "
    "12, 14, 16; 180×110, r 14: 10, 12, 14, 16; 200×125, r 14: 12, 14, 16, 18.";

constexpr const char* K_equal_angle_text =
    "20, r 3.5: 3, 4; 25, r 3.5: 3, 4; 30, r 4.5: 3, 4; 36, r 4.5: 3, 4, 5; 40, r 5: 3, 4, 5;"
    " 45, r 5: 3, 4, 5, 6; 50, r 5.5: 3, 4, 5, 6; 56, r 6: 3, 4, 5, 6, 7, 8; 60, r 6.5: 5, 6,"
    " 7, 8; 63, r 7: 4, 5, 6, 7, 8, 10; 70, r 8: 4, 5, 6, 7, 8; 75, r 9: 5, 6, 7, 8, 9, 10; "
    "80, r 9: 5, 6, 7, 8, 9, 10; 90, r 10: 6, 7, 8, 9, 10, 12; 100, r 12: 6, 7, 8, 9, 10, 12,"
    " 14, 16; 110, r 12: 7, 8, 10, 12, 14; 125, r 14: 8, 10, 12, 14, 16; 140, r 14: 10, 12, "
    "14, 16; 150, r 14: 8, 10, 12, 14, 15, 16; 160, r 16: 10, 12, 14, 16; 180, r 16: 12, 14, "
    "16, 18; 200, r 18: 14, 16, 18, 20, 24; 220, r 21: 16, 18, 20, 22, 24, 26; 250, r 24: 18,"
    " 20, 24, 26, 28, 30, 32, 35.";

constexpr const char* K_channel_text =
    "50 37 4.5 7; 63 40 4.8 7.5; 65 40 4.3 7.5; 80 43 5 8; 100 48 5.3 8.5; 120 53 5.5 9; 126 "
    "53 5.5 9; 140a 58 6 9.5; 140b 60 8 9.5; 160a 63 6.5 10; 160b 65 8.5 10; 180a 68 7 10.5; "
    "180b 70 9 10.5; 200a 73 7 11; 200b 75 9 11; 220a 77 7 11.5; 220b 79 9 11.5; 240a 78 7 "
    "12; 240b 80 9 12; 240c 82 11 12; 250a 78 7 12; 250b 80 9 12; 250c 82 11 12; 270a 82 7.5"
    " 12.5; 270b 84 9.5 12.5; 270c 86 11.5 12.5; 280a 82 7.5 12.5; 280b 84 9.5 12.5; 280c 86 "
    "11.5 12.5; 300a 85 7.5 13.5; 300b 87 9.5 13.5; 300c 89 11.5 13.5; 320a 88 8 14; 320b 90 "
    "10 14; 320c 92 12 14; 360a 96 9 16; 360b 98 11 16; 360c 100 13 16; 400a 100 10.5 18; "
    "400b 102 12.5 18; 400c 104 14.5 18.";

constexpr const char* K_ibeam_text =
    "100 68 4.5 7.6 6.5; 120 74 5 8.4 7; 126 74 5 8.4 7; 140 80 5.5 9.1 7.5; 160 88 6 9.9 8; "
    "180 94 6.5 10.7 8.5; 200a 100 7 11.4 9; 200b 102 9 11.4 9; 220a 110 7.5 12.3 9.5; 220b "
    "112 9.5 12.3 9.5; 240a 116 8 13 10; 240b 118 10 13 10; 250a 116 8 13 10; 250b 118 10 13 "
    "10; 270a 122 8.5 13.7 10.5; 270b 124 10.5 13.7 10.5; 280a 122 8.5 13.7 10.5; 280b 124 "
    "10.5 13.7 10.5; 300a 126 9 14.4 11; 300b 128 11 14.4 11; 300c 130 13 14.4 11; 320a 130 "
    "9.5 15 11.5; 320b 132 11.5 15 11.5; 320c 134 13.5 15 11.5; 360a 136 10 15.8 12; 360b 138"
    " 12 15.8 12; 360c 140 14 15.8 12; 400a 142 10.5 16.5 12.5; 400b 144 12.5 16.5 12.5; 400c"
    " 146 14.5 16.5 12.5; 450a 150 11.5 18 13.5; 450b 152 13.5 18 13.5; 450c 154 15.5 18 "
    "13.5; 500a 158 12 20 14; 500b 160 14 20 14; 500c 162 16 20 14; 550a 166 12.5 21 14.5; "
    "550b 168 14.5 21 14.5; 550c 170 16.5 21 14.5; 560a 166 12.5 21 14.5; 560b 168 14.5 21 "
    "14.5; 560c 170 16.5 21 14.5; 630a 176 13 22 15; 630b 178 15 22 15; 630c 180 17 22 15.";

constexpr const char* K_hbeam_text =
    "wide flanges (rows 1 to 21) 100 100 6 8 10; 125 125 6.5 9 10; 150 150 7 10 13; 175 175 "
    "7.5 11 13; 200 200 8 12 16; 200 204 12 12 16; 250 250 9 14 16; 250 255 14 14 16; 294 302"
    " 12 12 20; 300 300 10 15 20; 300 305 15 15 20; 344 348 10 16 20; 350 350 12 19 20; 388 "
    "402 15 15 24; 394 398 11 18 24; 400 400 13 21 24; 400 408 21 21 24; 414 405 18 28 24; "
    "428 407 20 35 24; 458 417 30 50 24; 498 432 45 70 24; medium flanges (rows 22 to 33) 148"
    " 100 6 9 13; 194 150 6 9 16; 244 175 7 11 16; 294 200 8 12 20; 340 250 9 14 20; 390 300 "
    "10 16 24; 440 300 11 18 24; 482 300 11 15 28; 488 300 11 18 28; 582 300 12 17 28; 588 "
    "300 12 20 28; 594 302 14 23 28; narrow flanges (rows 34 to 67) 100 50 5 7 10; 125 60 6 8"
    " 10; 150 75 5 7 10; 160 90 5 8 10; 175 90 5 8 10; 198 99 4.5 7 13; 200 100 5.5 8 13; 248"
    " 124 5 8 13; 250 125 6 9 13; 280 125 6 9 13; 298 149 5.5 8 16; 300 150 6.5 9 16; 346 174"
    " 6 9 16; 350 175 7 11 16; 400 150 8 13 16; 396 199 7 11 16; 400 200 8 13 16; 450 150 9 "
    "14 20; 446 199 8 12 20; 450 200 9 14 20; 500 150 10 16 20; 496 199 9 14 20; 500 200 10 "
    "16 20; 506 201 11 19 20; 596 199 10 15 24; 600 200 11 17 24; 606 201 12 20 24; 692 300 "
    "13 20 28; 700 300 13 24 28; 792 300 14 22 28; 800 300 14 26 28; 890 299 15 23 28; 900 "
    "300 16 28 28; 912 302 18 34 28.";

// The parts of a text between "; ", without the final full stop.
std::vector<std::string> groups(std::string text) {
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("; ", start)) != std::string::npos; start = at + 2) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Every decimal number in the text, in order; a letter right after a number is its variant
// ("140a": −1 without a letter, 0 for a, 1 for b, 2 for c) when `variants` is given.
std::vector<double> numbers(const std::string& text, std::vector<double>* variants = nullptr) {
    std::vector<double> found;
    const char* p = text.c_str();
    while (*p != '\0') {
        if ((*p >= '0' && *p <= '9') || *p == '.') {
            char* end = nullptr;
            found.push_back(std::strtod(p, &end));
            p = end;
            if (variants != nullptr) {
                variants->push_back(*p >= 'a' && *p <= 'c' ? *p - 'a' : -1);
            }
        } else {
            ++p;
        }
    }
    return found;
}

using Rows = std::vector<SectionRowValues>;

Rows parseUnequalAngles() {
    Rows rows;
    for (const std::string& g : groups(K_unequal_angle_text)) {
        const auto n = numbers(g); // B, b, r, then the thicknesses
        for (std::size_t i = 3; i < n.size(); ++i) {
            rows.push_back({n[0], n[1], n[i], n[2], 0, 0});
        }
    }
    return rows;
}

Rows parseEqualAngles() {
    Rows rows;
    for (const std::string& g : groups(K_equal_angle_text)) {
        const auto n = numbers(g); // b, r, then the thicknesses
        for (std::size_t i = 2; i < n.size(); ++i) {
            rows.push_back({n[0], n[0], n[i], n[1], 0, 0});
        }
    }
    return rows;
}

Rows parseLettered(const char* text, std::size_t columnsBeforeCode) {
    Rows rows;
    for (const std::string& g : groups(text)) {
        std::vector<double> variants;
        const auto n = numbers(g, &variants);
        EXPECT_EQ(n.size(), columnsBeforeCode) << g;
        SectionRowValues row{};
        for (std::size_t k = 0; k < n.size() && k < columnsBeforeCode; ++k) {
            row[k] = n[k];
        }
        row[columnsBeforeCode] = variants.at(0);
        rows.push_back(row);
    }
    return rows;
}

// The H-beam text holds three runs, each opened by "… flanges (rows i to j)".
Rows parseHBeams(std::vector<std::size_t>* runStarts) {
    Rows rows;
    for (std::string g : groups(K_hbeam_text)) {
        const std::size_t header = g.find(')');
        if (header != std::string::npos) {
            const auto bounds = numbers(g.substr(0, header));
            EXPECT_EQ(bounds.at(0), static_cast<double>(rows.size() + 1)) << g;
            runStarts->push_back(rows.size());
            g = g.substr(header + 1);
        }
        const auto n = numbers(g);
        EXPECT_EQ(n.size(), 5u) << g;
        rows.push_back({n.at(0), n.at(1), n.at(2), n.at(3), n.at(4), 0});
    }
    return rows;
}

void expectCatalog(SectionFamily family, const Rows& expected) {
    const auto catalog = catalogRows(family);
    ASSERT_EQ(catalog.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (std::size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(catalog[i][k], expected[i][k]) << "row " << i + 1 << ", column " << k + 1;
        }
    }
}

TEST(Catalog, UnequalLegAnglesAreThePublishedRows) {
    expectCatalog(SectionFamily::UnequalAngle, parseUnequalAngles());
    EXPECT_EQ(catalogRows(SectionFamily::UnequalAngle).size(), 71u);
}

TEST(Catalog, EqualLegAnglesAreThePublishedRows) {
    expectCatalog(SectionFamily::EqualAngle, parseEqualAngles());
    EXPECT_EQ(catalogRows(SectionFamily::EqualAngle).size(), 114u);
}

TEST(Catalog, ChannelsAreThePublishedRows) {
    expectCatalog(SectionFamily::Channel, parseLettered(K_channel_text, 4));
    EXPECT_EQ(catalogRows(SectionFamily::Channel).size(), 41u);
}

TEST(Catalog, IBeamsAreThePublishedRows) {
    expectCatalog(SectionFamily::IBeam, parseLettered(K_ibeam_text, 5));
    EXPECT_EQ(catalogRows(SectionFamily::IBeam).size(), 45u);
}

TEST(Catalog, HBeamsAreThePublishedRowsInThreeRuns) {
    std::vector<std::size_t> runStarts;
    expectCatalog(SectionFamily::HBeam, parseHBeams(&runStarts));
    EXPECT_EQ(catalogRows(SectionFamily::HBeam).size(), 67u);
    EXPECT_EQ(runStarts, (std::vector<std::size_t>{0, 21, 33}));
}

TEST(Catalog, ColumnsOfEachFamily) {
    EXPECT_EQ(catalogColumns(SectionFamily::UnequalAngle), 4);
    EXPECT_EQ(catalogColumns(SectionFamily::EqualAngle), 4);
    EXPECT_EQ(catalogColumns(SectionFamily::Channel), 5);
    EXPECT_EQ(catalogColumns(SectionFamily::IBeam), 6);
    EXPECT_EQ(catalogColumns(SectionFamily::HBeam), 5);
    EXPECT_TRUE(catalogRows(SectionFamily::Custom).empty());
    EXPECT_EQ(catalogColumns(SectionFamily::Custom), 0);
    // the columns beyond a family's own are empty
    for (const SectionFamily family : K_rolled_families) {
        for (const SectionRowValues& row : catalogRows(family)) {
            for (std::size_t k = static_cast<std::size_t>(catalogColumns(family)); k < 6; ++k) {
                ASSERT_EQ(row[k], 0) << toUtf8(familyItemText(family));
            }
        }
    }
}

TEST(Catalog, FamiliesByItemIndexWithTheirItemTexts) {
    const std::vector<std::string> items = {"自定义截面", "热轧不等边角钢", "热轧等边角钢",
                                            "槽钢",       "工字钢",         "H型钢"};
    for (int index = 0; index < K_family_count; ++index) {
        const std::optional<SectionFamily> family = sectionFamilyAt(index);
        ASSERT_TRUE(family) << index;
        EXPECT_EQ(static_cast<int>(*family), index);
        EXPECT_EQ(toUtf8(familyItemText(*family)), items[static_cast<std::size_t>(index)]);
    }
    EXPECT_EQ(sectionFamilyAt(1), SectionFamily::UnequalAngle);
    EXPECT_EQ(sectionFamilyAt(5), SectionFamily::HBeam);
    EXPECT_FALSE(sectionFamilyAt(-1));
    EXPECT_FALSE(sectionFamilyAt(6));
}

TEST(SectionWorkingTable, StartsEmptyAndTakesTheChosenCatalog) {
    SectionWorkingTable table;
    for (const SectionRowValues& row : table.rows) {
        ASSERT_EQ(row, SectionRowValues{});
    }
    table.copyCatalog(SectionFamily::EqualAngle);
    for (std::size_t i = 0; i < 114; ++i) {
        ASSERT_EQ(table.rows[i], catalogRows(SectionFamily::EqualAngle)[i]) << "row " << i;
    }
}

TEST(SectionWorkingTable, ALaterFamilyOverwritesOnlyItsRowsAndColumns) {
    SectionWorkingTable table;
    table.rows[0][5] = 99; // a cell no family before has written
    table.copyCatalog(SectionFamily::EqualAngle);
    table.copyCatalog(SectionFamily::Channel);
    for (std::size_t i = 0; i < 41; ++i) {
        for (std::size_t k = 0; k < 5; ++k) {
            ASSERT_EQ(table.rows[i][k], catalogRows(SectionFamily::Channel)[i][k])
                << "row " << i << " column " << k;
        }
    }
    EXPECT_EQ(table.rows[0][5], 99);
    for (std::size_t i = 41; i < 114; ++i) {
        ASSERT_EQ(table.rows[i], catalogRows(SectionFamily::EqualAngle)[i]) << "row " << i;
    }
    // the custom type leaves the table as it is
    const SectionWorkingTable before = table;
    table.copyCatalog(SectionFamily::Custom);
    EXPECT_EQ(table.rows, before.rows);
}

} // namespace
} // namespace engcalc
