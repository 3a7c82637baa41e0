#include "fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

namespace engcalc {

namespace {

// Qt looks a family up among the installed faces before it tries its substitutes, and for a
// family it does not find there it first has fontconfig sort every face as a fallback list, once
// for each script of the texts: a dozen sorts at start-up for faces never used. Known as a
// second name of the face its substitutes begin with, the family is found at once; the
// substitutes still give the glyphs that face lacks.
void nameFaceAlso(const QStringList& installed, const QString& face, const char* family) {
    if (installed.contains(face)) {
        QPlatformFontDatabase::registerAliasToFontFamily(face, QString::fromUtf8(family));
    }
}

} // namespace

void InstallFontSubstitutions() {
    const QString ming = QStringLiteral("AR PL UMing CN");
    const QString liberationSerif = QStringLiteral("Liberation Serif");
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    QFont::insertSubstitutions(QString::fromUtf8(K_song), {ming, QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QString::fromUtf8(K_new_song),
                               {ming, QStringLiteral("DejaVu Sans Mono")});
    // Latin glyphs from the metric twin; Chinese ones fall back to the Ming face.
    QFont::insertSubstitutions(QString::fromUtf8(K_times), {liberationSerif, ming});
    QFont::insertSubstitutions(QString::fromUtf8(K_ms_sans), {dejaVuSans, ming});

    const QStringList installed = QFontDatabase::families();
    nameFaceAlso(installed, ming, K_song);
    nameFaceAlso(installed, ming, K_new_song);
    nameFaceAlso(installed, liberationSerif, K_times);
    nameFaceAlso(installed, dejaVuSans, K_ms_sans);
}

QFont pixelFont(const char* family, int pixels, bool bold) {
    QFont font(QString::fromUtf8(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace engcalc
