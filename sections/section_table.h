#pragma once
// The main window's copy of the chosen catalog: the row whose number is the item index of the
// size list is the one whose properties are listed.

#include <array>
#include <cstddef>

#include "catalogs.h"

namespace engcalc {

inline constexpr std::size_t K_section_table_rows = 114; // the largest catalog

struct SectionWorkingTable {
    std::array<SectionRowValues, K_section_table_rows> rows{};

    // Copies the rows and columns of a rolled family over the first cells; cells beyond them
    // keep what they held. The custom type leaves the table as it is.
    void copyCatalog(SectionFamily family);
};

} // namespace engcalc
