// Pasting into the expression and the variable fields: text from other programs cleaned, and a
// paste the edit cannot hold refused whole with the reason in the result field.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "qt_text.h"
#include "tform1.h"
#include "window_fixture.h"

using engcalc::u;

namespace {

// "1+1+…+1" with `ones` ones.
QString sumOfOnes(int ones) {
    QString sum = QStringLiteral("1");
    for (int i = 1; i < ones; ++i) {
        sum += QStringLiteral("+1");
    }
    return sum;
}

void pasteByKeys(QLineEdit* edit, const QString& clipboard) {
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// The paste command of an open edit menu, by its caption.
QAction* pasteCommand(QMenu* menu) {
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) {
            return action;
        }
    }
    return nullptr;
}

QMenu* openMenu() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) {
            return menu;
        }
    }
    return nullptr;
}

} // namespace

class Form1PasteTest : public WindowFixture {
    Q_OBJECT

    // The result field shows `said`, whole within its frame.
    static void expectSaid(const QString& said) {
        QCOMPARE(form1().Edit_ans->text(), said);
        const QFontMetrics metrics(form1().Edit_ans->font());
        QVERIFY2(metrics.horizontalAdvance(said) <= form1().Edit_ans->width() - 8,
                 qPrintable(said + " is cut off"));
    }

