// The kept history as the user feels it: the start with 10 000 kept lines against one with
// none, one "=" that adds a line to a 10 000-line history and appends it to the file, and
// "清除全部" of 10 000 lines with the file rewritten. Runs offscreen unless a platform is chosen;
// the files live in a temporary directory.
//
// The same start timed cold, as whole processes:
//   kept_state_bench --history /tmp/k10000 10000; kept_state_bench --history /tmp/k0 0
//   farm-bench -n 20 --vs "kept_state_bench --start /tmp/k0" -- kept_state_bench --start
//   /tmp/k10000

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "fonts.h"
#include "history_list_box.h"
#include "session_keeper.h"
#include "tform1.h"
#include "tform3.h"
#include "window_controls.h"

namespace {

constexpr int K_lines = 10000;

QString filesDir;

QString historyPath() {
    return filesDir + QStringLiteral("/engcalc/history.txt");
}

QString settingsPath() {
    return filesDir + QStringLiteral("/engcalc/engcalc.conf");
}

// A history of `count` distinct lines such as "sqrt(17)*(1+17/7)=12.0076500..." in the file.
void writeHistory(int count) {
    QFile::remove(historyPath());
    QDir().mkpath(QFileInfo(historyPath()).path());
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += QStringLiteral("sqrt(%1)*(1+%1/7)=%2\n")
                     .arg(i)
                     .arg(std::sqrt(double(i)) * (1 + i / 7.0), 0, 'g', 15)
                     .toUtf8();
    }
    QFile file(historyPath());
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Both windows with their keeper, the kept state restored, the main window shown and painted,
// then the section dialog built.
void startAndShow() {
    Form1 = new TForm1;
    auto* keeper = new engcalc::SessionKeeper(historyPath(), settingsPath(), Form1);
    keeper->restore();
    Form1->show();
    QApplication::processEvents();
    Form3 = new TForm3;
    Form3->hide();
    keeper->followSectionDialog(Form3);
}

void destroyWindows() {
    delete Form3;
    delete Form1;
    Form3 = nullptr;
}

void BM_StartWithKeptHistory(benchmark::State& state) {
    writeHistory(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        startAndShow();
        state.PauseTiming();
        destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartWithKeptHistory)->Arg(0)->Arg(K_lines)->Unit(benchmark::kMillisecond);

// One "=" click end to end with 10 000 lines: the request, the search for an equal line, the
// line added to the list with its width, and the line appended and flushed to the file.
void BM_EqualsWithKeptHistory(benchmark::State& state) {
    writeHistory(K_lines);
    startAndShow();
    int next = K_lines;
    for (auto _ : state) {
        form1().Edit_exp->setText(QStringLiteral("sqrt(%1)*(1+%1/7)").arg(next++));
        form1().B_eq->click();
    }
    state.counters["lines"] = form1().LB_histry->count();
    destroyWindows();
}
BENCHMARK(BM_EqualsWithKeptHistory)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// "清除全部" of 10 000 kept lines: the list emptied and the file rewritten atomically.
void BM_ClearAllOfKeptHistory(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        writeHistory(K_lines);
        startAndShow();
        form1().N2->setEnabled(true); // as the opened menu leaves it
        state.ResumeTiming();
        form1().N2->trigger();
        state.PauseTiming();
        destroyWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearAllOfKeptHistory)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

// `kept_state_bench --history DIR N` writes an N-line history into DIR; `--start DIR` starts
// once on it, cold as the program starts, and prints how long until the window was painted.
// Timed as whole processes side by side, the two starts give the start-up cost of the history.
int startOnce(int argc, char** argv) {
    QApplication app(argc, argv);
    filesDir = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "--history") == 0) {
        writeHistory(argc > 3 ? std::atoi(argv[3]) : 0);
        return 0;
    }
    QElapsedTimer shown;
    shown.start();
    engcalc::InstallFontSubstitutions();
    startAndShow();
    std::printf("start with %d kept lines: %.1f ms\n", form1().LB_histry->count(),
                static_cast<double>(shown.nsecsElapsed()) / 1e6);
    destroyWindows();
    return 0;
}

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    if (argc >= 3 &&
        (std::strcmp(argv[1], "--history") == 0 || std::strcmp(argv[1], "--start") == 0)) {
        return startOnce(argc, argv);
    }
    QApplication app(argc, argv);
    engcalc::InstallFontSubstitutions();
    QTemporaryDir dir;
    filesDir = dir.path();
    // The first start pays for the fonts and styles, as every start of the program does.
    writeHistory(0);
    startAndShow();
    destroyWindows();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
