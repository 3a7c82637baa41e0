#pragma once
// The window fonts by the family names of the layout, mapped to the faces installed here.

#include <QFont>

namespace engcalc {

inline constexpr const char* K_song = "宋体";
inline constexpr const char* K_new_song = "新宋体";
inline constexpr const char* K_times = "Times New Roman";
inline constexpr const char* K_ms_sans = "MS Sans Serif";

// Maps "宋体", "新宋体", "Times New Roman" and "MS Sans Serif" to "AR PL UMing CN", "Liberation
// Serif" and DejaVu Sans; call once before the first window is built.
void InstallFontSubstitutions();

// A font of the family, `pixels` high.
QFont pixelFont(const char* family, int pixels, bool bold = false);

} // namespace engcalc
