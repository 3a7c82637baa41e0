// The section dialog after a refill and after a refusal: a new property list opens at its
// first line, and a refused custom shape puts the caret where the user has to look.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

#include "qt_text.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::u;

namespace {

// The line the user sees first in the list.
int firstShownRow() {
    QApplication::processEvents();
    return form3().LB_dat->indexAt(QPoint(2, 2)).row();
}

} // namespace

class SectionDialogFocusTest : public WindowFixture {
    Q_OBJECT

private:
    QLineEdit* field(int k) const {
        QLineEdit* edits[] = {form3().E_para1, form3().E_para2, form3().E_para3, form3().E_para4,
                              form3().E_para5, form3().E_para6, form3().E_para7};
        return edits[k];
    }

    // Views a rolled size and scrolls its properties to the last line from the keyboard.
    void viewScrolledToTheEnd(int type, int size) {
        defineSection(type, size);
        QApplication::processEvents();
        press(form3().LB_dat, Qt::Key_End);
        QApplication::processEvents();
        QVERIFY(form3().LB_dat->verticalScrollBar()->value() > 0);
        QVERIFY(firstShownRow() > 0);
    }

private slots:
    void everyRefillOpensAtTheFirstLine_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("another size") << "size";
        QTest::newRow("closed and viewed again") << "close";
        QTest::newRow("another family") << "family";
        QTest::newRow("a custom shape calculated") << "custom";
    }

    void everyRefillOpensAtTheFirstLine() {
        QFETCH(QString, then);
        viewScrolledToTheEnd(2, 3);
        if (then == "size") {
            defineSection(2, 5);
        } else if (then == "close") {
            click(form3().B_close);
            defineSection(2, 3);
        } else if (then == "family") {
            defineSection(5, 0);
        } else {
            defineSection(0, 1);
            for (int k = 0; k < 4; ++k) {
                type(field(k), QStringLiteral("%1").arg(k < 2 ? 100 : 5));
            }
            click(form3().B_calc);
            QApplication::processEvents();
            press(form3().LB_dat, Qt::Key_End);
            QVERIFY(firstShownRow() > 0);
            click(form3().B_calc);
        }
        QVERIFY(form3().LB_dat->verticalScrollBar()->maximum() > 0);
        QCOMPARE(firstShownRow(), 0);
        QVERIFY(dialogLines().at(0).trimmed().startsWith(u("截面积")));
    }

    // The texts typed into the fields of a shape, and the field that gets the caret.
    void aRefusalPutsTheCaretInTheFieldToLookAt_data() {
        QTest::addColumn<int>("shape");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("field");
        const QString incomplete = u("输入数据不完整。");
        const QString unreasonable = u("输入数据不合理。");
        QTest::newRow("round tube, wall empty") << 0 << QStringList{"100", ""} << incomplete << 1;
        QTest::newRow("i shape, first field empty")
            << 2 << QStringList{"", "150", "10", "", "10", "8"} << incomplete << 0;
        QTest::newRow("rect tube, minus in a thickness")
            << 1 << QStringList{"100", "50", "5-3", "5"} << unreasonable << 2;
        QTest::newRow("rect tube too narrow")
            << 1 << QStringList{"100", "39", "10", "10"} << unreasonable << 1;
        QTest::newRow("lowercase t, leg above the web")
            << 5 << QStringList{"300", "12", "50", "80", "60", "6", "10"} << unreasonable << 2;
        QTest::newRow("closed u wider at the bottom")
            << 6 << QStringList{"400", "14", "280", "180", "300", "8", "40"} << unreasonable << 3;
    }

    void aRefusalPutsTheCaretInTheFieldToLookAt() {
        QFETCH(int, shape);
        QFETCH(QStringList, texts);
        QFETCH(QString, message);
        QFETCH(int, field);
        defineSection(0, shape);
        for (int k = 0; k < texts.size(); ++k) {
            type(this->field(k), texts[k]);
        }
        click(form3().B_calc);
        QCOMPARE(lines(form3().LB_dat), QStringList{message});
        Form3->grab().save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/form3_refused_%1.png")
                               .arg(QString::fromLatin1(QTest::currentDataTag())
                                        .replace(QRegularExpression(QStringLiteral("\\W+")),
                                                 QStringLiteral("_"))));
        QCOMPARE(Form3->focusWidget(), this->field(field));
        QCOMPARE(this->field(field)->cursorPosition(), texts[field].size());
        for (int k = 0; k < texts.size(); ++k) {
            QCOMPARE(this->field(k)->text(), texts[k]);
        }
    }

    void anAcceptedShapeLeavesTheFocusOnTheButton() {
        defineSection(0, 0);
        type(field(0), QStringLiteral("100"));
        type(field(1), QStringLiteral("10"));
        click(form3().B_calc);
        QVERIFY(form3().LB_dat->model()->rowCount() > 1);
        QVERIFY(Form3->focusWidget() != field(0) && Form3->focusWidget() != field(1));
    }
};

QTEST_MAIN(SectionDialogFocusTest)
#include "section_dialog_focus_test.moc"
