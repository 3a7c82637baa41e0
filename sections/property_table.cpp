/*
 * Builds the table of one rolled section family and writes chosen rows of it as text.
 * buildPropertyTable makes the columns while it handles the first catalog row, fills the cells row
 * by row, and sets the decimals and the shown texts in a second pass, because the decimals of a
 * column depend on the values of all its rows. The text writers use each cell's `text`, not
 * `shown`, so their result does not depend on those decimals.
 */
#include "property_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>

#include "catalogs.h"
#include "codec.h"
#include "h_series.h"
#include "half_section_moment.h"
#include "number_text.h"
#include "property_row.h"
#include "rolled_steel_properties.h"
#include "size_names.h"

namespace engcalc {
namespace {

// A property's header in the table's units: "Ix_(mm^4)", "Ix_(cm^4)".
Text propertyHeader(Property property, TableUnits units) {
    return propertyName(property) + "_(" +
           propertyUnit(property, units == TableUnits::Centimetres) + ")";
}

// Inner quotation marks are doubled, so a"b goes out as "a""b". The search by bytes works on code
// page 936 text, because second bytes there start at 0x40, above the comma, the quotation mark and
// the line breaks.
void appendCsvField(Text& out, const Text& field) {
    if (field.find_first_of(",\"\r\n") == Text::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

// The header and the rows share the lambda `field`, which puts the separator before a field unless
// it is the first, so no line ends in a separator. Without `quote`, fields go out as they are.
Text joinedLines(const PropertyTable& table, const std::vector<std::size_t>& rows,
                 const char separator, const char* lineEnd, const bool quote) {
    Text out;
    auto field = [&](const Text& text, bool first) {
        if (!first) {
            out += separator;
        }
        if (quote) {
            appendCsvField(out, text);
        } else {
            out += text;
        }
    };
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        field(table.columns[c].header, c == 0);
    }
    out += lineEnd;
    for (const std::size_t r : rows) {
        // `at` throws std::out_of_range for an index past the table's rows, so a list of rows made
        // for a longer table is not read beyond the end.
        const TableRow& row = table.rows.at(r);
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            field(row.cells[c].text, c == 0);
        }
        out += lineEnd;
    }
    return out;
}

// The most decimals a column shows; the list's eight digits never need more in these tables.
constexpr int K_most_decimals = 8;

// The fewest decimals, from those published on, with which no two sizes whose list values
// differ look the same, so that a sorted column never shows two different sizes as equals.
int distinguishingDecimals(const std::vector<TableRow>& rows, std::size_t column, int published) {
    // Rounding keeps the order, so sizes that look the same stand side by side by value.
    std::vector<const TableCell*> byValue;
    byValue.reserve(rows.size());
    for (const TableRow& row : rows) {
        byValue.push_back(&row.cells[column]);
    }
    // Pointers are sorted, so the rows themselves keep their catalog order.
    std::sort(byValue.begin(), byValue.end(),
              [](const TableCell* a, const TableCell* b) { return a->value < b->value; });
    for (int decimals = published; decimals < K_most_decimals; ++decimals) {
        bool apart = true;
        Text before;
        for (std::size_t k = 0; k < byValue.size() && apart; ++k) {
            Text shown = fixedForm(byValue[k]->value, decimals);
            // Neighbours may look the same only if their eight-digit texts are equal too. With
            // 48.512 and 48.514, 2 decimals show 48.51 twice while the texts differ, so the loop
            // goes on to 3 decimals.
            apart = k == 0 || shown != before || byValue[k]->text == byValue[k - 1]->text;
            before = std::move(shown);
        }
        if (apart) {
            return decimals;
        }
    }
    // Reached when each smaller count left two sizes looking the same, or when `published` is
    // already at the limit.
    return K_most_decimals;
}

} // namespace

int publishedDecimals(std::string_view unit) {
    static constexpr std::array<std::pair<std::string_view, int>, 12> decimals{{
        {"cm", 2},
        {"cm^2", 2},
        {"cm^3", 2},
        {"cm^4", 2},
        {"mm", 1},
        {"mm^2", 0},
        {"mm^3", 0},
        {"mm^4", 0},
        {"m^2/m", 3},
        {"kg/m", 3},
        {"deg", 2},
        {"rad", 4},
    }};
    for (const auto& [u, d] : decimals) {
        if (u == unit) {
            return d;
        }
    }
    // buildPropertyTable takes -1 as "no fixed notation", so a property with a unit missing from
    // this list is shown in the list's scientific format.
    return -1;
}

Text fixedForm(double value, int decimals) {
    constexpr int K_widest = 50;
    // Room for the longest result: max_exponent10 is 308, so up to 309 digits before the point, 50
    // after it, the point and a sign make 361 characters, and the array holds 362.
    char text[std::numeric_limits<double>::max_exponent10 + K_widest + 4];
    const auto [end, fault] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                      std::clamp(decimals, 0, K_widest));
    Text out = fault == std::errc() ? Text(text, end) : Text();
    // Small negative values that round to zero lose their sign as well: -0.004 with 2 decimals is
    // written as "-0.00" and returned as "0.00". A text with a nonzero digit, or with letters as
    // for infinity, keeps its sign.
    if (out.starts_with('-') && out.find_first_not_of("-0.") == Text::npos) {
        out.erase(0, 1);
    }
    return out;
}

