// Every item of the drop-down lists of both windows reads whole in the closed box: the text
// fits the box's text field as its style lays it out.

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QtMath>

#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

class ComboBoxTextTest : public WindowFixture {
    Q_OBJECT

private slots:
    void everyItemReadsWholeInTheClosedBox() {
        QList<QComboBox*> combos = Form1->findChildren<QComboBox*>();
        combos += Form3->findChildren<QComboBox*>();
        QVERIFY(combos.contains(form1().CB_type));
        for (QComboBox* combo : combos) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.frame = combo->hasFrame();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            // The label is drawn one pixel inside the field on either side.
            const int room = field.width() - 2;
            for (int i = 0; i < combo->count(); ++i) {
                const QString item = combo->itemText(i);
                const int width = combo->fontMetrics().horizontalAdvance(item);
                QVERIFY2(width <= room, qPrintable(QStringLiteral("%1: \"%2\" is %3 pixels wide, "
                                                                  "the box shows %4")
                                                       .arg(combo->objectName(), item)
                                                       .arg(width)
                                                       .arg(room)));
            }
        }
    }

    // The narrow arrow of the type list is drawn whole inside the box: the right frame line
    // beside it is unbroken from top to bottom, and a clear column parts it from the text, at
    // whatever scale the screen has.
    void theNarrowArrowStandsWholeInsideTheFrame() {
        chooseItemByKeys(form1().CB_type, 1);
        QCOMPARE(form1().CB_type->currentText(), QStringLiteral("热轧不等边角钢"));
        form1().Edit_exp->setFocus(); // the frame without the focus colour
        const QImage box = form1().CB_type->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal scale = box.devicePixelRatio();
        const int width = box.width();
        const int height = box.height();
        const auto dark = [&](int x, int y) { return qGray(box.pixel(x, y)) < 200; };
        // Inner rows: below the top frame line and its rounded corners, above the bottom one.
        const int top = qCeil(3 * scale);
        const int bottom = height - 1 - qCeil(3 * scale);
        const int frame = qCeil(scale); // the device columns of the right frame line
        for (int x = width - frame; x < width; ++x) {
            for (int y = top; y <= bottom; ++y) {
                QVERIFY2(qAbs(qGray(box.pixel(x, y)) - qGray(box.pixel(x, top))) <= 24,
                         qPrintable(QStringLiteral("scale %1: the frame line is broken at %2, %3")
                                        .arg(scale)
                                        .arg(x)
                                        .arg(y)));
            }
        }
        // From the frame leftwards: the arrow's ink, then a clear column, then the text.
        const auto inked = [&](int x) {
            for (int y = top; y <= bottom; ++y) {
                if (dark(x, y)) {
                    return true;
                }
            }
            return false;
        };
        int x = width - frame - 1;
        while (x > 0 && !inked(x)) {
            --x;
        }
        const int arrowRight = x;
        while (x > 0 && inked(x)) {
            --x;
        }
        const int arrowWidth = arrowRight - x;
        QVERIFY2(arrowWidth >= qRound(3 * scale),
                 qPrintable(QStringLiteral("scale %1: the arrow is %2 device pixels wide")
                                .arg(scale)
                                .arg(arrowWidth)));
        QVERIFY2(!inked(x) && x > width / 2,
                 qPrintable(QStringLiteral("scale %1: the arrow touches the text").arg(scale)));
    }

    // The longest family name as the user sees it in the closed box.
    void longestFamilyNameInTheClosedBox() {
        chooseItemByKeys(form1().CB_type, 1);
        QCOMPARE(form1().CB_type->currentText(), QStringLiteral("热轧不等边角钢"));
        QCOMPARE(form1().CB_type->geometry(), QRect(2, 29, 106, 22));
        form1()
            .CB_type->grab()
            .scaled(QSize(106, 22) * 4)
            .save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/cb_type_closed.png"));
        Form1->grab().save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/form1_cb_type.png"));
    }
};

QTEST_MAIN(ComboBoxTextTest)
#include "combo_box_text_test.moc"
