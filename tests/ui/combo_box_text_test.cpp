// Every item of the drop-down lists of both windows reads whole in the closed box: the text
// fits the box's text field as its style lays it out.

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

class ComboBoxTextTest : public WindowFixture {
    Q_OBJECT

private slots:
    void everyItemReadsWholeInTheClosedBox() {
        QList<QComboBox*> combos = Form1->findChildren<QComboBox*>();
        combos += Form3->findChildren<QComboBox*>();
        QVERIFY(combos.contains(Form1->CB_type));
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

    // The longest family name as the user sees it in the closed box.
    void longestFamilyNameInTheClosedBox() {
        chooseItemByKeys(Form1->CB_type, 1);
        QCOMPARE(Form1->CB_type->currentText(), QStringLiteral("热轧不等边角钢"));
        QCOMPARE(Form1->CB_type->geometry(), QRect(2, 29, 106, 22));
        Form1->CB_type->grab()
            .scaled(QSize(106, 22) * 4)
            .save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/cb_type_closed.png"));
        Form1->grab().save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/form1_cb_type.png"));
    }
};

QTEST_MAIN(ComboBoxTextTest)
#include "combo_box_text_test.moc"