// The first match from the left wins if two columns share a name.
std::size_t PropertyTable::columnNamed(const Text& name) const {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].name == name) {
            return c;
        }
    }
    return columns.size();
}

std::size_t PropertyTable::columnOf(Property property) const {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].property == property) {
            return c;
        }
    }
    return columns.size();
}

PropertyTable buildPropertyTable(SectionFamily family, TableUnits units, int flagRad) {
    PropertyTable table;
    table.family = family;
    table.units = units;
    const std::span<const SectionRowValues> catalog = catalogRows(family);
    if (catalog.empty()) {
        return table;
    }
    const std::span<const Dimension> dimensions = catalogDimensions(family);
    static const Text sizeHeader = cp936("型号");
    table.columns.push_back({ColumnKind::SizeName, sizeHeader, sizeHeader});
    for (const Dimension d : dimensions) {
        const Text name(dimensionName(d));
        table.columns.push_back({ColumnKind::Dimension, name + "_(mm)", name, -1, std::nullopt, d});
    }

    const bool centimetres = units == TableUnits::Centimetres;
    std::vector<double> divisors;
    table.rows.reserve(catalog.size());
    for (std::size_t r = 0; r < catalog.size(); ++r) {
        const SectionRowValues& values = catalog[r];
        std::vector<PropertyValue> properties = RolledSteelProperties(family, values, flagRad);
        // Worked out before the insert below, so it gets the list without these extra values.
        const std::vector<PropertyValue> beamOnly =
            halfSectionProperties(family, values, properties);
        properties.insert(properties.end(), beamOnly.begin(), beamOnly.end());
        // All for the families without runs
        const HSeries series =
            family == SectionFamily::HBeam ? hSeriesOfRow(r).value_or(HSeries::All) : HSeries::All;
        // The columns and divisors are made from the first size alone. Later sizes must therefore
        // list the same properties in the same order, or their cells would stand under the wrong
        // headers.
        if (r == 0) {
            for (const PropertyValue& p : properties) {
                divisors.push_back(centimetres ? factsOf(p.property).cmDivisor : 1);
                if (p.property == Property::Weight) {
                    table.weightColumn = table.columns.size();
                }
                table.columns.push_back({ColumnKind::Property, propertyHeader(p.property, units),
                                         propertyName(p.property), -1, p.property});
            }
            // The first row decides whether the column exists, but each row decides on its own
            // cell below. The cells match the columns only if all rows of the family have a run or
            // none has.
            if (series != HSeries::All) {
                static const Text seriesHeader = cp936("系列");
                table.columns.push_back({ColumnKind::Series, seriesHeader, seriesHeader});
            }
        }
        TableRow row;
        row.catalogRow = r;
        row.cells.reserve(table.columns.size());
        row.cells.push_back({sizeName(family, values), static_cast<double>(r)});
        for (const Dimension d : dimensions) {
            const double v = dimensionOf(family, values, d).value_or(0);
            row.cells.push_back({normalForm(v), v});
        }
        for (std::size_t k = 0; k < properties.size(); ++k) {
            // The value is divided before it is formatted, so both parts of the cell are in the
            // table's unit: an area of 4851 mm^2 gives 48.51 and "4.8510000E+01" in a centimetre
            // table.
            const double v = properties[k].value / divisors.at(k);
            row.cells.push_back({formatPropertyValue(v), v});
        }
        if (series != HSeries::All) {
            row.cells.push_back({hSeriesName(series), static_cast<double>(series)});
        }
        table.rows.push_back(std::move(row));
    }
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        TableColumn& column = table.columns[c];
        const int published = column.property
                                  ? publishedDecimals(centimetres ? factsOf(*column.property).cmUnit
                                                                  : factsOf(*column.property).unit)
                                  : -1;
        // Columns without a property keep -1 decimals, and their cells show `text` unchanged.
        if (published >= 0) {
            column.decimals = distinguishingDecimals(table.rows, c, published);
        }
        for (TableRow& row : table.rows) {
            TableCell& cell = row.cells[c];
            cell.shown = column.decimals >= 0 ? fixedForm(cell.value, column.decimals) : cell.text;
        }
    }
    return table;
}

Text tableTsv(const PropertyTable& table, const std::vector<std::size_t>& rows) {
    return joinedLines(table, rows, '\t', "\n", false);
}

Text tableCsv(const PropertyTable& table, const std::vector<std::size_t>& rows) {
    return joinedLines(table, rows, ',', "\r\n", true);
}

} // namespace engcalc
