/*
 * Overwrites the leading cells of the working table with a family's catalog, stopping at the end
 * of whichever has fewer rows.
 */
#include "section_table.h"

namespace engcalc {

void SectionWorkingTable::copyCatalog(SectionFamily family) {
    const auto catalog = catalogRows(family);
    const auto columns = static_cast<std::size_t>(catalogColumns(family));
    for (std::size_t i = 0; i < catalog.size() && i < rows.size(); ++i) {
        for (std::size_t k = 0; k < columns; ++k) {
            rows[i][k] = catalog[i][k];
        }
    }
}

} // namespace engcalc
