/*
 * Drives the two main windows with mouse and key events and reads back what their lists, menus and
 * message boxes show. setUpWindows() or setUpKeptWindows() fills the globals Form1 and Form3,
 * through which the gestures reach the controls, and tearDownWindows() deletes and clears them.
 * Larger gestures are made of smaller ones: evaluate() uses type(), which uses tabTo(), and then
 * click(). A failed check returns no value to its caller; it is seen through Qt Test's own state,
 * which the gestures ask before they act.
 */
#include "window_fixture.h"

#include <QAbstractItemModelTester>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include "fonts.h"
#include "history_list_box.h"
#include "radio_group.h"
#include "session_keeper.h"
#include "tform1.h"
#include "tform3.h"

namespace {

// Enough presses to go round the longest focus chain of either window.
constexpr int K_most_tabs = 120;

// Whether the test has failed already, at a gesture or a check: the gestures after it do
// nothing, and a gesture made of others stops at the step that failed.
bool failedAlready() {
    // QVERIFY returns only from the function it stands in, so a caller runs on after a failed
    // step. That is why the gestures ask again after each nested gesture.
    return QTest::currentTestFailed();
}

// Null when there is no window or no such menu, where form1() would end the program; the callers
// can then fail just the one test.
QMenu* historyMenu() {
    return Form1 ? Form1->findChild<QMenu*>(QStringLiteral("PopMenu")) : nullptr;
}

} // namespace

void WindowFixture::initTestCase() {
    // Test mode moves the standard locations to separate test directories, so the user's own
    // settings and data are not touched.
    QStandardPaths::setTestModeEnabled(true);
    // A quick double-click keeps the wait short after a drop-down list opens.
    QApplication::setDoubleClickInterval(10);
    engcalc::InstallFontSubstitutions();
}

void WindowFixture::setUpWindows() {
    Form1 = new TForm1;
    Form3 = new TForm3;
    Form3->hide();
    // Every change of the history and property lines, through every test's gestures, checked
    // against the rules of Qt's models.
    for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(form1().LB_histry),
                                    static_cast<QAbstractItemView*>(form3().LB_dat)}) {
        // The list is the tester's parent, so the tester goes when the list does. The QtTest mode
        // turns a broken model rule into a failure of the running test.
        new QAbstractItemModelTester(list->model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, list);
    }
    Form1->show();
    Form1->activateWindow();
    // Focus and key gestures need an active window; a failure here marks the test as failed, and
    // the gestures then do nothing.
    QVERIFY(QTest::qWaitForWindowActive(Form1));
}

// The order matters to what a test sees: the session is restored before Form1 is first shown, and
// the keeper is told of Form3 only once that window exists. If Form1 does not become active, the
// function returns before Form3 is built.
void WindowFixture::setUpKeptWindows(const QString& historyFile, const QString& settingsFile) {
    Form1 = new TForm1;
    auto* keeper = new engcalc::SessionKeeper(historyFile, settingsFile, Form1);
    keeper->restore();
    Form1->show();
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    Form3 = new TForm3;
    Form3->hide();
    keeper->followSectionDialog(Form3);
}

// The opener must show its dialog without blocking, because the dialog is looked up under `window`
// after the click returns. The names fileNameEdit and buttonBox belong to Qt's own file dialog; a
// native one has no such children.
void WindowFixture::saveThroughDialog(QWidget* opener, QWidget* window, const QString& path) {
    click(opener);
    auto* dialog = window->findChild<QFileDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    name->setFocus();
    // Selecting everything first makes the paste replace a suggested file name instead of adding
    // to it.
    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(path);
    QTest::keySequence(name, QKeySequence::Paste);
    // The click on Save may not return while a question about replacing a file is open, so the
    // answer has to come from a timer that fires inside the question's own event loop. It looks
    // every 10 ms for a modal message box with a Yes button.
    auto* answer = new QTimer(window);
    QObject::connect(answer, &QTimer::timeout, answer, [answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->button(QMessageBox::Yes)) {
            // Stopped before the click, so that events handled during the click cannot bring a
            // second answer.
            answer->stop();
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        }
    });
    answer->start(10);
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    QApplication::processEvents();
    // When no question came up the timer is still running, and would say Yes to a later message
    // box of the test.
    delete answer;
}

void WindowFixture::tearDownWindows() {
    QStringList left;
    // The texts are collected before the windows go and checked only at the end, so an unexpected
    // report still fails the test but never keeps the windows from being deleted.
    for (QMessageBox* box : openReports()) {
        left << box->text();
        box->close();
    }
    if (QMenu* menu = historyMenu()) {
        menu->hide();
    }
    for (QComboBox* combo : Form1->findChildren<QComboBox*>()) {
        combo->hidePopup();
    }
    delete Form3;
    delete Form1;
    // Cleared so that a later form1() or form3() without an argument stops the program instead of
    // using a deleted window.
    Form3 = nullptr;
    Form1 = nullptr;
    QVERIFY2(left.isEmpty(), qPrintable("unexpected error report: " + left.join("; ")));
}

