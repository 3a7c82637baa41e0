// The windows driven by random gestures and keys from a seed: clicks anywhere, typed texts
// with Chinese among them, keys, drop-down lists, the history menu, the dialog's fields and
// buttons, the section table (opened by its button or Ctrl+T, sorted, searched, filtered by a
// requirement, its family and units changed, a size chosen by a double-click, closed by Esc),
// every error report dismissed; the beam sizing window and the formula form opened by their
// shortcuts, buttons and menus, their fields given good, refused and nasty texts (huge, "nan",
// "1e400", full-width digits), their lists, table, "=" and copy worked, and both closed. The
// session keeper keeps the history and options in temporary files as at a real start. The run fails
// when the program crashes, when one event takes longer than a second, when the windows stay busy
// after an action, or when after an action the result field holds neither a number that evaluates
// to itself nor an error text, the history holds two lines its rule calls equal, or the kept
// history file differs from the list; when a text of the beam or formula window shows "nan" or
// "inf" or a number cut short; when the beam or column table neither lists the family's sizes (at
// most one marked 最轻, and that one passing) nor stands empty beside a named fault; or when the
// form's "=" neither names what stopped it nor adds history lines whose expression evaluates to
// their result, once per gesture.
//
// ENGCALC_RANDOM_DRIVE_ACTIONS  how many actions to drive (3600 by default, some 20 s in a
//                               Release build), and to replay a failure exactly
// ENGCALC_RANDOM_DRIVE_SECONDS  drive for this long instead, for a long run by hand
// ENGCALC_RANDOM_DRIVE_SEED     the seed (1 by default)
// A count, unlike a time, gives a slow or busy machine and the sanitizers as many actions as a
// fast one.
// A failure prints the seed, the number of actions and the last of them; the same seed and
// number of actions repeat the same gestures.

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>

#include "beam_check.h"
#include "beam_form.h"
#include "beam_sizing_window.h"
#include "calculator_state.h"
#include "catalogs.h"
#include "checked_sizes_model.h"
#include "column_form.h"
#include "column_sizing_window.h"
#include "evaluate.h"
#include "evaluate_request.h"
#include "event_loop_watch.h"
#include "fonts.h"
#include "formula_form_window.h"
#include "history.h"
#include "history_file.h"
#include "history_list_box.h"
#include "qt_text.h"
#include "qt_translations.h"
#include "radio_group.h"
#include "section_table_window.h"
#include "session_keeper.h"
#include "tform1.h"
#include "tform3.h"
#include "window_controls.h"

namespace {

constexpr qint64 K_slowest_event_ms = 1000;
constexpr long K_default_actions = 3600;
constexpr std::size_t K_actions_shown = 30;

long environmentNumber(const char* name, long fallback) {
    const QByteArray value = qgetenv(name);
    bool ok = false;
    const long n = value.toLong(&ok);
    return ok ? n : fallback;
}

// What a crash leaves behind: written from the signal handler, so kept ready as plain bytes.
char g_last_words[16384];
volatile std::size_t g_last_words_size = 0;

void sayLastWords(int signal) {
    constexpr char head[] = "\nrandom drive crashed\n";
    [[maybe_unused]] auto a = write(STDERR_FILENO, head, sizeof head - 1);
    [[maybe_unused]] auto b = write(STDERR_FILENO, g_last_words, g_last_words_size);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Times every event the application delivers from the top (nested deliveries count towards
// the outermost one) and keeps the slowest.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_++ > 0) {
            const bool done = QApplication::notify(receiver, event);
            --depth_;
            return done;
        }
        const int type = event->type();
        const QString who =
            receiver->metaObject()->className() + (receiver->objectName().isEmpty()
                                                       ? QString()
                                                       : QLatin1Char(' ') + receiver->objectName());
        QElapsedTimer clock;
        clock.start();
        const bool done = QApplication::notify(receiver, event);
        --depth_;
        if (const qint64 ms = clock.elapsed(); ms > slowestMs_) {
            slowestMs_ = ms;
            slowest_ = QStringLiteral("event %1 to %2: %3 ms").arg(type).arg(who).arg(ms);
        }
        return done;
    }

    qint64 slowestMs() const { return slowestMs_; }
    QString slowest() const { return slowest_; }

private:
    int depth_ = 0;
    qint64 slowestMs_ = 0;
    QString slowest_;
};

// The words a user types: pieces of expressions, names, Chinese, blanks and characters the
// code page has no room for.
const QStringList K_pieces = {
    "0",   "1",     "2",    "3",    "5",  "7",    "9",    "12.5", "6000",  "2.8e8", "1E308", "1e-9",
    ".",   "E",     "+",    "-",    "*",  "/",    "^",    "(",    ")",     "((",    "))",    "x",
    "y",   "X",     "Pi",   "pi",   "π",  "sin(", "cos(", "tan(", "asin(", "acos(", "atan(", "lg(",
    "ln(", "sqrt(", "deg(", "rad(", "1/", "^2",   " ",    "  ",   "夹角",  "长度",  "角钢",  "，",
    "。",  "：",    "（",   "）",   "ａ", "€",    "😀",    "=",    "e",     "abc",
};

// Texts for the dimension fields: good sizes, edge values and refused forms.
const QStringList K_dimensions = {"100", "10",  "50",   "5",   "0",     "",     " ",
                                  "-5",  "5-3", "1e-2", "+20", "1E400", "3e+2", "2.5E-1",
                                  "300", "8",   "12",   "1 2", "夹角",  "40",   "0.5"};

// Texts for the section table's search and requirement fields: names, parts of names, good
// and refused conditions.
const QStringList K_table_texts = {
    "",        "1",         "20",      "25a",   "h_400",     "x",
    "*",       "200 * 125", "L2_",     "c_",    "Wx>=500",   "A>=10",
    "iy>=2.6", "h <= 300",  "Wx>=1e9", "Iu>=3", "Wx>=1e400", "Wx>=500 h<=300",
    ">=",      "夹角"};

// Texts for the fields of the beam window and the formula form: good numbers, refused forms
// and the ones that break careless number reading. The longest is pasted, not typed.
const QString K_huge_text(32767, QLatin1Char('9'));
const QStringList K_form_texts = {"6",
                                  "12.5",
                                  "3000",
                                  "0.5",
                                  "206000",
                                  "2.8e8",
                                  "0",
                                  "-0",
                                  "",
                                  " ",
                                  "-5",
                                  "-1e3",
                                  "1e400",
                                  "-1e400",
                                  "1e-400",
                                  "1e308",
                                  "nan",
                                  "NaN",
                                  "inf",
                                  "-inf",
                                  "１２",
                                  "３．５",
                                  "1,5",
                                  "2e",
                                  "1e",
                                  "+",
                                  "夹角",
                                  "5 6",
                                  "99999999999999999999",
                                  "0x10",
                                  "1/0",
                                  "(",
                                  "pi",
                                  "sqrt(2)",
                                  "2^1024",
                                  "1e-9",
                                  "7e5",
                                  "40"};

