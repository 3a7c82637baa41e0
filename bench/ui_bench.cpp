// What the user of the window feels: building both windows and showing the main one, and one
// "=" with a long history. Runs offscreen unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "fonts.h"
#include "history_list_box.h"
#include "tform1.h"
#include "tform3.h"
#include "window_controls.h"

namespace {

void buildAndShow() {
    Form1 = new TForm1;
    Form3 = new TForm3;
    Form3->hide();
    Form1->show();
    QApplication::processEvents();
}

void destroyWindows() {
    delete Form3;
    delete Form1;
    Form3 = nullptr;
}

void BM_BuildBothWindowsAndShow(benchmark::State& state) {
    for (auto _ : state) {
        buildAndShow();
        state.PauseTiming();
        destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBothWindowsAndShow)->Unit(benchmark::kMillisecond);

// One "=" click end to end with 1000 lines in the history: the request, the result field, the
// search for an equal line and, for a new line, the append and the extent measurement.
void BM_EqualsWithThousandHistoryLines(benchmark::State& state) {
    const bool newLine = state.range(0) != 0;
    buildAndShow();
    for (int i = 0; i < 1000; ++i) {
        form1().Edit_exp->setText(QStringLiteral("sqrt(%1)*(1+%1/7)").arg(i));
        form1().B_eq->click();
    }
    int next = 1000;
    for (auto _ : state) {
        form1().Edit_exp->setText(QStringLiteral("sqrt(%1)*(1+%1/7)").arg(newLine ? next++ : 500));
        form1().B_eq->click();
    }
    state.counters["lines"] = form1().LB_histry->count();
    destroyWindows();
}
BENCHMARK(BM_EqualsWithThousandHistoryLines)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication app(argc, argv);
    engcalc::InstallFontSubstitutions();

    // The first build pays for the fonts and styles, as a start of the program does.
    const auto start = std::chrono::steady_clock::now();
    buildAndShow();
    const std::chrono::duration<double, std::milli> first =
        std::chrono::steady_clock::now() - start;
    destroyWindows();
    std::printf("first build and show of both windows: %.1f ms\n", first.count());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident set: %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
