#include "table_units.h"

namespace engcalc {

const std::vector<Text>& TableUnitItems() {
    static const std::vector<Text> items{"mm", "cm"};
    return items;
}

} // namespace engcalc