const QList<QPair<Qt::Key, Qt::KeyboardModifiers>> K_keys = {
    {Qt::Key_Return, {}},
    {Qt::Key_Enter, {}},
    {Qt::Key_Backspace, {}},
    {Qt::Key_Delete, {}},
    {Qt::Key_Left, {}},
    {Qt::Key_Right, {}},
    {Qt::Key_Left, Qt::ShiftModifier},
    {Qt::Key_Right, Qt::ShiftModifier},
    {Qt::Key_Up, {}},
    {Qt::Key_Down, {}},
    {Qt::Key_Home, {}},
    {Qt::Key_End, {}},
    {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},
    {Qt::Key_PageUp, {}},
    {Qt::Key_PageDown, {}},
    {Qt::Key_Tab, {}},
    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Space, {}},
    {Qt::Key_Escape, {}},
    {Qt::Key_F4, {}},
    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},
    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_Space, Qt::ControlModifier},
    {Qt::Key_Insert, Qt::ShiftModifier},
    {Qt::Key_L, Qt::AltModifier},
    {Qt::Key_A, Qt::AltModifier},
    {Qt::Key_R, Qt::AltModifier},
    {Qt::Key_E, Qt::AltModifier},
};

class RandomDrive {
public:
    RandomDrive(unsigned seed, TimedApplication& app, QString historyFile)
        : seed_(seed), app_(app), historyFile_(std::move(historyFile)), rng_(seed),
          guard_(
              std::chrono::seconds(10),
              "random drive: seed " + std::to_string(seed) +
                  " does not come back; replay: ENGCALC_RANDOM_DRIVE_SEED=" + std::to_string(seed) +
                  " and ENGCALC_RANDOM_DRIVE_ACTIONS the last action number below") {
        // A menu of Qt's own that runs its own event loop (a scroll bar's, for one) holds the
        // gesture that opened it until it closes: the user closes it with Escape.
        nestedMenuCloser_.setInterval(20);
        QObject::connect(&nestedMenuCloser_, &QTimer::timeout, [this] {
            if (gestureClock_.isValid() && gestureClock_.elapsed() > 50) {
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    QTest::keyClick(popup, Qt::Key_Escape);
                }
            }
        });
        nestedMenuCloser_.start();
    }

    // Drives for `seconds`, or exactly `actions` actions when that is not negative; false on a
    // failure, which is printed.
    bool run(double seconds, long actions) {
        QElapsedTimer clock;
        clock.start();
        QObject::connect(Form1, &TForm1::historyLineAdded, [this](const engcalc::Text& line) {
            linesAdded_ << engcalc::toQString(line);
        });
        while (actions >= 0 ? count_ < actions
                            : static_cast<double>(clock.elapsed()) < seconds * 1000) {
            ++count_;
            watchEquals();
            eqClicks_ = 0;
            linesAdded_.clear();
            equalsGiven_ = false;
            doubleClicked_ = false;
            act();
            if (const auto failure = check()) {
                report(*failure);
                return false;
            }
        }
        std::fprintf(stderr,
                     "random drive: seed %u, %ld actions in %.1f s, %ld gestures on error "
                     "reports, the section table open after %ld, the beam window after %ld, the "
                     "column window after %ld, the formula form after %ld, %ld \"=\" in the "
                     "form, %d history lines left, slowest %s\n",
                     seed_, count_, static_cast<double>(clock.elapsed()) / 1000, reports_,
                     tableOpen_, beamOpen_, columnOpen_, formOpen_, equals_,
                     static_cast<int>(historyLines().size()), qPrintable(app_.slowest()));
        return true;
    }