void WindowFixture::click(QWidget* control) {
    if (failedAlready()) {
        return;
    }
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton);
}

// Reaches the control by Tab keys alone, so it also proves that the control is in the focus chain.
// A control that already has the focus gets no key.
void WindowFixture::tabTo(QWidget* control) {
    if (failedAlready()) {
        return;
    }
    QVERIFY(control);
    QVERIFY2(control->isVisible(), qPrintable("cannot tab to the hidden " + control->objectName()));
    QWidget* window = control->window();
    // The window itself stands in when nothing in it has the focus, so the first Tab has a
    // receiver.
    const auto focus = [window] { return window->focusWidget() ? window->focusWidget() : window; };
    // Forward first; a control that keeps the Tab key for itself ends the walk, and the walk
    // goes back the other way.
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        // Once the forward walk has arrived, this condition is false from the start of the Backtab
        // round and nothing moves back. After a forward walk that got stuck, the second round
        // starts from the control that held it.
        for (int i = 0; i < K_most_tabs && focus() != control; ++i) {
            QWidget* before = focus();
            QTest::keyClick(before, key);
            if (focus() == before) {
                break;
            }
        }
    }
    QVERIFY2(focus() == control, qPrintable("cannot tab to " + control->objectName()));
}

void WindowFixture::press(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    tabTo(control);
    if (failedAlready()) {
        return;
    }
    QTest::keyClick(control, key, modifiers);
}

// Replaces the whole content: End, Shift+Home and Delete empty the field, then the text arrives as
// one paste. The clipboard's former content is lost, except for an empty text, which leaves the
// field empty and the clipboard alone.
void WindowFixture::type(QLineEdit* edit, const QString& text) {
    tabTo(edit);
    if (failedAlready()) {
        return;
    }
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
    }
}

// `start` counts cursor steps from the beginning, and the sign of `length` gives the direction.
// With start 5 and length -2 the cursor goes to 5 and back to 3, selecting the characters at 3 and
// 4; length 0 only places the cursor.
void WindowFixture::select(QLineEdit* edit, int start, int length) {
    tabTo(edit);
    if (failedAlready()) {
        return;
    }
    QTest::keyClick(edit, Qt::Key_Home);
    for (int i = 0; i < start; ++i) {
        QTest::keyClick(edit, Qt::Key_Right);
    }
    const Qt::Key direction = length < 0 ? Qt::Key_Left : Qt::Key_Right;
    for (int i = 0; i < std::abs(length); ++i) {
        QTest::keyClick(edit, direction, Qt::ShiftModifier);
    }
}

void WindowFixture::chooseItem(QComboBox* combo, int index) {
    if (failedAlready()) {
        return;
    }
    QVERIFY(combo);
    QTest::mouseClick(combo, Qt::LeftButton);
    QAbstractItemView* view = combo->view();
    QVERIFY2(view->isVisible(), "the drop-down list did not open");
    const QModelIndex item = combo->model()->index(index, 0);
    // The click needs a point inside the viewport, so a row further down a long list is brought
    // into view first.
    view->scrollTo(item);
    // A list opened by a click takes no click until a double-click's time has passed: the user
    // clicks the item again until the list closes.
    for (int i = 0; i < 200 && view->isVisible(); ++i) {
        QTest::qWait(QApplication::doubleClickInterval());
        // An item may reach past the viewport of a narrow list: its visible part takes the click.
        const QRect visible = view->visualRect(item).intersected(view->viewport()->rect());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, visible.center());
        QApplication::processEvents();
    }
    QVERIFY2(!view->isVisible(), "the drop-down list took no click");
}

// Home goes to the first row and each Down moves one further, so index 1 takes the second row and
// index 0 needs no Down. The count holds only while the keyboard can stop on every row before the
// wanted one.
void WindowFixture::chooseItemByKeys(QComboBox* combo, int index) {
    press(combo, Qt::Key_F4);
    if (failedAlready()) {
        return;
    }
    QAbstractItemView* view = combo->view();
    QVERIFY2(view->isVisible(), "the drop-down list did not open");
    QTest::keyClick(view, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(view, Qt::Key_Down);
    }
    QTest::keyClick(view, Qt::Key_Return);
    QApplication::processEvents();
}

void WindowFixture::chooseRadio(engcalc::RadioGroup* group, int index) {
    if (failedAlready()) {
        return;
    }
    QVERIFY(group && index >= 0 && index < group->count());
    click(group->item(index));
}

