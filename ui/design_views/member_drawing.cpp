#include "member_drawing.h"

#include <QPainter>
#include <utility>

#include "qt_text.h"

namespace engcalc {

MemberDrawing::MemberDrawing(const char* name, const char* placeholder, QWidget* parent)
    : QWidget(parent), placeholder_(u(placeholder)) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MemberDrawing::setPainter(MemberPainter paint) {
    paint_ = std::move(paint);
    update();
}

QSize MemberDrawing::sizeHint() const {
    return {460, 460};
}

QSize MemberDrawing::minimumSizeHint() const {
    return {300, 340};
}

void MemberDrawing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!paint_) {
        painter.fillRect(rect(), palette().color(QPalette::Base));
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(rect().adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap,
                         placeholder_);
        return;
    }
    paint_(painter, rect(), palette());
}

} // namespace engcalc
