#include "desktop_palette.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace engcalc {

namespace {

Rgb toRgb(const QColor& c) {
    return {c.red(), c.green(), c.blue()};
}

class PaletteFollower : public QObject {
public:
    PaletteFollower(QWidget* window, std::function<void(const QPalette&)> recolour)
        : QObject(window), window_(window), recolour_(std::move(recolour)) {
        window->installEventFilter(this);
        apply();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && (event->type() == QEvent::PaletteChange ||
                                   event->type() == QEvent::ApplicationPaletteChange)) {
            apply();
        }
        return false;
    }

private:
    void apply() {
        // Recolouring changes the window's palette, which comes back here as a change.
        if (applying_) {
            return;
        }
        applying_ = true;
        recolour_(QApplication::palette(window_));
        applying_ = false;
    }

    QWidget* window_;
    std::function<void(const QPalette&)> recolour_;
    bool applying_ = false;
};

} // namespace

PaletteColours paletteColours(const QPalette& palette) {
    return {toRgb(palette.color(QPalette::Window)), toRgb(palette.color(QPalette::WindowText)),
            toRgb(palette.color(QPalette::Text)), toRgb(palette.color(QPalette::Highlight)),
            toRgb(palette.color(QPalette::Base))};
}

QColor toQColor(Rgb c) {
    return QColor(c.red, c.green, c.blue);
}

void followDesktopPalette(QWidget* window, std::function<void(const QPalette&)> recolour) {
    new PaletteFollower(window, std::move(recolour));
}

} // namespace engcalc
