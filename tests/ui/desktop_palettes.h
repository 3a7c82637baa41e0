#pragma once
// Dark desktop palettes for window tests, in the manner of GNOME's Adwaita dark and KDE's
// Breeze dark.

#include <QPalette>

QPalette gnomeDarkPalette();
QPalette kdeDarkPalette();