// Does not scroll: the row must already be in view, as the click goes to the middle of its
// rectangle in viewport coordinates.
void WindowFixture::clickLine(QAbstractItemView* list, int row) {
    if (failedAlready()) {
        return;
    }
    QVERIFY(row >= 0 && row < list->model()->rowCount());
    const QRect r = lineRect(list, row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// `at` is in the control's own coordinates. The window must have been shown, since its native
// handle receives the click.
void WindowFixture::rightClick(QWidget* control, QPoint at) {
    if (failedAlready()) {
        return;
    }
    // Through the window, as the platform delivers it: the window turns the click into the
    // context-menu request.
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, control->mapTo(window, at));
    QApplication::processEvents();
}

void WindowFixture::openHistoryMenu() {
    if (failedAlready()) {
        return;
    }
    QWidget* viewport = form1().LB_histry->viewport();
    // Five pixels in from the lower right corner: in a viewport of 100 by 50 the corner is (99,
    // 49) and the click lands on (94, 44).
    rightClick(viewport, viewport->rect().bottomRight() - QPoint(5, 5));
}

// Needs openHistoryMenu() first. A disabled command is no failure here, so a test has to check the
// command's effect itself.
void WindowFixture::historyCommand(Qt::Key accessKey) {
    if (failedAlready()) {
        return;
    }
    QMenu* menu = historyMenu();
    QVERIFY2(menu && menu->isVisible(), "the history menu is not open");
    QTest::keyClick(menu, accessKey);
    QApplication::processEvents();
    // An access key of a disabled command leaves the menu open.
    if (menu->isVisible()) {
        QTest::keyClick(menu, Qt::Key_Escape);
    }
}

void WindowFixture::closeHistoryMenu() {
    if (failedAlready()) {
        return;
    }
    QMenu* menu = historyMenu();
    QVERIFY2(menu && menu->isVisible(), "the history menu is not open");
    QTest::keyClick(menu, Qt::Key_Escape);
    QVERIFY(!menu->isVisible());
}

// A list already at the wanted row is left alone, so no new choice is made there. The type comes
// first, and the row of CB_spec is read only afterwards, so a change that the type brings to it is
// taken into account.
void WindowFixture::chooseSection(int type, int item) {
    if (form1().CB_type->currentIndex() != type) {
        chooseItem(form1().CB_type, type);
    }
    if (failedAlready()) {
        return;
    }
    if (form1().CB_spec->currentIndex() != item) {
        chooseItem(form1().CB_spec, item);
    }
}

void WindowFixture::defineSection(int type, int item) {
    chooseSection(type, item);
    if (failedAlready()) {
        return;
    }
    click(form1().B_def);
}

void WindowFixture::evaluate(const QString& expression) {
    type(form1().Edit_exp, expression);
    if (failedAlready()) {
        return;
    }
    click(form1().B_eq);
}

QRect WindowFixture::lineRect(const QAbstractItemView* list, int row) {
    return list->visualRect(list->model()->index(row, 0));
}

// Reads the model and not the screen, so lines scrolled out of view are included, in row order.
QStringList WindowFixture::lines(const QAbstractItemView* list) {
    QStringList out;
    const QAbstractItemModel* model = list->model();
    for (int i = 0; i < model->rowCount(); ++i) {
        out << model->data(model->index(i, 0)).toString();
    }
    return out;
}

QStringList WindowFixture::historyLines() {
    return lines(form1().LB_histry);
}

QStringList WindowFixture::dialogLines() {
    return lines(form3().LB_dat);
}

QList<bool> WindowFixture::historyMenuFlags() {
    return {form1().N1->isEnabled(), form1().N2->isEnabled(), form1().N3->isEnabled(),
            form1().N4->isEnabled()};
}

// Looks through the whole application, whichever window a box belongs to; a box that is closed but
// not yet deleted is left out by the visibility check.
QList<QMessageBox*> WindowFixture::openReports() {
    QList<QMessageBox*> boxes;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible()) {
            boxes << box;
        }
    }
    return boxes;
}

// Takes exactly one open report and closes it with OK, giving its title and text joined by a bar.
// With none or several open it closes nothing and returns a text such as "<0 reports open>", which
// shows up in a failed comparison.
QString WindowFixture::takeReport() {
    const auto boxes = openReports();
    if (boxes.size() != 1) {
        return QStringLiteral("<%1 reports open>").arg(boxes.size());
    }
    QMessageBox* box = boxes.first();
    // Read before the click, as the box may not outlive its closing.
    const QString report = box->windowTitle() + QLatin1Char('|') + box->text();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    QApplication::processEvents();
    return report;
}