private:
    unsigned seed_;
    TimedApplication& app_;
    QString historyFile_;
    std::mt19937 rng_;
    HangGuard guard_;
    long count_ = 0;
    long reports_ = 0;
    long tableOpen_ = 0; // actions after which the section table was on screen
    std::deque<QString> recent_;
    QTimer nestedMenuCloser_;
    QElapsedTimer gestureClock_; // valid while a gesture is being delivered
    long beamOpen_ = 0;          // actions after which the beam window was on screen
    long columnOpen_ = 0;        // and the column window
    long formOpen_ = 0;          // actions after which the formula form was on screen
    long equals_ = 0;            // the form's "=" given by a gesture
    // What the form's "=" did during the last action: its clicks, the history lines it added,
    // and whether the gesture was one "=".
    int eqClicks_ = 0;
    QStringList linesAdded_;
    bool equalsGiven_ = false;
    bool doubleClicked_ = false; // the action held a double-click
    QPointer<QPushButton> watchedEq_;

    // Runs one gesture's delivery.
    template <typename Gesture> void deliver(Gesture gesture) {
        gestureClock_.start();
        gesture();
        gestureClock_.invalidate();
    }

    int below(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <typename T> const T& pick(const QList<T>& list) {
        return list.at(below(static_cast<int>(list.size())));
    }

    void note(const QString& what) {
        const QString line = QStringLiteral("#%1 %2").arg(count_).arg(what);
        guard_.step(line);
        recent_.push_back(line);
        if (recent_.size() > K_actions_shown) {
            recent_.pop_front();
        }
        std::string words = replay() + "last actions:\n";
        for (const QString& l : recent_) {
            words += "  " + l.toStdString() + '\n';
        }
        const std::size_t n = std::min(words.size(), sizeof g_last_words);
        std::copy_n(words.data(), n, g_last_words);
        g_last_words_size = n;
    }

    std::string replay() const {
        return "replay: ENGCALC_RANDOM_DRIVE_SEED=" + std::to_string(seed_) +
               " ENGCALC_RANDOM_DRIVE_ACTIONS=" + std::to_string(count_) + '\n';
    }

    void report(const QString& failure) const {
        std::fprintf(stderr, "random drive failed: %s\n%.*s", qPrintable(failure),
                     static_cast<int>(g_last_words_size), g_last_words);
    }

    std::optional<QString> check() {
        if (!eventLoopSettles(std::chrono::milliseconds(1000))) {
            return QStringLiteral("the windows stay busy after the action");
        }
        if (app_.slowestMs() > K_slowest_event_ms) {
            return app_.slowest();
        }
        if (!Form1 || !Form1->isVisible()) {
            return QStringLiteral("the calculator window is gone");
        }
        if (engcalc::SectionTableWindow* t = table(); t && t->isVisible()) {
            ++tableOpen_;
        }
        if (auto fault = resultFault()) {
            return fault;
        }
        if (auto fault = historyFault()) {
            return fault;
        }
        if (auto fault = beamFault()) {
            return fault;
        }
        if (auto fault = columnFault()) {
            return fault;
        }
        if (auto fault = formFault()) {
            return fault;
        }
        return keptFileFault();
    }

    // The history's lines as the list shows them.
    static QStringList historyLines() {
        QStringList lines;
        if (auto* view = Form1->findChild<QAbstractItemView*>(QStringLiteral("LB_histry"))) {
            const QAbstractItemModel* model = view->model();
            for (int r = 0; r < model->rowCount(); ++r) {
                lines << model->index(r, 0).data().toString();
            }
        }
        return lines;
    }

    // A shown result is an error text, the normal form of a value that is not finite ("INF",
    // "-INF", "NAN": a power that overflows), or a number the engine gives back unchanged (in
    // the form chosen now, or in the other one: a result taken from a history line keeps the
    // form it was computed in). Nothing at all stands there before the first result.
    static std::optional<QString> resultFault() {
        const auto* field = Form1->findChild<QLineEdit*>(QStringLiteral("Edit_ans"));
        if (!field) {
            return QStringLiteral("the result field is gone");
        }
        const QString shown = field->text();
        if (shown.isEmpty() || shown.startsWith(QStringLiteral("E：")) ||
            shown == QStringLiteral("INF") || shown == QStringLiteral("-INF") ||
            shown == QStringLiteral("NAN")) {
            return std::nullopt;
        }
        const std::optional<engcalc::Text> text = engcalc::toText(shown);
        if (!text) {
            return QStringLiteral("the result field holds \"%1\", outside the code page")
                .arg(shown);
        }
        QStringList again;
        for (const bool scientific : {false, true}) {
            engcalc::RequestState state;
            const auto result = engcalc::EvaluateRequest(state, *text, {}, {}, scientific);
            if (result && result->shown == *text) {
                return std::nullopt;
            }
            again << (result ? engcalc::toQString(result->shown) : QStringLiteral("nothing"));
        }
        return QStringLiteral("the result field holds \"%1\", which evaluates to \"%2\"")
            .arg(shown, again.join(QStringLiteral("\" or \"")));
    }

    // No two lines of the history are equal by the history's own rule.
    static std::optional<QString> historyFault() {
        QSet<QByteArray> keys;
        for (const QString& line : historyLines()) {
            const engcalc::Text key = engcalc::caseFoldedKey(engcalc::toTextLossy(line));
            const QByteArray bytes(key.data(), static_cast<qsizetype>(key.size()));
            if (keys.contains(bytes)) {
                return QStringLiteral("the history holds \"%1\" twice").arg(line);
            }
            keys.insert(bytes);
        }
        return std::nullopt;
    }

    // While the history is kept, its file holds exactly the list's lines, in the list's order.
    std::optional<QString> keptFileFault() const {
        const auto* keep = Form1->findChild<QAction*>(QStringLiteral("N8"));
        if (!keep) {
            return QStringLiteral("the history menu has no 保留记录");
        }
        if (!keep->isChecked()) {
            return std::nullopt;
        }
        std::vector<engcalc::Text> shown;
        for (const QString& line : historyLines()) {
            shown.push_back(engcalc::toTextLossy(line));
        }
        QFile file(historyFile_);
        // What each line was computed with stands after a TAB; the lines are the list's.
        const QByteArray kept =
            QString::fromUtf8(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray())
                .remove(QRegularExpression(QStringLiteral("\t[^\n]*")))
                .toUtf8();
        const std::string expected = engcalc::storedLinesBytes(shown);
        if (kept.toStdString() != expected) {
            return QStringLiteral("the kept history holds %1 bytes, the list's %2 lines make %3:\n"
                                  "kept:\n%4\nshown:\n%5")
                .arg(kept.size())
                .arg(shown.size())
                .arg(expected.size())
                .arg(QString::fromUtf8(kept.right(600)),
                     QString::fromUtf8(QByteArray::fromStdString(expected).right(600)));
        }
        return std::nullopt;
    }

    static QString nameOf(const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    }

    // The open dialogs and reports, in an order that does not depend on where they live in
    // memory.
    static QList<QDialog*> openDialogs() {
        QList<QDialog*> dialogs;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(top);
                dialog && dialog->isVisible() && dialog->windowHandle()) {
                dialogs << dialog;
            }
        }
        const auto key = [](const QDialog* d) {
            const auto* box = qobject_cast<const QMessageBox*>(d);
            return QString::fromLatin1(d->metaObject()->className()) + d->windowTitle() +
                   (box ? box->text() : QString());
        };
        std::sort(dialogs.begin(), dialogs.end(),
                  [&](const QDialog* a, const QDialog* b) { return key(a) < key(b); });
        return dialogs;
    }

    // The section table, once the user has opened it.
    static engcalc::SectionTableWindow* table() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<engcalc::SectionTableWindow*>(top)) {
                return t;
            }
        }
        return nullptr;
    }

    template <typename Window> static Window* topLevel() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* w = qobject_cast<Window*>(top)) {
                return w;
            }
        }
        return nullptr;
    }
    static engcalc::BeamSizingWindow* beam() { return topLevel<engcalc::BeamSizingWindow>(); }
    static engcalc::ColumnSizingWindow* columnWindow() {
        return topLevel<engcalc::ColumnSizingWindow>();
    }
    static engcalc::FormulaFormWindow* formWindow() {
        return topLevel<engcalc::FormulaFormWindow>();
    }

    // The windows a user can see.
    static QList<QWidget*> shownWindows() {
        QList<QWidget*> windows{Form1};
        if (Form3->isVisible()) {
            windows << Form3;
        }
        if (engcalc::SectionTableWindow* t = table(); t && t->isVisible()) {
            windows << t;
        }
        if (engcalc::BeamSizingWindow* b = beam(); b && b->isVisible()) {
            windows << b;
        }
        if (engcalc::ColumnSizingWindow* c = columnWindow(); c && c->isVisible()) {
            windows << c;
        }
        if (engcalc::FormulaFormWindow* f = formWindow(); f && f->isVisible()) {
            windows << f;
        }
        for (QDialog* dialog : openDialogs()) {
            windows << dialog;
        }
        return windows;
    }

    // What the window manager does on a click: the window clicked becomes the active one,
    // unless a modal box or an open popup holds the input.
    static void activateForClick(QWidget* window) {
        if (QApplication::activePopupWidget() || QApplication::activeWindow() == window) {
            return;
        }
        if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) {
            return;
        }
        window->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window, 200);
    }

    // A click through the window system, so modal boxes and open popups take it as a user's.
    void clickAt(QWidget* target, QPoint at, Qt::MouseButton button, bool twice = false) {
        QWidget* window = target->window();
        // A control that reaches past the window's edge is clicked where it shows.
        const QPoint mapped = target->mapTo(window, at);
        const QPoint inWindow(std::clamp(mapped.x(), 0, window->width() - 1),
                              std::clamp(mapped.y(), 0, window->height() - 1));
        note(QStringLiteral("%1 %2 %3 (%4,%5)")
                 .arg(twice ? "double-click" : "click")
                 .arg(button == Qt::RightButton ? "right" : "left")
                 .arg(nameOf(target))
                 .arg(at.x())
                 .arg(at.y()));
        activateForClick(window);
        doubleClicked_ = doubleClicked_ || twice;
        deliver([&] {
            if (twice) {
                QTest::mouseDClick(window->windowHandle(), button, {}, inWindow);
            } else {
                QTest::mouseClick(window->windowHandle(), button, {}, inWindow);
            }
        });
    }

    QPoint somewhereIn(const QWidget* w) {
        return {below(std::max(1, w->width())), below(std::max(1, w->height()))};
    }

    // Where the keyboard's keys go: the open popup or the focus window (nothing named here);
    // the calculator window when no window has the input.
    static QWidget* keyTarget() {
        const bool someoneListens = QApplication::activePopupWidget() ||
                                    QWidget::keyboardGrabber() || QGuiApplication::focusWindow();
        return someoneListens ? nullptr : Form1;
    }

    // A key as the keyboard sends it: to the open popup, else to the focus window.
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers) {
        const QWidget* focus = QApplication::focusWidget();
        note(QStringLiteral("key %1 in %2")
                 .arg(QKeySequence(modifiers | code).toString(),
                      focus ? nameOf(focus) : QStringLiteral("-")));
        deliver([&] {
            QTest::sendKeyEvent(QTest::Click, keyTarget(), code, QTest::keyToAscii(code),
                                modifiers);
        });
    }

    // Typed text: ASCII from the keyboard, everything else committed by the input method.
    void typeText(const QString& text) {
        QWidget* focus = QApplication::focusWidget();
        note(QStringLiteral("type \"%1\" in %2")
                 .arg(text.left(80) + (text.size() > 80 ? "…" : ""))
                 .arg(focus ? nameOf(focus) : QStringLiteral("-")));
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool pair = c.isHighSurrogate() && i + 1 < text.size();
            const QString piece = text.mid(i, pair ? 2 : 1);
            i += pair ? 1 : 0;
            if (c.unicode() < 0x80) {
                const char ascii = static_cast<char>(c.unicode());
                deliver([&] {
                    QTest::sendKeyEvent(QTest::Click, keyTarget(), QTest::asciiToKey(ascii), ascii,
                                        Qt::NoModifier);
                });
            } else if (QWidget* target = QApplication::focusWidget();
                       target && target->testAttribute(Qt::WA_InputMethodEnabled)) {
                // The input method serves only a control that takes its input: not a read-only
                // field.
                QInputMethodEvent commit;
                commit.setCommitString(piece);
                deliver([&] { QApplication::sendEvent(target, &commit); });
            }
        }
    }

    QString randomText(int most) {
        QString text;
        const int target = below(most + 1);
        while (text.size() < target) {
            text += pick(K_pieces);
        }
        // Keep surrogate pairs whole.
        return text.size() > most && text.at(most - 1).isHighSurrogate() ? text.left(most - 1)
                                                                         : text.left(most);
    }

    void act() {
        // The window manager gives the input to a window that is left when another closes.
        if (!QGuiApplication::focusWindow() && !QApplication::activePopupWidget()) {
            QWidget* window =
                openDialogs().isEmpty() ? static_cast<QWidget*>(Form1) : openDialogs().first();
            window->activateWindow();
            [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window, 200);
        }
        if (QWidget* popup = QApplication::activePopupWidget(); popup && chance(90)) {
            actOnPopup(popup);
        } else if (const QList<QDialog*> dialogs = openDialogs();
                   !dialogs.isEmpty() &&
                   (!qobject_cast<QMessageBox*>(dialogs.first()) || chance(85))) {
            dismiss(dialogs.first());
        } else {
            actOnWindows();
        }
    }

    void actOnPopup(QWidget* popup) {
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            QList<QAction*> actions = menu->actions();
            actions.removeIf([](const QAction* a) { return a->isSeparator() || !a->isVisible(); });
            if (!actions.isEmpty() && chance(60)) {
                clickAt(menu, menu->actionGeometry(pick(actions)).center(), Qt::LeftButton);
                return;
            }
        } else if (auto* view = popup->findChild<QAbstractItemView*>(); view && chance(60)) {
            const int rows = view->model()->rowCount();
            if (rows > 0) {
                const QModelIndex item = view->model()->index(below(rows), 0);
                view->scrollTo(item);
                clickAt(view->viewport(), view->visualRect(item).center(), Qt::LeftButton);
                return;
            }
        }
        const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up,  Qt::Key_Return, Qt::Key_Escape,
                                Qt::Key_Home, Qt::Key_End, Qt::Key_L,      Qt::Key_A,
                                Qt::Key_R,    Qt::Key_E,   Qt::Key_C,      Qt::Key_K};
        key(keys[below(std::size(keys))], {});
    }

    // An error report closed as a user would, by its button or a key. Any other dialog (the
    // export's file dialog) is closed at once with Escape and never confirmed: no file is
    // written.
    void dismiss(QDialog* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box) {
            note(QStringLiteral("Escape in %1").arg(nameOf(dialog)));
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        ++reports_;
        if (chance(50)) {
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                clickAt(ok, somewhereIn(ok), Qt::LeftButton);
                return;
            }
        }
        const Qt::Key keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space};
        key(keys[below(std::size(keys))], {});
    }

    void actOnWindows() {
        const QList<QWidget*> windows = shownWindows();
        QWidget* window = pick(windows);
        switch (below(27)) {
        case 0:
        case 1:
        case 2:
        case 3:
            clickAnything(window);
            break;
        case 4:
        case 5:
        case 6:
            typeIntoAnEdit(window);
            break;
        case 7:
        case 8:
        case 9:
        case 10: {
            const auto& [code, modifiers] = pick(K_keys);
            key(code, modifiers);
            break;
        }
        case 11:
            openAList(window);
            break;
        case 12:
        case 13:
            evaluate();
            break;
        case 14: {
            QWidget* list = form1().LB_histry->viewport();
            clickAt(list, somewhereIn(list), chance(50) ? Qt::RightButton : Qt::LeftButton);
            break;
        }
        case 15:
        case 16:
            workTheDialog();
            break;
        case 17:
            clickAt(form1().B_def, somewhereIn(form1().B_def), Qt::LeftButton);
            break;
        case 18:
            wheel(window);
            break;
        case 19:
            workTheTable();
            break;
        case 20:
        case 21:
            workTheSizing(beam(), Qt::Key_B, "B_beam");
            break;
        case 25:
        case 26:
            workTheSizing(columnWindow(), Qt::Key_K, "B_column");
            break;
        case 22:
        case 23:
            workTheForm();
            break;
        default:
            clickAButton(window);
            break;
        }
    }

    static QList<QWidget*> shownChildren(QWidget* window) {
        QList<QWidget*> shown{window};
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->isVisible() && w->window() == window) {
                shown << w;
            }
        }
        return shown;
    }

    void clickAnything(QWidget* window) {
        QWidget* target = pick(shownChildren(window));
        const int gesture = below(20);
        clickAt(target, somewhereIn(target), gesture < 3 ? Qt::RightButton : Qt::LeftButton,
                gesture == 3);
    }

    void clickAButton(QWidget* window) {
        QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        buttons.removeIf([](const QPushButton* b) { return !b->isVisible(); });
        if (!buttons.isEmpty()) {
            QPushButton* b = pick(buttons);
            clickAt(b, somewhereIn(b), Qt::LeftButton);
        }
    }

    void typeIntoAnEdit(QWidget* window) {
        QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
        edits.removeIf([](const QLineEdit* e) { return !e->isVisible(); });
        if (edits.isEmpty()) {
            return;
        }
        QLineEdit* edit = pick(edits);
        clickAt(edit, somewhereIn(edit), Qt::LeftButton);
        if (chance(30)) {
            key(Qt::Key_A, Qt::ControlModifier);
        }
        typeText(randomText(chance(20) ? 300 : 20));
    }

    void openAList(QWidget* window) {
        QList<QComboBox*> combos = window->findChildren<QComboBox*>();
        combos.removeIf([](const QComboBox* c) { return !c->isVisible(); });
        if (combos.isEmpty()) {
            return;
        }
        QComboBox* combo = pick(combos);
        clickAt(combo, somewhereIn(combo), Qt::LeftButton);
        // A list opened by a click takes no click within a double-click's time.
        QTest::qWait(QApplication::doubleClickInterval() + 5);
    }

    // An expression that evaluates, of any length up to about 130 characters: history lines
    // of every width.
    void evaluate() {
        // Variables with a text that is no number refuse every expression: cleared now and then.
        if (chance(50)) {
            for (QLineEdit* variable : {form1().Edit_x, form1().Edit_y}) {
                clickAt(variable, somewhereIn(variable), Qt::LeftButton);
                key(Qt::Key_A, Qt::ControlModifier);
                key(Qt::Key_Backspace, {});
            }
        }
        clickAt(form1().Edit_exp, somewhereIn(form1().Edit_exp), Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        QString expression = QString::number(1 + below(9));
        const int length = below(130);
        const QStringList operators = {"+", "-", "*", "/"};
        while (expression.size() < length) {
            expression += pick(operators) + QString::number(1 + below(99));
        }
        typeText(expression);
        key(Qt::Key_Return, {});
    }

    void workTheDialog() {
        if (!Form3->isVisible()) {
            clickAt(form1().B_def, somewhereIn(form1().B_def), Qt::LeftButton);
            return;
        }
        QLineEdit* edits[] = {form3().E_para1, form3().E_para2, form3().E_para3, form3().E_para4,
                              form3().E_para5, form3().E_para6, form3().E_para7};
        switch (below(6)) {
        case 0:
        case 1:
        case 2:
            for (QLineEdit* edit : edits) {
                if (edit->isVisible() && chance(70)) {
                    clickAt(edit, somewhereIn(edit), Qt::LeftButton);
                    key(Qt::Key_A, Qt::ControlModifier);
                    typeText(pick(K_dimensions));
                }
            }
            clickAt(form3().B_calc, somewhereIn(form3().B_calc), Qt::LeftButton);
            break;
        case 3:
            if (form3().LB_dat->model()->rowCount() > 0) {
                const QRect line = form3().LB_dat->visualRect(
                    form3().LB_dat->model()->index(below(form3().LB_dat->model()->rowCount()), 0));
                if (line.intersects(form3().LB_dat->viewport()->rect())) {
                    clickAt(form3().LB_dat->viewport(), line.center(), Qt::LeftButton);
                }
            }
            break;
        case 4:
            clickAt(form3().B_ins, somewhereIn(form3().B_ins), Qt::LeftButton);
            break;
        default:
            clickAt(form3().B_close, somewhereIn(form3().B_close), Qt::LeftButton);
            break;
        }
    }

    void workTheTable() {
        engcalc::SectionTableWindow* t = table();
        if (!t || !t->isVisible()) {
            if (chance(50)) {
                clickAt(form1().B_table, somewhereIn(form1().B_table), Qt::LeftButton);
            } else {
                clickAt(form1().Edit_exp, somewhereIn(form1().Edit_exp), Qt::LeftButton);
                key(Qt::Key_T, Qt::ControlModifier);
            }
            return;
        }
        auto* view = t->findChild<QTableView*>(QStringLiteral("TV_sizes"));
        switch (below(8)) {
        case 0: {
            QHeaderView* header = view->horizontalHeader();
            const int columns = view->model()->columnCount();
            if (columns > 0) {
                const int c = below(columns);
                view->scrollTo(view->model()->index(0, c));
                clickAt(header->viewport(),
                        {header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                         header->height() / 2},
                        Qt::LeftButton);
            }
            break;
        }
        case 1:
        case 2: {
            auto* edit = t->findChild<QLineEdit*>(chance(50) ? QStringLiteral("Edit_search")
                                                             : QStringLiteral("Edit_require"));
            if (edit) {
                clickAt(edit, somewhereIn(edit), Qt::LeftButton);
                key(Qt::Key_A, Qt::ControlModifier);
                typeText(pick(K_table_texts));
            }
            break;
        }
        case 3:
            openAList(t);
            break;
        case 4:
        case 5: {
            const int rows = view->model()->rowCount();
            if (rows > 0) {
                const QModelIndex item = view->model()->index(below(rows), 0);
                view->scrollTo(item);
                clickAt(view->viewport(), view->visualRect(item).center(), Qt::LeftButton,
                        chance(50));
            }
            break;
        }
        case 6:
            clickAt(t, somewhereIn(t), Qt::LeftButton);
            key(Qt::Key_Escape, {});
            break;
        default:
            clickAnything(t);
            break;
        }
    }

    // Counts the clicks of the form's "=" once the form is built.
    void watchEquals() {
        engcalc::FormulaFormWindow* f = formWindow();
        if (!f || watchedEq_ == formControls(f).B_eq) {
            return;
        }
        watchedEq_ = formControls(f).B_eq;
        QObject::connect(formControls(f).B_eq, &QPushButton::clicked, [this] { ++eqClicks_; });
    }

    // A text for a field: typed, or the longest pasted as a user pastes it.
    void giveText(QWidget* edit) {
        clickAt(edit, somewhereIn(edit), Qt::LeftButton);
        key(Qt::Key_A, Qt::ControlModifier);
        if (chance(8)) {
            QGuiApplication::clipboard()->setText(K_huge_text);
            note(QStringLiteral("clipboard holds %1 digits").arg(K_huge_text.size()));
            key(Qt::Key_V, Qt::ControlModifier);
        } else if (chance(15)) {
            typeText(randomText(40));
        } else {
            typeText(pick(K_form_texts));
        }
    }

    static QList<QLineEdit*> shownEdits(QWidget* window) {
        QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
        edits.removeIf([](const QLineEdit* e) { return !e->isVisible() || e->isReadOnly(); });
        return edits;
    }

    // A design window (梁选型, 柱选型) opened by its key or 型钢表's button, its fields given
    // texts, its lists chosen, its table sorted and clicked, its sheet copied.
    void workTheSizing(QWidget* b, Qt::Key opening, const char* button) {
        if (!b || !b->isVisible()) {
            const int opener = below(3);
            if (opener == 1 && Form3->isVisible()) {
                clickAt(form3().E_para1, somewhereIn(form3().E_para1), Qt::LeftButton);
                key(opening, Qt::ControlModifier);
            } else if (engcalc::SectionTableWindow* t = table();
                       opener == 2 && t && t->isVisible()) {
                if (auto* open = t->findChild<QPushButton*>(QLatin1String(button))) {
                    clickAt(open, somewhereIn(open), Qt::LeftButton);
                }
            } else {
                clickAt(form1().Edit_exp, somewhereIn(form1().Edit_exp), Qt::LeftButton);
                key(opening, Qt::ControlModifier);
            }
            return;
        }
        auto* view = b->findChild<QTableView*>(QStringLiteral("TV_sizes"));
        switch (below(12)) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (const QList<QLineEdit*> edits = shownEdits(b); !edits.isEmpty()) {
                giveText(pick(edits));
            }
            break;
        case 4:
            openAList(b);
            break;
        case 5: {
            QHeaderView* header = view->horizontalHeader();
            const int c = below(view->model()->columnCount());
            if (view->model()->rowCount() > 0) {
                view->scrollTo(view->model()->index(0, c));
            }
            clickAt(header->viewport(),
                    {header->sectionViewportPosition(c) + header->sectionSize(c) / 2,
                     header->height() / 2},
                    Qt::LeftButton);
            break;
        }
        case 6:
        case 7: {
            const int rows = view->model()->rowCount();
            if (rows > 0) {
                const QModelIndex item = view->model()->index(below(rows), below(3));
                view->scrollTo(item);
                const bool twice = chance(40);
                clickAt(view->viewport(), view->visualRect(item).center(), Qt::LeftButton, twice);
                if (!twice && chance(50)) {
                    key(chance(50) ? Qt::Key_Return : Qt::Key_Enter, {});
                }
            }
            break;
        }
        case 8:
            clickAt(view->viewport(), somewhereIn(view->viewport()), Qt::LeftButton);
            key(Qt::Key_C, Qt::ControlModifier);
            break;
        case 9:
            if (auto* self = b->findChild<QCheckBox*>(QStringLiteral("CK_self"))) {
                clickAt(self, somewhereIn(self), Qt::LeftButton);
            }
            break;
        case 10:
            if (chance(50)) {
                auto* close = b->findChild<QPushButton*>(QStringLiteral("B_close"));
                clickAt(close, somewhereIn(close), Qt::LeftButton);
            } else {
                clickAt(b, somewhereIn(b), Qt::LeftButton);
                key(Qt::Key_Escape, {});
            }
            break;
        default:
            clickAnything(b);
            break;
        }
    }

    // The formula chosen in the list, sometimes another first, and its form opened by Ctrl+F or
    // the list's menu.
    void openTheForm() {
        if (chance(50)) {
            clickAt(form1().CB_fn_sel, somewhereIn(form1().CB_fn_sel), Qt::LeftButton);
            QTest::qWait(QApplication::doubleClickInterval() + 5);
            if (QWidget* popup = QApplication::activePopupWidget()) {
                actOnPopup(popup);
            }
        }
        if (chance(70)) {
            clickAt(form1().CB_rev, somewhereIn(form1().CB_rev), Qt::LeftButton);
            QTest::qWait(QApplication::doubleClickInterval() + 5);
            if (QWidget* popup = QApplication::activePopupWidget()) {
                actOnPopup(popup);
            }
        }
        if (chance(50)) {
            clickAt(form1().Edit_exp, somewhereIn(form1().Edit_exp), Qt::LeftButton);
            key(Qt::Key_F, Qt::ControlModifier);
            return;
        }
        clickAt(form1().CB_rev, somewhereIn(form1().CB_rev), Qt::RightButton);
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            const auto* command = Form1->findChild<QAction*>(QStringLiteral("N_form"));
            if (command && menu->actions().contains(command)) {
                clickAt(menu, menu->actionGeometry(const_cast<QAction*>(command)).center(),
                        Qt::LeftButton);
            }
        }
    }

    void workTheForm() {
        engcalc::FormulaFormWindow* f = formWindow();
        if (!f || !f->isVisible() || chance(5)) {
            openTheForm();
            return;
        }
        switch (below(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (const QList<QLineEdit*> edits = shownEdits(f); !edits.isEmpty()) {
                giveText(pick(edits));
            }
            break;
        case 4:
            openAList(f);
            break;
        case 5:
        case 6:
            // An open list takes the click that closes it.
            equalsGiven_ = !QApplication::activePopupWidget();
            ++equals_;
            clickAt(formControls(f).B_eq, somewhereIn(formControls(f).B_eq), Qt::LeftButton);
            break;
        case 7:
            if (const QList<QLineEdit*> edits = shownEdits(f); !edits.isEmpty()) {
                QLineEdit* edit = pick(edits);
                clickAt(edit, somewhereIn(edit), Qt::LeftButton);
                equalsGiven_ =
                    !QApplication::activePopupWidget() && QApplication::focusWidget() == edit;
                ++equals_;
                key(chance(50) ? Qt::Key_Return : Qt::Key_Enter, {});
            }
            break;
        case 8: {
            // The angle unit is the calculator's: the form follows it.
            auto* angle = static_cast<QWidget*>(form1().RG_angle);
            clickAt(angle, somewhereIn(angle), Qt::LeftButton);
            break;
        }
        default:
            if (chance(50)) {
                clickAt(formControls(f).B_close, somewhereIn(formControls(f).B_close),
                        Qt::LeftButton);
            } else {
                clickAnything(f);
            }
            break;
        }
    }

    // "nan" or "inf" in a text the window shows (the calculator's own words for a value that is
    // not finite, "INF" and "NAN", aside), or a label too small for its text.
    static std::optional<QString> shownTextFault(QWidget* window) {
        static const QRegularExpression notANumber(QStringLiteral("nan|inf"),
                                                   QRegularExpression::CaseInsensitiveOption);
        // A fault may quote what the user typed, "nan" among it.
        QStringList typed;
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (!edit->isReadOnly()) {
                typed << edit->text();
            }
        }
        const auto quoted = [&](const QString& word) {
            return std::any_of(typed.cbegin(), typed.cend(), [&](const QString& t) {
                return t.contains(word, Qt::CaseInsensitive);
            });
        };
        const auto bad = [&](const QString& text, const QString& where) -> std::optional<QString> {
            bool shown = false;
            // The engine's fault "无法识别…" quotes a name the user typed, "=" ago.
            const QString unknown = QString::fromUtf8("无法识别");
            for (auto m = notANumber.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch word = m.next();
                const bool named =
                    text.mid(word.capturedStart() - unknown.size(), unknown.size()) == unknown;
                const bool calculatorsWord = word.captured() == QStringLiteral("INF") ||
                                             word.captured() == QStringLiteral("NAN");
                shown = shown || !(named || calculatorsWord || quoted(word.captured()));
            }
            if (shown) {
                return QStringLiteral("%1 of %2 shows \"%3\"")
                    .arg(where, nameOf(window), text.left(200));
            }
            return std::nullopt;
        };
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) {
                continue;
            }
            if (auto fault = bad(label->text(), nameOf(label))) {
                return fault;
            }
            const bool cut = label->wordWrap()
                                 ? label->heightForWidth(label->width()) > label->height()
                                 : label->sizeHint().width() > label->width();
            if (cut) {
                return QStringLiteral("%1 of %2 is too small for \"%3\" (%4x%5)")
                    .arg(nameOf(label), nameOf(window), label->text().left(200))
                    .arg(label->width())
                    .arg(label->height());
            }
        }
        for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (edit->isVisible() && edit->isReadOnly()) {
                if (auto fault = bad(edit->text(), nameOf(edit))) {
                    return fault;
                }
            }
        }
        for (QPlainTextEdit* sheet : window->findChildren<QPlainTextEdit*>()) {
            if (auto fault = bad(sheet->toPlainText(), nameOf(sheet))) {
                return fault;
            }
        }
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel* model = view->model();
            if (!view->isVisible() || !model) {
                continue;
            }
            for (int r = 0; r < model->rowCount(); ++r) {
                if (auto fault = bad(model->headerData(r, Qt::Vertical).toString(),
                                     nameOf(view) + QStringLiteral(" row header"))) {
                    return fault;
                }
                for (int c = 0; c < model->columnCount(); ++c) {
                    if (auto fault = bad(model->index(r, c).data().toString(), nameOf(view))) {
                        return fault;
                    }
                }
            }
        }
        return std::nullopt;
    }

    // Beside a named fault the table stands empty; otherwise it lists sizes of the chosen
    // family, at most one marked 最轻, and that one passes.
    std::optional<QString> beamFault() {
        engcalc::BeamSizingWindow* b = beam();
        if (!b || !b->isVisible()) {
            return std::nullopt;
        }
        ++beamOpen_;
        return sizingFault(b, engcalc::K_beam_families);
    }

    std::optional<QString> columnFault() {
        engcalc::ColumnSizingWindow* c = columnWindow();
        if (!c || !c->isVisible()) {
            return std::nullopt;
        }
        ++columnOpen_;
        return sizingFault(c, engcalc::K_column_families);
    }

    // A design window names a fault beside an empty table, or lists the family's sizes (of a
    // series, at most all of them), each once, with at most one marked 最轻, which passes.
    std::optional<QString> sizingFault(QWidget* b,
                                       std::span<const engcalc::SectionFamily> families) {
        if (auto fault = tableFault(b, families)) {
            return b->windowTitle() + QStringLiteral(": ") + *fault;
        }
        return std::nullopt;
    }

    std::optional<QString> tableFault(QWidget* b,
                                      std::span<const engcalc::SectionFamily> families) {
        if (auto fault = shownTextFault(b)) {
            return fault;
        }
        const auto* summary = b->findChild<QLabel*>(QStringLiteral("L_fault"));
        const auto* view = b->findChild<QTableView*>(QStringLiteral("TV_sizes"));
        const auto* family = b->findChild<QComboBox*>(QStringLiteral("CB_family"));
        const QAbstractItemModel* model = view->model();
        const int rows = model->rowCount();
        if (summary->text().isEmpty()) {
            return QStringLiteral("the window names neither a fault nor what passes");
        }
        if (summary->font().bold()) {
            return rows == 0 ? std::nullopt
                             : std::optional<QString>(
                                   QStringLiteral("the table lists %1 sizes beside \"%2\"")
                                       .arg(rows)
                                       .arg(summary->text()));
        }
        const auto familyAt = static_cast<std::size_t>(family->currentIndex());
        const std::size_t sizes = engcalc::catalogRows(families[familyAt]).size();
        if (rows == 0 || static_cast<std::size_t>(rows) > sizes) {
            return QStringLiteral("the table lists %1 sizes of a family of %2")
                .arg(rows)
                .arg(sizes);
        }
        const QString lightest = QString::fromUtf8("最轻");
        const QString passes = engcalc::toQString(engcalc::verdictName(true));
        QSet<QString> names;
        int marked = 0;
        int verdictColumn = -1;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8("结果")) {
                verdictColumn = c;
            }
        }
        for (int r = 0; r < rows; ++r) {
            names.insert(model->index(r, engcalc::CheckedSizesModel::Name).data().toString());
            if (model->headerData(r, Qt::Vertical).toString() == lightest) {
                ++marked;
                const QString verdict = model->index(r, verdictColumn).data().toString();
                if (verdict != passes) {
                    return QStringLiteral("the table marks 最轻 a size that reads \"%1\"")
                        .arg(verdict);
                }
            }
        }
        if (marked > 1) {
            return QStringLiteral("the table marks %1 sizes 最轻").arg(marked);
        }
        if (names.size() != rows) {
            return QStringLiteral("the table lists a size twice");
        }
        const bool summaryPasses = summary->text().startsWith(QString::fromUtf8("满足全部验算"));
        if (summaryPasses != (marked == 1)) {
            return QStringLiteral("the window reads \"%1\" beside %2 size marked 最轻")
                .arg(summary->text())
                .arg(marked);
        }
        return std::nullopt;
    }

    // One "=" per gesture; it names what stopped it, or each history line it adds evaluates,
    // expression to result, and the calculator's result field shows a line of the history.
    std::optional<QString> formFault() {
        engcalc::FormulaFormWindow* f = formWindow();
        if (!f) {
            return std::nullopt;
        }
        if (f->isVisible()) {
            ++formOpen_;
            if (auto fault = shownTextFault(f)) {
                return fault;
            }
        }
        // A double-click is two clicks.
        if (eqClicks_ > (doubleClicked_ ? 2 : 1)) {
            return QStringLiteral("one gesture gave the form's \"=\" %1 times").arg(eqClicks_);
        }
        if (equalsGiven_ && eqClicks_ == 0 && f->isVisible()) {
            return QStringLiteral("the form's \"=\" did nothing");
        }
        if (eqClicks_ == 0) {
            return std::nullopt;
        }
        // Arithmetic beyond the range of reals ends "=" with the program's report, as in the
        // calculator.
        const QList<QDialog*> dialogs = openDialogs();
        const bool reported = std::any_of(dialogs.cbegin(), dialogs.cend(), [](QDialog* d) {
            return qobject_cast<QMessageBox*>(d) != nullptr;
        });
        if (!formControls(f).L_fault->text().isEmpty() || reported) {
            if (!linesAdded_.isEmpty()) {
                return QStringLiteral("the form shows \"%1\" and added \"%2\"")
                    .arg(formControls(f).L_fault->text(),
                         linesAdded_.join(QStringLiteral("\", \"")));
            }
            return std::nullopt;
        }
        int results = 0;
        for (const char* name : {"Edit_result", "Edit_result2"}) {
            const auto* field = f->findChild<QLineEdit*>(QLatin1String(name));
            if (field && field->isVisible()) {
                ++results;
                if (field->text().isEmpty()) {
                    return QStringLiteral("the form's \"=\" left %1 empty with no fault named")
                        .arg(QLatin1String(name));
                }
            }
        }
        if (linesAdded_.size() > results) {
            return QStringLiteral("the form's \"=\" added %1 lines for %2 results")
                .arg(linesAdded_.size())
                .arg(results);
        }
        const engcalc::AngleUnit angle = form1().RG_angle->itemIndex() == 1
                                             ? engcalc::AngleUnit::Radians
                                             : engcalc::AngleUnit::Degrees;
        for (const QString& line : linesAdded_) {
            const qsizetype equals = line.lastIndexOf(QLatin1Char('='));
            const QString expression = line.left(equals);
            const QString result = line.mid(equals + 1);
            bool number = false;
            const double shown = result == QStringLiteral("INF")    ? HUGE_VAL
                                 : result == QStringLiteral("-INF") ? -HUGE_VAL
                                                                    : result.toDouble(&number);
            number = number || std::isinf(shown);
            const auto value = engcalc::evaluate(engcalc::toTextLossy(expression), {}, {}, angle);
            const bool same =
                value && (std::isinf(shown) ? *value == shown
                                            : std::fabs(*value - shown) <=
                                                  1e-6 * std::max(std::fabs(shown), 1e-300));
            if (equals < 0 || !number || !same) {
                return QStringLiteral("the history line \"%1\" evaluates to %2")
                    .arg(line, value ? QString::number(*value, 'g', 17)
                                     : engcalc::toQString(value.fault().text));
            }
        }
        const QString answer = form1().Edit_ans->text();
        // The result field shows the line's result, in the form chosen now.
        const QStringList lines = historyLines();
        const double answered = answer.toDouble();
        const bool inHistory = std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) {
            const QString keptText = line.section(QLatin1Char('='), -1);
            const double kept = keptText.toDouble();
            return keptText == answer || std::fabs(kept - answered) <= 1e-4 * std::fabs(kept);
        });
        if (!inHistory) {
            return QStringLiteral("after the form's \"=\" the result field holds \"%1\", no "
                                  "history line's result")
                .arg(answer);
        }
        return std::nullopt;
    }

    void wheel(QWidget* window) {
        const QPoint at = somewhereIn(window);
        QWidget* target = window->childAt(at);
        if (!target) {
            target = window;
        }
        const QPoint local = target->mapFrom(window, at);
        const int steps = (below(7) - 3) * 120;
        note(QStringLiteral("wheel %1 over %2").arg(steps).arg(nameOf(target)));
        QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        deliver([&] { QApplication::sendEvent(target, &event); });
    }
};

} // namespace