    // The caret at the end of the edit's text, as after typing it.
    void typeAndStayAtTheEnd(QLineEdit* edit, const QString& text) {
        type(edit, text);
        QTest::keyClick(edit, Qt::Key_End);
    }

private slots:
    // 40 001 characters do not fit an edit of 32 767: nothing of them goes in, the result field
    // says why, and "=" calculates what the expression held before.
    void aPasteTooLongForTheExpressionChangesNothing() {
        typeAndStayAtTheEnd(form1().Edit_exp, QStringLiteral("2+2"));
        const QString sum = sumOfOnes(20001);
        QCOMPARE(sum.size(), qsizetype(40001));
        pasteByKeys(form1().Edit_exp, sum);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2+2"));
        expectSaid(u("E：表达式超过32767字"));
        QVERIFY(
            Form1->grab().save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/form1_paste_refused.png")));
        click(form1().B_eq);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("4"));
        QCOMPARE(historyLines(), QStringList{QStringLiteral("2+2=4")});

        // What fits goes in whole: 16 384 ones fill the edit but for one character.
        type(form1().Edit_exp, QString());
        pasteByKeys(form1().Edit_exp, sumOfOnes(16384));
        QCOMPARE(form1().Edit_exp->text().size(), qsizetype(32767));
        click(form1().B_eq);
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("16384"));
        // One more character is refused, also over a selection too short to make room.
        select(form1().Edit_exp, 0, 1);
        pasteByKeys(form1().Edit_exp, QStringLiteral("22"));
        QCOMPARE(form1().Edit_exp->text().size(), qsizetype(32767));
        QCOMPARE(form1().Edit_exp->text().left(2), QStringLiteral("1+"));
        expectSaid(u("E：表达式超过32767字"));
    }

    void aPasteTooLongForAVariableChangesNothing_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("said");
        QTest::newRow("x") << "Edit_x" << u("E：变量x超过32767字");
        QTest::newRow("y") << "Edit_y" << u("E：变量y超过32767字");
    }

    void aPasteTooLongForAVariableChangesNothing() {
        QFETCH(QString, edit);
        QFETCH(QString, said);
        auto* field = Form1->findChild<QLineEdit*>(edit);
        typeAndStayAtTheEnd(field, QStringLiteral("3"));
        pasteByKeys(field, QString(32767, QLatin1Char('1')));
        QCOMPARE(field->text(), QStringLiteral("3"));
        expectSaid(said);
    }

    // Text as spreadsheets, documents and PDF viewers put it on the clipboard, pasted behind
    // "2*" and calculated.
    void pastedTextFromOtherPrograms_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* tag, const char* pasted, const char* expression,
                            const char* shown) {
            QTest::newRow(tag) << u(pasted) << u(expression) << u(shown);
        };
        row("spreadsheet_cell", "12.5\n", "2*12.5", "25");
        row("spreadsheet_cell_windows", "12.5\r\n", "2*12.5", "25");
        row("cell_with_tab", "3\t", "2*3", "6");
        row("pdf_minus", "(5−1)", "2*(5-1)", "8");
        row("times_and_division", "6×2÷3", "2*6*2/3", "8");
        row("two_cells", "1\t2", "2*", "E：粘贴含控制字符");
        row("two_lines", "1\n2\n", "2*", "E：粘贴含控制字符");
        row("euro", "3€", "2*", "E：粘贴含无效字符");
        row("emoji", "😀", "2*", "E：粘贴含无效字符");
    }

    void pastedTextFromOtherPrograms() {
        QFETCH(QString, pasted);
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        typeAndStayAtTheEnd(form1().Edit_exp, QStringLiteral("2*"));
        pasteByKeys(form1().Edit_exp, pasted);
        QCOMPARE(form1().Edit_exp->text(), expression);
        QCOMPARE(form1().Edit_exp->cursorPosition(), int(expression.size()));
        if (shown.startsWith(u("E："))) {
            expectSaid(shown);
        } else {
            click(form1().B_eq);
            QCOMPARE(form1().Edit_ans->text(), shown);
        }
    }

    // Shift+Insert and the edit's own menu paste by the same rules as Ctrl+V.
    void everyWayOfPastingCleansTheText() {
        typeAndStayAtTheEnd(form1().Edit_exp, QStringLiteral("1"));
        QGuiApplication::clipboard()->setText(u("−2\n"));
        QTest::keyClick(form1().Edit_exp, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("1-2"));

        QGuiApplication::clipboard()->setText(u("×3\t"));
        rightClick(form1().Edit_exp, QPoint(form1().Edit_exp->width() - 10, 10));
        QMenu* menu = openMenu();
        QVERIFY2(menu, "the edit's menu did not open");
        QAction* paste = pasteCommand(menu);
        QVERIFY(paste);
        QVERIFY(paste->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        QApplication::processEvents();
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("1-2*3"));

        QGuiApplication::clipboard()->setText(QStringLiteral("4\n5"));
        rightClick(form1().Edit_exp, QPoint(form1().Edit_exp->width() - 10, 10));
        menu = openMenu();
        QVERIFY(menu);
        paste = pasteCommand(menu);
        QVERIFY(paste);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
        QApplication::processEvents();
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("1-2*3"));
        expectSaid(u("E：粘贴含控制字符"));
    }

    // Text dropped from another program is pasted where it falls, by the same rules.
    void aTextDroppedFromAnotherProgramIsPasted() {
        typeAndStayAtTheEnd(form1().Edit_exp, QStringLiteral("2*"));
        const QPoint end(form1().Edit_exp->width() - 10, form1().Edit_exp->height() / 2);
        const auto drop = [&](const QString& text) {
            QMimeData data;
            data.setText(text);
            QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(form1().Edit_exp, &enter);
            QDragMoveEvent move(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(form1().Edit_exp, &move);
            QDropEvent dropped(end, Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(form1().Edit_exp, &dropped);
            QVERIFY(dropped.isAccepted());
        };
        drop(u("(3−1)\n"));
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*(3-1)"));
        drop(sumOfOnes(20001));
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2*(3-1)"));
        expectSaid(u("E：表达式超过32767字"));
    }

    // Where the desktop keeps the text selected anywhere, the middle button pastes it.
    void theMiddleButtonPastesTheSelectedText() {
        if (!QGuiApplication::clipboard()->supportsSelection()) {
            QSKIP("this platform keeps no selected text for the middle button");
        }
        typeAndStayAtTheEnd(form1().Edit_exp, QStringLiteral("4/"));
        QGuiApplication::clipboard()->setText(u("6×2\t"), QClipboard::Selection);
        QTest::mouseClick(form1().Edit_exp, Qt::MiddleButton, {},
                          QPoint(form1().Edit_exp->width() - 10, form1().Edit_exp->height() / 2));
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("4/6*2"));
        QGuiApplication::clipboard()->setText(QStringLiteral("1\n2"), QClipboard::Selection);
        QTest::mouseClick(form1().Edit_exp, Qt::MiddleButton, {},
                          QPoint(form1().Edit_exp->width() - 10, form1().Edit_exp->height() / 2));
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("4/6*2"));
        expectSaid(u("E：粘贴含控制字符"));
    }

    // A paste is one step of the edit's undo, as a key of the keypad is.
    void aPasteIsUndoneWhole() {
        typeAndStayAtTheEnd(form1().Edit_exp, QStringLiteral("7+"));
        pasteByKeys(form1().Edit_exp, u("−8\n"));
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("7+-8"));
        QTest::keySequence(form1().Edit_exp, QKeySequence::Undo);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("7+"));
        QTest::keyClick(form1().Edit_exp, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("7+-8"));
    }
};

QTEST_MAIN(Form1PasteTest)
#include "tform1_paste_test.moc"
