/*
 * Registers substitutes for the layout's font families with Qt, then builds fonts by those same
 * family names.
 */
#include "fonts.h"

#include <QStringList>

namespace engcalc {

void InstallFontSubstitutions() {
    const QString ming = QStringLiteral("AR PL UMing CN");
    // Order matters: Qt takes the substitutes in turn when the named family is not installed.
    QFont::insertSubstitutions(QString::fromUtf8(K_song), {ming, QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QString::fromUtf8(K_new_song),
                               {ming, QStringLiteral("DejaVu Sans Mono")});
    // Latin glyphs from the metric twin; Chinese ones fall back to the Ming face.
    QFont::insertSubstitutions(QString::fromUtf8(K_times),
                               {QStringLiteral("Liberation Serif"), ming});
    QFont::insertSubstitutions(QString::fromUtf8(K_ms_sans), {QStringLiteral("DejaVu Sans"), ming});
}

QFont pixelFont(const char* family, int pixels, bool bold) {
    QFont font(QString::fromUtf8(family));
    // A size in pixels, unlike one in points, does not vary with the screen's DPI.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace engcalc
