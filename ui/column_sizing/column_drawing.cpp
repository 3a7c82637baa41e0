#include "column_drawing.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "qt_text.h"
#include "sheet_pdf.h"

namespace engcalc {
namespace {

// Four significant digits, as the labels of a drawing read; no "-0".
QString figure(double value) {
    if (std::abs(value) < 5e-13) {
        value = 0.0;
    }
    return QString::number(value, 'g', 4);
}

// A pinned end: a triangle pointing at the member's end, with the ground behind it.
void drawPin(QPainter& painter, QPointF end, bool below) {
    const double d = below ? 1.0 : -1.0;
    QPainterPath triangle;
    triangle.moveTo(end);
    triangle.lineTo(end.x() - 9.0, end.y() + d * 14.0);
    triangle.lineTo(end.x() + 9.0, end.y() + d * 14.0);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    const double ground = end.y() + d * 14.0;
    painter.drawLine(QPointF(end.x() - 14.0, ground), QPointF(end.x() + 14.0, ground));
    for (double x = -14.0; x < 14.0; x += 5.0) {
        painter.drawLine(QPointF(end.x() + x, ground),
                         QPointF(end.x() + x + 5.0, ground + d * 5.0));
    }
}

void drawArrowDown(QPainter& painter, QPointF tip, double length) {
    painter.drawLine(QPointF(tip.x(), tip.y() - length), tip);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip.x() - 5.0, tip.y() - 10.0);
    head.lineTo(tip.x() + 5.0, tip.y() - 10.0);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// The member upright, its ends restrained, the axial load on its top.
void drawMember(QPainter& painter, const QRectF& band, const ColumnPicture& p, double x) {
    const double top = band.top() + 56.0, bottom = band.bottom() - 40.0;
    QPen member = painter.pen();
    member.setWidthF(4.0);
    painter.save();
    painter.setPen(member);
    painter.drawLine(QPointF(x, top), QPointF(x, bottom));
    painter.restore();
    drawPin(painter, QPointF(x, top), false);
    drawPin(painter, QPointF(x, bottom), true);
    drawArrowDown(painter, QPointF(x, top - 16.0), 34.0);
    painter.drawText(QRectF(x + 12.0, band.top(), band.width() / 2, 22.0),
                     Qt::AlignLeft | Qt::AlignVCenter, u("N = %1 kN").arg(figure(p.N)));
    painter.drawText(
        QRectF(band.left() + 4.0, (top + bottom) / 2 - 30.0, std::max(0.0, x - band.left() - 16.0),
               60.0),
        Qt::AlignRight | Qt::AlignVCenter,
        u("L = %1 m\nμx = %2\nμy = %3").arg(figure(p.length), figure(p.muX), figure(p.muY)));
}

// The moment diagram beside the member: linear between the end moments, or peaked at
// mid-length under a uniform or a point load.
void drawMoments(QPainter& painter, const QRectF& band, const ColumnPicture& p, double x,
                 const QPalette& palette) {
    if (!p.moment) {
        return;
    }
    const double top = band.top() + 56.0, bottom = band.bottom() - 40.0;
    const double largest = std::max({std::abs(p.M1), std::abs(p.M2), std::abs(p.Mmid), 1e-12});
    // room for the diagram and its labels inside the band
    const double reach = std::clamp(band.right() - x - 24.0 - 80.0, 10.0, 70.0);
    const auto at = [&](double t) {
        double m = 0;
        switch (*p.moment) {
        case MomentCase::EndMoments:
            m = p.M1 + (p.M2 - p.M1) * t;
            break;
        case MomentCase::Uniform:
            m = 4 * p.Mmid * t * (1 - t);
            break;
        case MomentCase::Point:
            m = 2 * p.Mmid * std::min(t, 1 - t);
            break;
        }
        return QPointF(x + 24.0 + reach * m / largest, top + (bottom - top) * t);
    };
    QPainterPath diagram;
    diagram.moveTo(x + 24.0, top);
    for (int i = 0; i <= 40; ++i) {
        diagram.lineTo(at(i / 40.0));
    }
    diagram.lineTo(x + 24.0, bottom);
    diagram.closeSubpath();
    QColor fill = palette.color(QPalette::Highlight);
    fill.setAlpha(60);
    painter.fillPath(diagram, fill);
    painter.drawPath(diagram);
    const auto label = [&](QPointF point, double value) {
        painter.drawText(QRectF(point.x() + 4.0, point.y() - 10.0, 110.0, 20.0),
                         Qt::AlignLeft | Qt::AlignVCenter, u("%1 kN·m").arg(figure(value)));
    };
    if (*p.moment == MomentCase::EndMoments) {
        label(at(0), p.M1);
        label(at(1), p.M2);
    } else {
        label(at(0.5), p.Mmid);
    }
    painter.drawText(QRectF(x + 24.0, band.bottom() - 22.0, 140.0, 20.0),
                     Qt::AlignLeft | Qt::AlignVCenter, u("弯矩 Mx"));
}

} // namespace

void paintColumnPicture(QPainter& painter, const QRectF& area, const ColumnPicture& p,
                        const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, palette.color(QPalette::Base));
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(QRectF(area.left() + 8, area.top() + 4, area.width() - 16, 20),
                     Qt::AlignLeft | Qt::AlignVCenter, toQString(p.size.shortName));
    // the member takes what the cross-section's sketch, with its labels, leaves
    const double sketchWidth = std::clamp(area.width() * 0.42, 150.0, 320.0);
    const QRectF member(area.left(), area.top() + 24, area.width() - sketchWidth,
                        area.height() - 24);
    const double x = member.left() + member.width() * 0.42;
    drawMember(painter, member, p, x);
    drawMoments(painter, member, p, x, palette);

    // The cross-section on paper of its own, with the axis it buckles about.
    const QRectF paper(member.right() + 4, area.top() + 40, area.right() - member.right() - 12,
                       std::min(area.height() - 80, (area.right() - member.right()) * 1.1));
    painter.fillRect(paper, Qt::white);
    paintSectionSketch(painter, paper, p.size);
    if (p.axis == u("x") || p.axis == u("y")) {
        QPen dashed(QColor(0, 84, 166), 1.2, Qt::DashLine);
        painter.setPen(dashed);
        const QPointF c = paper.center();
        if (p.axis == u("x")) {
            painter.drawLine(QPointF(paper.left() + 8, c.y()), QPointF(paper.right() - 8, c.y()));
        } else {
            painter.drawLine(QPointF(c.x(), paper.top() + 8), QPointF(c.x(), paper.bottom() - 26));
        }
    }
    painter.setPen(palette.color(QPalette::Text));
    if (!p.axis.isEmpty()) {
        painter.drawText(QRectF(paper.left(), paper.bottom() + 4, paper.width(), 20),
                         Qt::AlignCenter, u("控制：绕 %1 轴").arg(p.axis));
    }
    painter.restore();
}

ColumnDrawing::ColumnDrawing(QWidget* parent)
    : MemberDrawing("W_column", "选择一个型号，这里画出构件、轴力与弯矩图，以及截面与屈曲轴",
                    parent) {}

void ColumnDrawing::setPicture(std::optional<ColumnPicture> picture) {
    picture_ = std::move(picture);
    setPainter(picture_ ? MemberPainter([this](QPainter& painter, const QRectF& area,
                                               const QPalette& palette) {
        paintColumnPicture(painter, area, *picture_, palette);
    })
                        : MemberPainter());
}

} // namespace engcalc
