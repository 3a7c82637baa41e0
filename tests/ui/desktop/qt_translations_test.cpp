// Qt's own texts in the windows are Chinese: the edits' context menu and the button of the
// error report, whatever the language of the system.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "qt_translations.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

namespace {

// A caption that is Chinese once its access key "(&X)" and shortcut are set aside.
bool isChinese(const QString& caption) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    // Two letters in a row make a word, so the single letter of an access key is let through while
    // an untranslated "Undo" is not.
    static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
    // Keeps what stands before the tab: in "撤销(&U)\tCtrl+Z" the "Ctrl" would otherwise count as a
    // Latin word.
    QString words = caption.section(QLatin1Char('\t'), 0, 0);
    return words.contains(han) && !words.contains(latinWord);
}

} // namespace

// Brings its own init and cleanup, because the translations must be in place before the windows
// are built.
class QtTranslationsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void init() {
        // init runs before each test and data row; the static installs the translations once for
        // the whole run and keeps the outcome for the later checks.
        static const bool installed = engcalc::InstallQtTranslations();
        QVERIFY2(installed, "no Qt translations found (package qt6-translations-l10n)");
        setUpWindows();
    }

    void cleanup() { tearDownWindows(); }

    void chineseUnlessTheSystemSpeaksAnotherChinese_data() {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("texts");
        QTest::newRow("English") << "en_US"
                                 << "zh_CN";
        QTest::newRow("German") << "de_DE"
                                << "zh_CN";
        QTest::newRow("C") << "C"
                           << "zh_CN";
        QTest::newRow("Simplified Chinese") << "zh_CN"
                                            << "zh_CN";
        QTest::newRow("Traditional Chinese") << "zh_TW"
                                             << "zh_TW";
    }

    void chineseUnlessTheSystemSpeaksAnotherChinese() {
        QFETCH(QString, system);
        QFETCH(QString, texts);
        // The system's locale is passed in, so the rows give the same result on any machine.
        QCOMPARE(engcalc::qtTextsLocale(QLocale(system)).name(), texts);
    }

    void editContextMenuIsChinese() {
        QLineEdit* edit = form1().Edit_exp;
        rightClick(edit, edit->rect().center());
        // The cast gives null both when no popup is open and when the popup is not a menu.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "no context menu opened");
        QStringList captions;
        for (const QAction* action : menu->actions()) {
            // A separator has no caption and would fail the check for Chinese.
            if (!action->isSeparator()) {
                // The texts are copied because a line edit's context menu deletes itself on
                // closing, and its actions go with it.
                captions << action->text();
            }
        }
        menu->grab().save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/edit_context_menu.png"));
        menu->close();
        // Undo, redo, cut, copy, paste, delete and select all make seven. The bound also keeps the
        // loop below from passing on an empty list.
        QVERIFY(captions.size() >= 7);
        for (const QString& caption : captions) {
            QVERIFY2(isChinese(caption), qPrintable(caption));
        }
    }

    void errorReportButtonIsChinese() {
        // Blanks pass the dimension check but are no number: the conversion's error report.
        defineSection(0, 0);
        type(form3().E_para1, QStringLiteral(" "));
        type(form3().E_para2, QStringLiteral("10"));
        click(form3().B_calc);
        const QList<QMessageBox*> reports = openReports();
        QCOMPARE(reports.size(), 1);
        // The caption is read before takeReport is called, while the box in the list is still
        // open.
        const QString ok = reports.first()->button(QMessageBox::Ok)->text();
        QVERIFY2(isChinese(ok), qPrintable(ok));
        takeReport();
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
