#pragma once
// The three runs of the H-beam catalog: wide (HW), middle (HM) and narrow (HN) flanges.

#include <cstddef>
#include <optional>

#include "text.h"

namespace engcalc {

// All stands for the whole catalog where a run is chosen.
enum class HSeries { All, HW, HM, HN };

// The run of an H-beam catalog row by its index from 0 (HW rows 0–20, HM 21–32, HN 33–66);
// nothing past the catalog's end.
std::optional<HSeries> hSeriesOfRow(std::size_t row);

// "HW", "HM", "HN"; "全部" for All (code page 936).
Text hSeriesName(HSeries series);

} // namespace engcalc
