/*
 * Places a catalog row in its run by testing rising exclusive upper bounds, so row 21 fails the
 * first test and lands in HM, and gives each run its label.
 */
#include "h_series.h"

#include "codec.h"

namespace engcalc {

std::optional<HSeries> hSeriesOfRow(std::size_t row) {
    if (row < 21) {
        return HSeries::HW;
    }
    if (row < 33) {
        return HSeries::HM;
    }
    if (row < 67) {
        return HSeries::HN;
    }
    return std::nullopt;
}

Text hSeriesName(HSeries series) {
    switch (series) {
    case HSeries::HW:
        return "HW";
    case HSeries::HM:
        return "HM";
    case HSeries::HN:
        return "HN";
    case HSeries::All:
        break;
    }
    return cp936("全部");
}

} // namespace engcalc
