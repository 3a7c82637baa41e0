// What the user of the section panel feels: "查看" for a size until the dialog stands with its
// list filled and painted, and a new family in the type list until the size list is refilled.
// Runs offscreen unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "fonts.h"
#include "tform1.h"
#include "tform3.h"
#include "window_controls.h"

namespace {

using Clock = std::chrono::steady_clock;

// The offscreen platform says on every showing that it cannot raise a window; one line per
// click would bury the figures.
void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("does not support raise()"))) {
        return;
    }
    qt_message_output(type, context, message);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void chooseType(int type) {
    form1().CB_type->setCurrentIndex(type);
    emit form1().CB_type->activated(type);
}

// One define/view click per iteration, walking through every size of the family (or every
// shape of the custom type), from a hidden dialog to one that is shown and painted. The
// slowest click is reported beside the mean.
void BM_PrepareDialogForEverySize(benchmark::State& state) {
    const int type = static_cast<int>(state.range(0));
    chooseType(type);
    const int sizes = form1().CB_spec->count();
    int next = 0;
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Form3->hide();
        form1().CB_spec->setCurrentIndex(next);
        next = (next + 1) % sizes;
        QApplication::processEvents();
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        form1().B_def->click();
        QApplication::processEvents();
        slowest = std::max(slowest, millisecondsSince(start));
        benchmark::DoNotOptimize(form3().LB_dat->model()->rowCount());
    }
    state.counters["sizes"] = sizes;
    state.counters["lines"] = form3().LB_dat->model()->rowCount();
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_PrepareDialogForEverySize)
    ->ArgName("type")
    ->DenseRange(0, 5)
    ->Iterations(684) // every size of the largest catalog six times
    ->Unit(benchmark::kMillisecond);

// From the custom type to the equal-leg angles: the caption, the working table and the 114 size
// names, until the window has handled what the change posted.
void BM_SwitchTypeToEqualAngles(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        chooseType(0);
        QApplication::processEvents();
        state.ResumeTiming();

        const Clock::time_point start = Clock::now();
        chooseType(2);
        QApplication::processEvents();
        slowest = std::max(slowest, millisecondsSince(start));
    }
    state.counters["names"] = form1().CB_spec->count();
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_SwitchTypeToEqualAngles)->Iterations(500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    qInstallMessageHandler(quietRaise);
    QApplication app(argc, argv);
    engcalc::InstallFontSubstitutions();
    Form1 = new TForm1;
    Form3 = new TForm3;
    Form3->hide();
    Form1->show();
    // The first showing of the dialog creates its window and loads the fonts once, as the first
    // click of a session does; the benchmarks measure the clicks after it.
    form1().B_def->click();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form3;
    delete Form1;
    return 0;
}
