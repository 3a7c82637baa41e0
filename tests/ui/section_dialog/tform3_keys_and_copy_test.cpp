// The section dialog's calculation by the keyboard, its insert button after a calculation that
// fails, its first line while the list has the focus, and what "全部复制" puts on the
// clipboard.

#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>

#include "qt_text.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::u;

namespace {} // namespace

class TForm3KeysAndCopyTest : public WindowFixture {
    Q_OBJECT

    static QLineEdit* field(int i) {
        QLineEdit* edits[] = {form3().E_para1, form3().E_para2, form3().E_para3, form3().E_para4,
                              form3().E_para5, form3().E_para6, form3().E_para7};
        return edits[i];
    }

    static void fill(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i) {
            QVERIFY(field(i)->isVisible());
            type(field(i), texts[i]);
        }
    }

    // "全部复制" from the property list's menu, opened over its first line.
    static QString copyAll() {
        QApplication::clipboard()->clear();
        QWidget* lines = form3().LB_dat->viewport();
        rightClick(lines, lineRect(form3().LB_dat, 0).center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            return QStringLiteral("<no menu>");
        }
        QTest::keyClick(menu, Qt::Key_A);
        return QApplication::clipboard()->text();
    }

private slots:
    // Space and Enter both press "计算"; Enter in any dimension field calculates too.
    void enterCalculates_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::newRow("Return in the first field") << "E_para1" << int(Qt::Key_Return);
        QTest::newRow("Return in the last field") << "E_para2" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter in a field") << "E_para1" << int(Qt::Key_Enter);
        QTest::newRow("Return on 计算") << "B_calc" << int(Qt::Key_Return);
        QTest::newRow("keypad Enter on 计算") << "B_calc" << int(Qt::Key_Enter);
        QTest::newRow("Space on 计算") << "B_calc" << int(Qt::Key_Space);
    }

    void enterCalculates() {
        QFETCH(QString, where);
        QFETCH(int, key);
        defineSection(0, 0);
        fill({"100", "10"});
        QVERIFY(dialogLines().isEmpty());
        auto* control = Form3->findChild<QWidget*>(where);
        QVERIFY(control);
        press(control, static_cast<Qt::Key>(key));
        QCOMPARE(dialogLines().size(), 15);
        QCOMPARE(dialogLines().first(), u("  截面积_(mm^2)：2.8274334E+03"));
    }

    // For a rolled section "计算" is disabled: Enter in a field changes nothing.
    void enterInARolledSectionsFieldDoesNothing() {
        defineSection(3, 0);
        const QStringList before = dialogLines();
        press(form3().E_para1, Qt::Key_Return);
        QCOMPARE(dialogLines(), before);
        QVERIFY(!form3().B_ins->isEnabled());
    }

    // After a calculation that fails the list holds a message or the lines of an earlier
    // section: "插入到表达式" is off until a line is chosen again.
    void aFailedCalculationDisablesInsert_data() {
        QTest::addColumn<QString>("radius");
        QTest::addColumn<QString>("message");
        QTest::newRow("an empty field") << QString() << u("输入数据不完整。");
        QTest::newRow("an unreasonable wall") << "50" << u("输入数据不合理。");
        QTest::newRow("a text that is no number") << "  " << QString();
    }

    void aFailedCalculationDisablesInsert() {
        QFETCH(QString, radius);
        QFETCH(QString, message);
        defineSection(0, 0);
        fill({"100", "10"});
        click(form3().B_calc);
        clickLine(form3().LB_dat, 0);
        QVERIFY(form3().B_ins->isEnabled());
        const QStringList before = dialogLines();
        type(form3().E_para2, radius);
        click(form3().B_calc);
        if (message.isEmpty()) {
            QVERIFY(takeReport().startsWith(u("计算器|")));
            QCOMPARE(dialogLines(), before);
        } else {
            QCOMPARE(dialogLines(), QStringList{message});
        }
        QVERIFY(!form3().B_ins->isEnabled());
        type(form1().Edit_exp, QStringLiteral("2*"));
        click(form3().B_ins);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*"));
        // A property line chosen again can be inserted; a message never.
        clickLine(form3().LB_dat, message.isEmpty() ? 2 : 0);
        QCOMPARE(form3().B_ins->isEnabled(), message.isEmpty());
    }

    // A successful calculation leaves the button as it was.
    void aSuccessfulCalculationLeavesInsertAsItWas() {
        defineSection(0, 0);
        fill({"100", "10"});
        click(form3().B_calc);
        clickLine(form3().LB_dat, 0);
        QVERIFY(form3().B_ins->isEnabled());
        type(form3().E_para1, QStringLiteral("120"));
        click(form3().B_calc);
        QCOMPARE(dialogLines().first(), u("  截面积_(mm^2)：3.4557519E+03"));
        QVERIFY(form3().B_ins->isEnabled());
    }

    // The Ming face fills the 16 pixels of a line, whose glyphs reach its top row. The lines
    // below the first have an empty line above them; the first stood right under the list's
    // frame and looked cut at the top. Between the frame and the first glyphs a blank row, as
    // there is between the lines.
    void theFirstLineStandsOffTheListsFrame() {
        defineSection(3, 0);
        const QImage list = form3().LB_dat->grab().toImage();
        const auto darkIn = [&](int y) {
            int dark = 0;
            for (int x = 4; x < list.width() / 2; ++x) {
                dark += qGray(list.pixel(x, y)) < 200;
            }
            return dark;
        };
        const int frame = form3().LB_dat->frameWidth();
        int firstGlyphs = frame;
        while (firstGlyphs < list.height() && darkIn(firstGlyphs) == 0) {
            ++firstGlyphs;
        }
        QVERIFY2(firstGlyphs < list.height(), "no text in the list");
        QVERIFY2(firstGlyphs > frame,
                 qPrintable(QStringLiteral("the first line's glyphs start right under the frame, "
                                           "at row %1")
                                .arg(firstGlyphs)));
        // The list and its lines keep their places and heights.
        QCOMPARE(form3().LB_dat->geometry(), QRect(374, 0, 274, 209));
        QCOMPARE(lineRect(form3().LB_dat, 1).top() - lineRect(form3().LB_dat, 0).top(), 16);
    }

    // "全部复制" begins with which section the properties are of.
    void copyAllStartsWithTheSection_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("item");
        QTest::addColumn<QStringList>("dimensions");
        QTest::addColumn<QStringList>("heading");
        QTest::newRow("a channel")
            << 3 << 0 << QStringList() << QStringList{u("槽钢\t[50_50×37×4.5")};
        QTest::newRow("an equal-leg angle")
            << 2 << 0 << QStringList() << QStringList{u("热轧等边角钢\tL2_20×3")};
        QTest::newRow("a round tube") << 0 << 0 << QStringList{"100", "10"}
                                      << QStringList{u("自定义截面\t圆管"), "D\t100", "t\t10"};
        QTest::newRow("an I shape, labels with blanks")
            << 0 << 2 << QStringList{"300", "150", "10", "200", "12", "8"}
            << QStringList{u("自定义截面\t工字型"),
                           "H\t300",
                           "B1\t150",
                           "d1\t10",
                           "B2\t200",
                           "d2\t12",
                           "t\t8"};
    }

    void copyAllStartsWithTheSection() {
        QFETCH(int, type);
        QFETCH(int, item);
        QFETCH(QStringList, dimensions);
        QFETCH(QStringList, heading);
        defineSection(type, item);
        if (!dimensions.isEmpty()) {
            fill(dimensions);
            click(form3().B_calc);
        }
        const QStringList rows = copyAll().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.mid(0, heading.size()), heading);
        QCOMPARE(rows.size(), heading.size() + (dialogLines().size() + 1) / 2);
        QVERIFY(rows.at(heading.size()).startsWith(u("截面积_(mm^2)\t")));
    }

    // The custom shape's dimensions are those the list was calculated from, not those typed
    // since.
    void copyAllNamesTheDimensionsOfTheLastCalculation() {
        defineSection(0, 0);
        fill({"100", "10"});
        click(form3().B_calc);
        type(form3().E_para1, QStringLiteral("250"));
        QCOMPARE(copyAll().split(QLatin1Char('\n')).mid(0, 3),
                 QStringList({u("自定义截面\t圆管"), "D\t100", "t\t10"}));
    }
};

QTEST_MAIN(TForm3KeysAndCopyTest)
#include "tform3_keys_and_copy_test.moc"
