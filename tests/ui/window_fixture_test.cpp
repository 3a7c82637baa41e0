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
        type(form1().Edit_x, QStringLiteral("夹角+1"));
        QCOMPARE(form1().Edit_x->text(), QStringLiteral("夹角+1"));
        type(form1().Edit_x, QStringLiteral("2"));
        QCOMPARE(form1().Edit_x->text(), QStringLiteral("2"));
        type(form1().Edit_x, QString());
        QCOMPARE(form1().Edit_x->text(), QString());
    }

    void selectionByArrowKeysGoesEitherWay() {
        type(form1().Edit_exp, QStringLiteral("x+abc"));
        select(form1().Edit_exp, 2, 3);
        QCOMPARE(form1().Edit_exp->selectedText(), QStringLiteral("abc"));
        QCOMPARE(form1().Edit_exp->cursorPosition(), 5);
        select(form1().Edit_exp, 5, -3);
        QCOMPARE(form1().Edit_exp->selectedText(), QStringLiteral("abc"));
        QCOMPARE(form1().Edit_exp->cursorPosition(), 2);
        select(form1().Edit_exp, 1);
        QVERIFY(!form1().Edit_exp->hasSelectedText());
        QCOMPARE(form1().Edit_exp->cursorPosition(), 1);
    }

    void tabbingReachesControlsBehindTheFocus() {
        tabTo(form1().M_help);
        QCOMPARE(Form1->focusWidget(), form1().M_help);
        tabTo(form1().Edit_exp);
        QCOMPARE(Form1->focusWidget(), form1().Edit_exp);
    }

    void listItemsAreChosenByMouseAndByKeys() {
        chooseItem(form1().CB_fn_sel, 2);
        QCOMPARE(form1().CB_fn_sel->currentIndex(), 2);
        QVERIFY(!form1().CB_fn_sel->view()->isVisible());
        chooseItemByKeys(form1().CB_fn_sel, 1);
        QCOMPARE(form1().CB_fn_sel->currentIndex(), 1);
        QVERIFY(!form1().CB_fn_sel->view()->isVisible());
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
