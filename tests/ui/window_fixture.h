#pragma once
// What every window test shares: both windows built anew for each test, offscreen, the
// calculator window shown and active and the section dialog hidden; the gestures a user makes
// (clicks, keys, choosing a list item, the history menu); and what a user reads. A test that
// leaves an error report open without taking it fails.
//
// A helper's QVERIFY fails the test but returns from the helper only. So a gesture made after
// one has failed does nothing: the test drives no window into a state its gestures did not
// make, and reports the first fault. A test that must stop at the failed gesture itself (a
// wait or a loop behind it) wraps the call in GESTURE().

#include <QApplication>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <Qt>

#include "window_controls.h"

// The gesture, then the test ends if the gesture failed.
#define GESTURE(...)                                                                               \
    do {                                                                                           \
        __VA_ARGS__;                                                                               \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)

class QComboBox;
class QLineEdit;
class QAbstractItemView;
class QMessageBox;
class QWidget;

namespace engcalc {
class RadioGroup;
} // namespace engcalc

class WindowFixture : public QObject {
    Q_OBJECT

protected:
    // Builds Form1 and Form3 and waits until the calculator window is active; a test class
    // with an init() of its own calls this first.
    void setUpWindows();
    // Both windows as a start of the program makes them: a keeper on these files restores what
    // they hold, the calculator is shown and active, then the section dialog is built and
    // followed.
    static void setUpKeptWindows(const QString& historyFile, const QString& settingsFile);
    // Closes what a test left open, deletes both windows, and fails the test on a stray report.
    void tearDownWindows();

    // The top-level window of that class, built or not yet shown; none before it is built.
    template <class Window> static Window* topLevel() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<Window*>(top)) {
                return window;
            }
        }
        return nullptr;
    }

    // A left click in the middle of the control.
    static void click(QWidget* control);
    // A right click at a point of the control, delivered through its window.
    static void rightClick(QWidget* control, QPoint at);
    // A key pressed while `control` has the focus (it is given the focus by the Tab key first).
    static void press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // Moves the focus with the Tab key until it reaches `control`, as a user does without the
    // mouse.
    static void tabTo(QWidget* control);
    // Tabs into the edit and replaces its text by pasting `text` (an empty text deletes it all).
    static void type(QLineEdit* edit, const QString& text);
    // The caret to UTF-16 offset `start` by the arrow keys, then `length` characters selected
    // with Shift and the arrow keys (backwards for a negative length).
    static void select(QLineEdit* edit, int start, int length = 0);
    // Opens the drop-down list by a click and clicks item `index` in it.
    static void chooseItem(QComboBox* combo, int index);
    // Opens the drop-down list with F4, walks to item `index` with the arrow keys and takes it
    // with Enter.
    static void chooseItemByKeys(QComboBox* combo, int index);
    static void chooseRadio(engcalc::RadioGroup* group, int index);
    static void clickLine(QAbstractItemView* list, int row);
    // Where line `row` of a list stands in its viewport.
    static QRect lineRect(const QAbstractItemView* list, int row);

    // A right click in the history list (below its lines, so no line is chosen), which opens
    // its menu.
    static void openHistoryMenu();
    // A command of the open history menu by its access key; the menu is closed afterwards.
    static void historyCommand(Qt::Key accessKey);
    // Escape in the open history menu.
    static void closeHistoryMenu();
    // The section panel as the user works it: a type, then a size or shape, then "定义"/"查看".
    static void chooseSection(int type, int item);
    static void defineSection(int type, int item);

    // A click on `opener`, then the file dialog it opens in `window` given `path` and its save
    // button clicked; a question whether to replace an existing file is answered yes.
    static void saveThroughDialog(QWidget* opener, QWidget* window, const QString& path);

    // The expression typed into the editor, then "=" clicked.
    static void evaluate(const QString& expression);

    static QStringList lines(const QAbstractItemView* list);
    static QStringList historyLines();
    static QStringList dialogLines();
    // Whether the history menu offers 清除选中行, 清除全部, 替换表达式 and 插入结果.
    static QList<bool> historyMenuFlags();
    // The error reports on screen.
    static QList<QMessageBox*> openReports();
    // The one report a command was expected to show, as "title|message", closed by its OK
    // button; "<n reports open>" when there is not exactly one.
    static QString takeReport();

private slots:
    void initTestCase();
    void init() { setUpWindows(); }
    void cleanup() { tearDownWindows(); }
};
