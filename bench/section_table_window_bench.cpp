// What the user of the section table feels: the model of the largest family built in both unit
// sets, the window opened until it is painted, and one key press in the requirement field until
// the rows are filtered and the lightest marked. Runs offscreen unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "fonts.h"
#include "property_table_model.h"
#include "section_table_window.h"
#include "window_controls.h"

namespace {

using Clock = std::chrono::steady_clock;

// The offscreen platform says on every showing that it can neither raise a window nor pass on
// its size hints; one line per window would bury the figures.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("does not support raise()")) ||
        message.contains(QStringLiteral("does not support propagateSizeHints()"))) {
        return;
    }
    qt_message_output(type, context, message);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_ModelOfLargestFamilyInBothUnits(benchmark::State& state) {
    engcalc::PropertyTableModel model;
    for (auto _ : state) {
        for (const auto units :
             {engcalc::TableUnits::Millimetres, engcalc::TableUnits::Centimetres}) {
            model.setTable(
                engcalc::buildPropertyTable(engcalc::SectionFamily::EqualAngle, units, 0));
            benchmark::DoNotOptimize(model.rowCount());
        }
    }
}
BENCHMARK(BM_ModelOfLargestFamilyInBothUnits)->Unit(benchmark::kMillisecond);

// A new window each time, opened on the largest family and painted; the slowest is reported
// beside the mean.
void BM_OpenAndPaintTheWindow(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto* window = new engcalc::SectionTableWindow;
        window->openOn(engcalc::SectionFamily::EqualAngle, 0);
        QApplication::processEvents();
        window->repaint();
        slowest = std::max(slowest, millisecondsSince(start));
        state.PauseTiming();
        delete window;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_OpenAndPaintTheWindow)->Iterations(100)->Unit(benchmark::kMillisecond);

// "Wx>=5" with a "0" typed and taken back in turn, over the 114 equal-leg angles in cm.
void BM_KeyPressInTheRequirement(benchmark::State& state) {
    engcalc::SectionTableWindow window;
    window.openOn(engcalc::SectionFamily::EqualAngle, 0);
    QApplication::processEvents();
    tableControls(&window).Edit_require->setFocus();
    QTest::keyClicks(tableControls(&window).Edit_require, QStringLiteral("ix>=1 Wx>=5"));
    bool typed = false;
    double slowest = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        QTest::keyClick(tableControls(&window).Edit_require, typed ? Qt::Key_Backspace : Qt::Key_0);
        QApplication::processEvents();
        slowest = std::max(slowest, millisecondsSince(start));
        typed = !typed;
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_KeyPressInTheRequirement)->Unit(benchmark::kMicrosecond);

// The same key over the 67 H-beams while 型号 holds as much as an edit takes (32 767
// characters): the search is the same for every key, so what it costs is spent once.
void BM_KeyPressInTheRequirementWithLongestSearch(benchmark::State& state) {
    engcalc::SectionTableWindow window;
    window.openOn(engcalc::SectionFamily::HBeam, 0);
    QApplication::processEvents();
    QLineEdit* search = tableControls(&window).Edit_search;
    search->setText(QString(search->maxLength(), QLatin1Char('4')));
    QApplication::processEvents();
    tableControls(&window).Edit_require->setFocus();
    QTest::keyClicks(tableControls(&window).Edit_require, QStringLiteral("ix>=1 Wx>=5"));
    bool typed = false;
    double slowest = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        QTest::keyClick(tableControls(&window).Edit_require, typed ? Qt::Key_Backspace : Qt::Key_0);
        QApplication::processEvents();
        slowest = std::max(slowest, millisecondsSince(start));
        typed = !typed;
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_KeyPressInTheRequirementWithLongestSearch)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    qInstallMessageHandler(quietPlatform);
    QApplication app(argc, argv);
    engcalc::InstallFontSubstitutions();
    {
        // The first window of a session loads the fonts and the style once.
        engcalc::SectionTableWindow first;
        first.openOn(engcalc::SectionFamily::HBeam, 0);
        QApplication::processEvents();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