// The offscreen platform's notes on what it cannot do (raise a window, grab the keyboard)
// would bury a failure's report; everything else is printed.
static QtMessageHandler g_standard_messages = nullptr;

static void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context,
                               const QString& text) {
    if (!text.startsWith(QLatin1String("This plugin does not support"))) {
        g_standard_messages(type, context, text);
    }
}

int main(int argc, char* argv[]) {
    // No file of the user's is read or written: the kept history and options go to the test's
    // own directories.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath("data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath("cache").toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) {
        std::signal(signal, sayLastWords);
    }

    g_standard_messages = qInstallMessageHandler(quietPlatformNotes);
    TimedApplication app(argc, argv);
    QApplication::setDoubleClickInterval(10);
    engcalc::InstallFontSubstitutions();
    engcalc::InstallQtTranslations();
    // The session keeper follows the windows as at a real start, on the temporary directory.
    const QString historyFile = home.filePath(QStringLiteral("kept/history.txt"));
    Form1 = new TForm1;
    auto* keeper = new engcalc::SessionKeeper(
        historyFile, home.filePath(QStringLiteral("kept/engcalc.conf")), Form1);
    keeper->restore();
    Form1->show();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowActive(Form1)) {
        std::fprintf(stderr, "random drive: the calculator window does not become active\n");
        return EXIT_FAILURE;
    }
    Form3 = new TForm3;
    Form3->hide();
    keeper->followSectionDialog(Form3);

    const auto seed = static_cast<unsigned>(environmentNumber("ENGCALC_RANDOM_DRIVE_SEED", 1));
    // A count given wins, so that a failure of a timed run replays with its count.
    const long seconds = environmentNumber("ENGCALC_RANDOM_DRIVE_SECONDS", -1);
    const long actions =
        environmentNumber("ENGCALC_RANDOM_DRIVE_ACTIONS", seconds >= 0 ? -1 : K_default_actions);
    bool passed = false;
    {
        RandomDrive drive(seed, app, historyFile);
        passed = drive.run(static_cast<double>(seconds), actions);
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(top) || qobject_cast<QMenu*>(top)) {
            top->close();
        }
    }
    delete Form3;
    delete Form1;
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
