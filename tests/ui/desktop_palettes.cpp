/*
 * Builds fixed dark palettes for window tests. Each public function hands six colours to
 * paletteOf, which spreads them over the palette's roles and adds fixed greys for the bevels. No
 * state is kept: a caller gets a palette of its own, which it may change before applying it.
 */
#include "desktop_palettes.h"

#include <utility>

#include "desktop_colours.h"

using engcalc::Rgb;

namespace {

QColor qc(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

// All six parameters have the same type, so two colours passed in the wrong order still compile.
QPalette paletteOf(Rgb window, Rgb text, Rgb base, Rgb button, Rgb highlight, Rgb disabled) {
    QPalette p;
    for (const auto& [role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::WindowText, text},
                                       {QPalette::Base, base},
                                       {QPalette::AlternateBase, button},
                                       {QPalette::Text, text},
                                       {QPalette::Button, button},
                                       {QPalette::ButtonText, text},
                                       {QPalette::Highlight, highlight},
                                       {QPalette::HighlightedText, Rgb{255, 255, 255}},
                                       {QPalette::ToolTipBase, base},
                                       {QPalette::ToolTipText, text},
                                       {QPalette::PlaceholderText, disabled},
                                       {QPalette::Light, Rgb{90, 90, 90}},
                                       {QPalette::Midlight, Rgb{70, 70, 70}},
                                       {QPalette::Mid, Rgb{40, 40, 40}},
                                       {QPalette::Dark, Rgb{25, 25, 25}},
                                       {QPalette::Shadow, Rgb{0, 0, 0}}}) {
        // Without a group, setColor sets the role for active, inactive and disabled widgets alike,
        // so the disabled texts have to be set after this loop.
        p.setColor(role, qc(colour));
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, qc(disabled));
    }
    return p;
}

} // namespace

QPalette gnomeDarkPalette() {
    return paletteOf({53, 53, 53}, {238, 238, 236}, {45, 45, 45}, {60, 60, 60}, {21, 83, 158},
                     {145, 145, 144});
}

QPalette kdeDarkPalette() {
    // Window and button are the same colour here, so AlternateBase equals Window too.
    return paletteOf({49, 54, 59}, {252, 252, 252}, {35, 38, 41}, {49, 54, 59}, {61, 174, 233},
                     {161, 169, 177});
}
