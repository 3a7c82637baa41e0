/*
 * Chooses a Chinese locale for Qt's own texts and installs the first catalog that loads, trying
 * the system's locale before Simplified Chinese.
 */
#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace engcalc {

namespace {

const QLocale K_simplified_chinese(QLocale::Chinese, QLocale::SimplifiedChineseScript,
                                   QLocale::China);

} // namespace

QLocale qtTextsLocale(const QLocale& system) {
    return system.language() == QLocale::Chinese ? system : K_simplified_chinese;
}

bool InstallQtTranslations() {
    // "qt" names the catalog that draws in qtbase and the other modules' catalogs.
    const QString directory = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Parented to the application, so an installed translator lives on after this function
    // returns.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // A zh_TW system tries zh_TW, then zh_CN; on a German one both entries are Simplified Chinese.
    for (const QLocale& locale : {qtTextsLocale(QLocale::system()), K_simplified_chinese}) {
        if (translator->load(locale, QStringLiteral("qt"), QStringLiteral("_"), directory)) {
            return QCoreApplication::installTranslator(translator);
        }
    }
    delete translator;
    return false;
}

} // namespace engcalc
