// The calculator's keys right after a message was answered, on a real X server: the keys reach
// the window through the window system, as a user's do, while the window becomes active again.

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "history_list_box.h"
#include "session_keeper.h"
#include "test_files.h"
#include "tform1.h"
#include "window_fixture.h"
#include "x11_focus.h"

class MessageKeysTest : public WindowFixture {
    Q_OBJECT

    QTemporaryDir dir_;

    // A key as the window system delivers it: to the focus of the window that has it.
    static void keyToWindow(QWidget* window, Qt::Key key) {
        QTest::keyClick(window->windowHandle(), key);
    }

    // The window manager gives the keyboard to no window in particular once the message is gone
    // (focus follows the pointer): the window under the pointer still gets the keys, while no
    // window of the program is the active one.
    static void keyboardToThePointer() {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        QVERIFY(x11);
        giveKeyboardToThePointer(x11->display());
        QTRY_VERIFY(!QApplication::activeWindow());
    }

private slots:
    // Each test builds its own windows, with a keeper on a damaged file.
    void init() {}
    void cleanup() { tearDownWindows(); }

    // The window's own keys (Enter calculates, Ctrl+A selects the expression) work as before the
    // message, whichever control has the focus and however the message was answered.
    void the_window_keys_work_after_a_message_data() {
        QTest::addColumn<bool>("closedByEnter");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        for (const bool byEnter : {true, false}) {
            const char* closed = byEnter ? "closed by Enter" : "closed by a click";
            QTest::addRow("%s, Enter in the expression", closed)
                << byEnter << QStringLiteral("Edit_exp") << int(Qt::Key_Return);
            QTest::addRow("%s, Enter in x", closed)
                << byEnter << QStringLiteral("Edit_x") << int(Qt::Key_Return);
            QTest::addRow("%s, Ctrl+A in x", closed)
                << byEnter << QStringLiteral("Edit_x") << int(Qt::Key_A);
        }
    }

    void the_window_keys_work_after_a_message() {
        QFETCH(bool, closedByEnter);
        QFETCH(QString, focus);
        QFETCH(int, key);
        // A damaged history file: its message is on screen as the window opens.
        const QString historyPath = dir_.filePath(QStringLiteral("history.txt"));
        QByteArray junk(64 * 1024, '\0');
        QRandomGenerator generator(16);
        generator.fillRange(reinterpret_cast<quint32*>(junk.data()), junk.size() / 4);
        writeBytes(historyPath, junk);
        Form1 = new TForm1;
        auto* keeper = new engcalc::SessionKeeper(
            historyPath, dir_.filePath(QStringLiteral("engcalc.conf")), Form1);
        keeper->restore();
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));

        QMessageBox* box = nullptr;
        QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
        QVERIFY(QTest::qWaitForWindowActive(box));
        if (closedByEnter) {
            keyToWindow(box, Qt::Key_Return);
        } else {
            click(box->button(QMessageBox::Ok));
        }
        QTRY_VERIFY(openReports().isEmpty());
        keyboardToThePointer();

        click(form1().Edit_exp);
        for (const Qt::Key typed : {Qt::Key_2, Qt::Key_Plus, Qt::Key_2}) {
            keyToWindow(Form1, typed);
        }
        QCOMPARE(form1().Edit_exp->text(), QStringLiteral("2+2"));
        click(Form1->findChild<QLineEdit*>(focus));
        if (key == Qt::Key_A) {
            QTest::keyClick(Form1->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            QCOMPARE(form1().Edit_exp->selectedText(), QStringLiteral("2+2"));
        } else {
            keyToWindow(Form1, Qt::Key(key));
            QCOMPARE(form1().Edit_ans->text(), QStringLiteral("4"));
            QCOMPARE(historyLines().value(historyLines().size() - 1), QStringLiteral("2+2=4"));
        }
    }
};

QTEST_MAIN(MessageKeysTest)
#include "message_keys_test.moc"
