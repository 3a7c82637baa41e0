// Both windows opened on desktops of different screens, offscreen: where their frames land.
// Run with one screen layout by name; the offscreen platform is given that layout before the
// application starts. Its windows have a 2-pixel frame on every side and no title bar, and its
// available geometry is the whole screen: the rule itself, with panels, is tested on plain
// rectangles beside this.

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryFile>
#include <QTest>
#include <optional>
#include <vector>

#include "fonts.h"
#include "keep_on_screen.h"
#include "tform1.h"
#include "tform3.h"
#include "window_controls.h"

namespace {

struct Placement {
    const char* window;             // "Form1" or "Form3"
    std::optional<QPoint> restored; // a frame's position put back from an earlier session
    QPoint frame;                   // where the frame's top-left corner is expected
};

struct Layout {
    const char* name;
    std::vector<QRect> screens; // the first is the primary
    std::vector<Placement> placements;
};

// The main window's frame is 663 x 437, the dialog's 652 x 252.
const std::vector<Layout>& layouts() {
    static const std::vector<Layout> table = {
        // The dialog opens below the calculator, 4 px clear of it, where there is room; elsewhere
        // left of it,
        // level with its bottom, where it covers the least of it.
        {"1280x1024", {{0, 0, 1280, 1024}}, {{"Form1", {}, {392, 203}}, {"Form3", {}, {392, 644}}}},
        {"1024x600", {{0, 0, 1024, 600}}, {{"Form1", {}, {361, 163}}, {"Form3", {}, {0, 348}}}},
        {"800x600", {{0, 0, 800, 600}}, {{"Form1", {}, {137, 163}}, {"Form3", {}, {0, 348}}}},
        {"640x400_smaller_than_the_main_window",
         {{0, 0, 640, 400}},
         {{"Form1", {}, {0, 0}}, {"Form3", {}, {0, 148}}}},
        {"second_screen_at_1920_0",
         {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}},
         {{"Form1", {}, {392, 203}},
          {"Form1", QPoint(2920, 800), {2537, 587}},
          {"Form3", QPoint(2257, 182), {2257, 182}}}},
        {"restored_on_a_monitor_that_is_gone",
         {{0, 0, 1024, 600}},
         {{"Form1", QPoint(2312, 203), {361, 163}}, {"Form3", QPoint(2257, 700), {372, 348}}}},
    };
    return table;
}

const Layout* chosen = nullptr;

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        engcalc::InstallFontSubstitutions();
        QCOMPARE(QGuiApplication::screens().size(), qsizetype(chosen->screens.size()));
    }

    void framesLieOnTheScreen_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QPoint>("restored");
        QTest::addColumn<QPoint>("frame");
        for (const Placement& p : chosen->placements) {
            const QString name = QString::fromUtf8(p.window) +
                                 (p.restored ? QStringLiteral(" restored") : QString());
            QTest::newRow(qPrintable(name)) << QString::fromUtf8(p.window) << p.restored.has_value()
                                            << p.restored.value_or(QPoint()) << p.frame;
        }
    }

    void framesLieOnTheScreen() {
        QFETCH(QString, window);
        QFETCH(bool, restore);
        QFETCH(QPoint, restored);
        QFETCH(QPoint, frame);

        Form1 = new TForm1;
        Form3 = new TForm3;
        Form3->hide();
        QWidget* w = window == QLatin1String("Form1") ? static_cast<QWidget*>(Form1) : Form3;
        if (restore) {
            engcalc::restoreKeptPosition(w, restored);
        }
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        if (w == Form3) {
            QTest::mouseClick(form1().B_def, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(Form3));
        }
        const QRect got = w->frameGeometry();
        QRect screen;
        for (QScreen* s : QGuiApplication::screens()) {
            if (s->geometry().contains(got.center())) {
                screen = s->availableGeometry();
            }
        }
        delete Form3;
        delete Form1;
        Form3 = nullptr;
        Form1 = nullptr;

        QCOMPARE(got.topLeft(), frame);
        QVERIFY2(got.width() > screen.width() || got.height() > screen.height() ||
                     screen.contains(got),
                 "the frame hangs off its screen");
    }
};

int main(int argc, char* argv[]) {
    if (argc > 1) {
        for (const Layout& layout : layouts()) {
            if (qstrcmp(argv[1], layout.name) == 0) {
                chosen = &layout;
            }
        }
    }
    if (!chosen) {
        QStringList names;
        for (const Layout& layout : layouts()) {
            names << QString::fromUtf8(layout.name);
        }
        qCritical("usage: %s LAYOUT [test options]; layouts: %s", argv[0],
                  qPrintable(names.join(QLatin1Char(' '))));
        return 2;
    }
    QJsonArray screens;
    for (std::size_t i = 0; i < chosen->screens.size(); ++i) {
        const QRect& r = chosen->screens[i];
        screens.append(QJsonObject{{"name", QStringLiteral("screen%1").arg(i)},
                                   {"x", r.x()},
                                   {"y", r.y()},
                                   {"width", r.width()},
                                   {"height", r.height()},
                                   {"logicalDpi", 96}});
    }
    QTemporaryFile config;
    if (!config.open() ||
        config.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson()) < 0) {
        qCritical("cannot write the screen layout");
        return 2;
    }
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());

    // The layout's name is not one of Qt Test's options.
    argv[1] = argv[0];
    int qtArgc = argc - 1;
    QApplication app(qtArgc, argv + 1);
    WindowPlacementTest test;
    return QTest::qExec(&test, qtArgc, argv + 1);
}

#include "window_placement_window_test.moc"
