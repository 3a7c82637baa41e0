#pragma once
// Every size of a rolled family side by side: the size name, the catalog dimensions and the
// property list of each size, in millimetres as the list shows them or in the units the
// published steel tables print (cm², cm⁴, cm³, cm).

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "catalogs.h"
#include "section_property.h"
#include "text.h"

namespace engcalc {

enum class TableUnits { Millimetres, Centimetres };

// Series: the run of an H-beam size (HW, HM, HN), a text like the name.
enum class ColumnKind { SizeName, Dimension, Property, Series };

struct TableColumn {
    ColumnKind kind = ColumnKind::Property;
    Text header; // "型号", "B_(mm)", "截面积_(mm^2)", "Ix_(cm^4)", "主轴转角_(deg)", "系列"
    Text name; // the header before "_(": the name a condition uses ("截面积", "Ix", "ix")
    int decimals = -1; // of a property in fixed notation; -1 for the name and the dimensions
    std::optional<Property> property = std::nullopt;   // what a property column shows
    std::optional<Dimension> dimension = std::nullopt; // what a dimension column shows
};

struct TableCell {
    Text text;        // as copied and exported: the size name, a dimension in the normal form,
                      // a property in the list's format "0.0000000E+00"
    double value = 0; // full precision in the shown unit; the row number for the size name;
                      // 1, 2, 3 for the runs HW, HM, HN
    Text shown = {};  // as the table shows it: a property in fixed notation with its column's
                      // decimals ("48.51"), the rest as `text`
};

struct TableRow {
    std::size_t catalogRow = 0;
    std::vector<TableCell> cells; // one per column
};

struct PropertyTable {
    SectionFamily family = SectionFamily::Custom;
    TableUnits units = TableUnits::Millimetres;
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;   // catalog order
    std::size_t weightColumn = 0; // the theoretical weight, which ranks the sizes

    // The column whose name is `name`, or columns.size().
    std::size_t columnNamed(const Text& name) const;
    // The column of a property, or columns.size() when the family does not list it.
    std::size_t columnOf(Property property) const;
};

// The table of a rolled family (empty for the custom type); flagRad is the angle unit of the
// principal-axis angle as in the property list. The property cells come from the property
// values of each size, so the table shows what the section data dialog shows; I-beams,
// channels and H-beams add Sx and Ix/Sx after them, and H-beams the column 系列 last.
PropertyTable buildPropertyTable(SectionFamily family, TableUnits units, int flagRad);

// The decimals the published steel tables print for a unit of the table: 2 in cm, cm^2, cm^3
// and cm^4; the same resolution in mm units where whole numbers allow (1 in mm, 0 in mm^2,
// mm^3 and mm^4); 3 in m^2/m and kg/m; 2 in deg and 4 in rad; -1 for any other unit. A column
// shows more where two sizes whose list values differ would otherwise look the same.
int publishedDecimals(std::string_view unit);

// The value in fixed notation with that many decimals (0 to 50), correctly rounded; never "-0".
Text fixedForm(double value, int decimals);

// Tab-separated lines: the header line, then one line per listed row (indexes into
// table.rows), each ended by "\n".
Text tableTsv(const PropertyTable& table, const std::vector<std::size_t>& rows);

// Comma-separated lines as spreadsheet programs read them: fields that hold a comma, a
// quotation mark or a line break are quoted; lines end in CR LF.
Text tableCsv(const PropertyTable& table, const std::vector<std::size_t>& rows);

} // namespace engcalc
