// A frame the window manager declares (_NET_FRAME_EXTENTS) that Qt has not learnt, as on a
// busy X server where no configure event follows the reparenting. Run on an X server without
// a window manager: the test declares the frame itself, nothing reparents the window, and Qt
// sees none.

#include <QApplication>
#include <QDataStream>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <xcb/xcb.h>

#include "keep_on_screen.h"
#include "window_frame.h"

namespace {

xcb_connection_t* x11() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_atom_t frameExtents() {
    static constexpr char K_name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(x11(), xcb_intern_atom(x11(), 0, sizeof K_name - 1, K_name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Left, right, top and bottom, as a window manager sets them.
void declareFrame(const QWidget& window, std::array<uint32_t, 4> sides) {
    xcb_change_property(x11(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        frameExtents(), XCB_ATOM_CARDINAL, 32, sides.size(), sides.data());
    xcb_flush(x11());
}

void takeBackFrame(const QWidget& window) {
    xcb_delete_property(x11(), static_cast<xcb_window_t>(window.winId()), frameExtents());
    xcb_flush(x11());
}

// The frame QWidget::saveGeometry's form keeps first.
QRect keptFrame(const QByteArray& geometry) {
    QDataStream in(geometry);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    in >> magic >> major >> minor >> frame;
    return frame;
}

} // namespace

class DeclaredFrameTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    // The window stands at the screen's corner with no frame; once a frame with a title bar
    // is declared, its top-left corner goes to the corner and the client area a title bar
    // lower, and the place kept is the frame's.
    void a_declared_frame_is_the_frame_the_window_is_kept_on_screen_by() {
        QWidget window;
        window.setObjectName(QStringLiteral("SideWindow"));
        window.resize(300, 200);
        window.move(0, 0);
        engcalc::keepOnScreen(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(window.frameGeometry(), window.geometry());
        QCOMPARE(engcalc::shownFrameGeometry(&window), window.geometry());

        declareFrame(window, {2, 3, 24, 4});
        QTRY_COMPARE(engcalc::shownFrameMargins(&window), QMargins(2, 24, 3, 4));
        QTRY_COMPARE(window.geometry().topLeft(), QPoint(2, 24));
        QCOMPARE(window.frameGeometry(), window.geometry()); // Qt still knows no frame
        QCOMPARE(engcalc::shownFrameGeometry(&window), QRect(0, 0, 305, 228));
        QCOMPARE(keptFrame(engcalc::keptGeometry(&window)), QRect(0, 0, 305, 228));

        // Taken back: Qt's own account holds again.
        takeBackFrame(window);
        QTRY_COMPARE(engcalc::shownFrameMargins(&window), QMargins());
    }
};

QTEST_MAIN(DeclaredFrameTest)
#include "declared_frame_test.moc"
