// The history list's sideways scrolling where lines reach the width of the list: every line
// length from 1 to 121 characters, alone and beside a vertical scroll bar, then the lines
// deleted. The window must come to rest after each step with the scroll range reaching exactly
// as far as the widest line ever added.

#include <QFontMetrics>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "event_loop_watch.h"
#include "fonts.h"
#include "history_list_box.h"
#include "tform1.h"
#include "tform3.h"
#include "window_fixture.h"

namespace {

// An expression of exactly `length` characters: "1+1+…+1", with "11" first for even lengths.
QString expressionOfLength(int length) {
    QString s = length % 2 == 0 ? QStringLiteral("11") : QStringLiteral("1");
    while (s.size() < length) {
        s += QStringLiteral("+1");
    }
    return s;
}

} // namespace

class HistoryListBoxTest : public WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<HangGuard> guard_;
    int widest_ = 0; // the widest line added so far, in the measuring face

    engcalc::HistoryListBox* list() const { return form1().LB_histry; }

    void evaluate(const QString& expression) {
        type(form1().Edit_exp, expression);
        QTest::keyClick(form1().Edit_exp, Qt::Key_Return);
        QFont measure(QString::fromUtf8(engcalc::K_song));
        measure.setPointSize(16);
        const QString line = expression + QLatin1Char('=') + form1().Edit_ans->text();
        widest_ = std::max(widest_, QFontMetrics(measure, list()).horizontalAdvance(line));
    }

    // After a step the window rests, and the lines scroll exactly as far as the widest one; a
    // list without lines has nothing to scroll.
    void checkAtRest(const QString& where) {
        guard_->step(where);
        QVERIFY2(eventLoopSettles(), qPrintable(where + ": the window keeps working"));
        const QScrollBar* bar = list()->horizontalScrollBar();
        const int viewport = list()->viewport()->width();
        const int expected = list()->count() == 0 ? 0 : std::max(0, widest_ - viewport);
        QVERIFY2(bar->maximum() == expected,
                 qPrintable(where + QStringLiteral(": scroll range %1, not %2 for the widest "
                                                   "line %3 in %4 pixels")
                                        .arg(bar->maximum())
                                        .arg(expected)
                                        .arg(widest_)
                                        .arg(viewport)));
        QCOMPARE(bar->isVisible(), expected > 0);
        if (expected > 0) {
            QCOMPARE(bar->pageStep(), viewport);
        }
    }

private slots:
    void init() {
        setUpWindows();
        widest_ = 0;
        guard_ = std::make_unique<HangGuard>(std::chrono::seconds(10), "history list test");
    }

    void cleanup() {
        guard_.reset();
        tearDownWindows();
    }

    // The extent only grows, so one window passes every width on its way to the widest line.
    void comesToRestAtEveryLineLength() {
        const QScrollBar* vertical = list()->verticalScrollBar();
        for (int length = 1; length <= 121; ++length) {
            const auto at = [length](const char* step) {
                return QStringLiteral("%1 characters, %2").arg(length).arg(step);
            };
            evaluate(expressionOfLength(length));
            checkAtRest(at("alone"));
            QVERIFY(!vertical->isVisible());
            clickLine(list(), 0);
            openHistoryMenu();
            historyCommand(Qt::Key_L); // 清除选中行
            QCOMPARE(list()->count(), 0);
            checkAtRest(at("alone, deleted"));

            for (int k = 1; k <= 8; ++k) {
                evaluate(QStringLiteral("2*%1").arg(k));
            }
            checkAtRest(at("short lines"));
            QVERIFY(vertical->isVisible());
            evaluate(expressionOfLength(length));
            checkAtRest(at("below short lines"));
            // The long line is the last: chosen from the keyboard, then deleted.
            clickLine(list(), 0);
            QTest::keyClick(list(), Qt::Key_End);
            openHistoryMenu();
            historyCommand(Qt::Key_L);
            QCOMPARE(list()->count(), 8);
            checkAtRest(at("below short lines, deleted"));
            openHistoryMenu();
            historyCommand(Qt::Key_A); // 清除全部
            QCOMPARE(list()->count(), 0);
            checkAtRest(at("all cleared"));
        }
    }

    // The line reported to hang the window, short ones after it, and the extent it leaves
    // behind once it is gone.
    void beamDeflectionThenShortLines() {
        evaluate(QStringLiteral("5*12.5*6000^4/(384*206000*2.8e8)+25000*6000^3/(48*206000*2.8e8)"));
        QCOMPARE(list()->count(), 1);
        checkAtRest(QStringLiteral("beam deflection"));
        QVERIFY(list()->horizontalScrollBar()->maximum() > 0);
        for (int k = 1; k <= 10; ++k) {
            evaluate(QStringLiteral("%1+%1").arg(k));
            checkAtRest(QStringLiteral("short line %1 after it").arg(k));
        }
        clickLine(list(), 0);
        list()->grab().save(QStringLiteral(ENGCALC_SCREENSHOT_DIR "/history_long_line.png"));
        openHistoryMenu();
        historyCommand(Qt::Key_A);
        checkAtRest(QStringLiteral("all cleared"));
        evaluate(QStringLiteral("1+1"));
        checkAtRest(QStringLiteral("a short line after clearing"));
    }

    void everySumOfOnesUpToSixtyOne() {
        QString sum = QStringLiteral("1");
        for (int ones = 1; ones <= 61; ++ones, sum += QStringLiteral("+1")) {
            evaluate(sum);
            checkAtRest(QStringLiteral("%1 ones").arg(ones));
        }
        QCOMPARE(list()->count(), 61);
        clickLine(list(), 0);
        openHistoryMenu();
        historyCommand(Qt::Key_L);
        checkAtRest(QStringLiteral("first line deleted"));
        openHistoryMenu();
        historyCommand(Qt::Key_A);
        checkAtRest(QStringLiteral("all cleared"));
    }
};

QTEST_MAIN(HistoryListBoxTest)
#include "history_list_box_test.moc"
