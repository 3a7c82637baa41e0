// Work put off until a window's first frame: after that frame, once, and also for a window
// the window system never exposes.
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "first_frame.h"
#include "tform1.h"
#include "tform3.h"
#include "window_controls.h"

namespace {

class PaintCounter : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::white);
        ++paints;
    }
};

} // namespace

class FirstFrameTest : public QObject {
    Q_OBJECT
private slots:
    void runsOnceAfterTheFirstFrame() {
        PaintCounter window;
        window.resize(200, 100);
        window.show();
        std::vector<int> paintsSeen;
        engcalc::AfterFirstFrame(&window, [&] { paintsSeen.push_back(window.paints); });
        QVERIFY(paintsSeen.empty());
        QTRY_COMPARE(paintsSeen.size(), std::size_t{1});
        QCOMPARE_GE(paintsSeen.front(), 1);
        window.update();
        QTRY_COMPARE_GE(window.paints, 2);
        QTest::qWait(1200); // past the time the work is done for a window never exposed
        QCOMPARE(paintsSeen.size(), std::size_t{1});
    }

    void runsForAWindowNeverExposed() {
        QWidget window; // never shown
        bool done = false;
        QElapsedTimer clock;
        clock.start();
        engcalc::AfterFirstFrame(&window, [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 3000);
        QCOMPARE_GE(clock.elapsed(), 900);
    }

    void runsAtOnceWhenFinishedEarly() {
        PaintCounter window;
        window.show();
        int runs = 0;
        engcalc::AfterFirstFrame(&window, [&] { ++runs; });
        engcalc::FinishFirstFrameWork(&window);
        QCOMPARE(runs, 1);
        QTest::qWait(1200); // past the first frame and the time for a window never exposed
        QCOMPARE(runs, 1);
    }

    // The section dialog is built after the main window's first frame; a click on 查看 before
    // then opens it all the same.
    void aClickOnViewRightAfterTheStartOpensTheDialog() {
        Form1 = new TForm1;
        Form1->show();
        int built = 0;
        engcalc::AfterFirstFrame(Form1, [&] {
            ++built;
            Form3 = new TForm3;
            Form3->hide();
        });
        QTest::mouseClick(form1().B_def, Qt::LeftButton);
        QVERIFY(Form3);
        QVERIFY(Form3->isVisible());
        QTest::qWait(1200);
        QCOMPARE(built, 1);
        QVERIFY(Form3->isVisible());
        delete Form3;
        delete Form1;
        Form3 = nullptr;
        Form1 = nullptr;
    }
};

QTEST_MAIN(FirstFrameTest)
#include "first_frame_test.moc"
