// The fixture's own gestures reach the controls the way a user's would.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include "history_list_box.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

class WindowFixtureTest : public WindowFixture {
    Q_OBJECT

private slots:
    void typingReplacesTheWholeText() {
        type(Form1->Edit_x, QStringLiteral("夹角+1"));
        QCOMPARE(Form1->Edit_x->text(), QStringLiteral("夹角+1"));
        type(Form1->Edit_x, QStringLiteral("2"));
        QCOMPARE(Form1->Edit_x->text(), QStringLiteral("2"));
        type(Form1->Edit_x, QString());
        QCOMPARE(Form1->Edit_x->text(), QString());
    }

    void selectionByArrowKeysGoesEitherWay() {
        type(Form1->Edit_exp, QStringLiteral("x+abc"));
        select(Form1->Edit_exp, 2, 3);
        QCOMPARE(Form1->Edit_exp->selectedText(), QStringLiteral("abc"));
        QCOMPARE(Form1->Edit_exp->cursorPosition(), 5);
        select(Form1->Edit_exp, 5, -3);
        QCOMPARE(Form1->Edit_exp->selectedText(), QStringLiteral("abc"));
        QCOMPARE(Form1->Edit_exp->cursorPosition(), 2);
        select(Form1->Edit_exp, 1);
        QVERIFY(!Form1->Edit_exp->hasSelectedText());
        QCOMPARE(Form1->Edit_exp->cursorPosition(), 1);
    }

    void tabbingReachesControlsBehindTheFocus() {
        tabTo(Form1->M_help);
        QCOMPARE(Form1->focusWidget(), Form1->M_help);
        tabTo(Form1->Edit_exp);
        QCOMPARE(Form1->focusWidget(), Form1->Edit_exp);
    }

    void listItemsAreChosenByMouseAndByKeys() {
        chooseItem(Form1->CB_fn_sel, 2);
        QCOMPARE(Form1->CB_fn_sel->currentIndex(), 2);
        QVERIFY(!Form1->CB_fn_sel->view()->isVisible());
        chooseItemByKeys(Form1->CB_fn_sel, 1);
        QCOMPARE(Form1->CB_fn_sel->currentIndex(), 1);
        QVERIFY(!Form1->CB_fn_sel->view()->isVisible());
    }

    void aRightClickInTheHistoryOpensItsMenu() {
        openHistoryMenu();
        auto* menu = Form1->findChild<QMenu*>(QStringLiteral("PopMenu"));
        QVERIFY(menu->isVisible());
        historyCommand(Qt::Key_A);
        QVERIFY(!menu->isVisible());
    }
};

QTEST_MAIN(WindowFixtureTest)
#include "window_fixture_test.moc"
