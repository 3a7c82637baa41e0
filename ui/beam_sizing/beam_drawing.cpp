#include "beam_drawing.h"
#include "qt_text.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace engcalc {
namespace {

// Four significant digits, as the labels of a drawing read; no "-0".
QString figure(double value) {
    if (std::abs(value) < 5e-13) {
        value = 0.0;
    }
    return QString::number(value, 'g', 4);
}

constexpr double K_left_margin = 92.0; // the diagrams' names and units
constexpr double K_right_margin = 28.0;

struct Span {
    double left = 0.0;
    double right = 0.0;
    double metres = 1.0;
    double at(double x) const { return left + (right - left) * x / metres; }
};

void drawArrowDown(QPainter& painter, QPointF tip, double length, double head) {
    painter.drawLine(QPointF(tip.x(), tip.y() - length), tip);
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip.x() - head / 2.0, tip.y() - head);
    arrow.lineTo(tip.x() + head / 2.0, tip.y() - head);
    arrow.closeSubpath();
    painter.fillPath(arrow, painter.pen().color());
}

// A wall the beam is built into: a thick line across the end with hatching behind it.
void drawWall(QPainter& painter, double x, double y, bool facingRight, double height) {
    const double back = facingRight ? -1.0 : 1.0;
    painter.drawLine(QPointF(x, y - height / 2.0), QPointF(x, y + height / 2.0));
    for (double h = -height / 2.0; h < height / 2.0; h += 6.0) {
        painter.drawLine(QPointF(x, y + h + 6.0), QPointF(x + back * 6.0, y + h));
    }
}

// A pinned support (a triangle), or a roller (the triangle on a line with room under it).
void drawSupport(QPainter& painter, double x, double y, bool roller) {
    QPainterPath triangle;
    triangle.moveTo(x, y);
    triangle.lineTo(x - 8.0, y + 13.0);
    triangle.lineTo(x + 8.0, y + 13.0);
    triangle.closeSubpath();
    painter.drawPath(triangle);
    const double ground = roller ? y + 18.0 : y + 13.0;
    painter.drawLine(QPointF(x - 12.0, ground), QPointF(x + 12.0, ground));
    for (double h = -12.0; h < 12.0; h += 5.0) {
        painter.drawLine(QPointF(x + h, ground + 5.0), QPointF(x + h + 5.0, ground));
    }
}

void drawBeam(QPainter& painter, const QRectF& band, const Span& span, const BeamPicture& picture,
              const QPalette& palette) {
    const BeamLoading& loads = picture.loads;
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = metrics.height();
    const double beamY = band.top() + band.height() * 0.58;
    painter.setPen(QPen(palette.color(QPalette::Text), 1.2));
    painter.drawText(QRectF(band.left(), band.top() + 2.0, band.width(), lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, picture.size);

    // Loads: the uniform load as a row of arrows under a line, the point load as one longer
    // arrow, each named with its design value.
    const double loadTop = beamY - 34.0;
    if (loads.q > 0.0) {
        painter.drawLine(QPointF(span.left, loadTop), QPointF(span.right, loadTop));
        const int arrows = 12;
        for (int i = 0; i <= arrows; ++i) {
            const double x = span.left + (span.right - span.left) * i / arrows;
            drawArrowDown(painter, QPointF(x, beamY - 3.0), beamY - 3.0 - loadTop, 6.0);
        }
        painter.drawText(QPointF(span.left, loadTop - 4.0 - metrics.descent()),
                         u("q = %1 kN/m").arg(figure(loads.q)));
    }
    if (loads.P > 0.0) {
        const double x = span.at(pointLoadAt(loads));
        const QPen thin = painter.pen();
        painter.setPen(QPen(palette.color(QPalette::Text), 2.2));
        drawArrowDown(painter, QPointF(x, beamY - 3.0), 52.0, 9.0);
        painter.setPen(thin);
        const QString text = u("P = %1 kN").arg(figure(loads.P));
        const double width = metrics.horizontalAdvance(text) + 4.0;
        const double left = std::min(x + 6.0, band.right() - width);
        painter.drawText(QRectF(left, beamY - 56.0 - lineHeight, width, lineHeight),
                         Qt::AlignLeft | Qt::AlignBottom, text);
    }

    // The beam itself and its supports.
    painter.setPen(QPen(palette.color(QPalette::Text), 4.0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(span.left, beamY), QPointF(span.right, beamY));
    painter.setPen(QPen(palette.color(QPalette::Text), 1.2));
    switch (loads.support) {
    case BeamSupport::Simple:
        drawSupport(painter, span.left, beamY + 2.0, false);
        drawSupport(painter, span.right, beamY + 2.0, true);
        break;
    case BeamSupport::Cantilever:
        drawWall(painter, span.left, beamY, true, 36.0);
        break;
    case BeamSupport::Fixed:
        drawWall(painter, span.left, beamY, true, 36.0);
        drawWall(painter, span.right, beamY, false, 36.0);
        break;
    }

    // The span under it.
    const double dimY = beamY + 30.0;
    painter.drawLine(QPointF(span.left, dimY), QPointF(span.right, dimY));
    painter.drawLine(QPointF(span.left, dimY - 4.0), QPointF(span.left, dimY + 4.0));
    painter.drawLine(QPointF(span.right, dimY - 4.0), QPointF(span.right, dimY + 4.0));
    const QString length = u("L = %1 m").arg(figure(loads.span));
    const double width = metrics.horizontalAdvance(length) + 10.0;
    const QRectF label((span.left + span.right - width) / 2.0, dimY - lineHeight / 2.0, width,
                       lineHeight);
    painter.fillRect(label, palette.color(QPalette::Base));
    painter.drawText(label, Qt::AlignCenter, length);
}

// One diagram in its band: the name and unit at the left, the axis, the filled curve and its
// extremes labelled. `downward`: positive values are drawn below the axis.
void drawDiagram(QPainter& painter, const QRectF& band, const Span& span, const Diagram& diagram,
                 const QString& name, const QString& unit, bool downward, const QPalette& palette) {
    const QFontMetricsF metrics(painter.font());
    const double lineHeight = metrics.height();
    const QColor ink = palette.color(QPalette::Text);
    QColor accent = palette.color(QPalette::Highlight);
    painter.setPen(QPen(ink, 1.0));
    painter.drawText(QRectF(band.left(), band.top(), K_left_margin - 8.0, band.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, name + u("\n") + unit);

    double above = 0.0; // the largest extent drawn above the axis and below it, in the unit
    double below = 0.0;
    for (const DiagramPoint& p : diagram.points) {
        const double drawn = downward ? -p.value : p.value;
        above = std::max(above, drawn);
        below = std::max(below, -drawn);
    }
    const double room = band.height() - 2.0 * lineHeight - 4.0;
    const double scale = above + below > 0.0 ? room / (above + below) : 0.0;
    const double axis = band.top() + lineHeight + 2.0 + above * scale;
    const auto yOf = [&](double value) { return axis - (downward ? -value : value) * scale; };

    QPainterPath curve;
    curve.moveTo(span.left, axis);
    for (const DiagramPoint& p : diagram.points) {
        curve.lineTo(span.at(p.x), yOf(p.value));
    }
    curve.lineTo(span.right, axis);
    curve.closeSubpath();
    QColor fill = accent;
    fill.setAlpha(70);
    painter.fillPath(curve, fill);
    painter.setPen(QPen(accent, 1.6));
    painter.drawPath(curve);
    painter.setPen(QPen(ink, 1.0));
    painter.drawLine(QPointF(span.left, axis), QPointF(span.right, axis));

    for (const DiagramPoint& p : diagram.extremes) {
        const QPointF at(span.at(p.x), yOf(p.value));
        painter.setBrush(ink);
        painter.drawEllipse(at, 2.5, 2.5);
        painter.setBrush(Qt::NoBrush);
        const QString text = figure(p.value);
        const double width = metrics.horizontalAdvance(text) + 4.0;
        // Beside the point, inside the band, on the far side from the axis.
        double left = at.x() + 5.0;
        if (left + width > band.right()) {
            left = at.x() - 5.0 - width;
        }
        const bool overAxis = at.y() < axis;
        const double top = overAxis ? std::max(band.top(), at.y() - lineHeight)
                                    : std::min(band.bottom() - lineHeight, at.y());
        painter.drawText(QRectF(left, top, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
    }
}

} // namespace

void paintBeamPicture(QPainter& painter, const QRectF& area, const BeamPicture& picture,
                      const QPalette& palette) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, palette.color(QPalette::Base));
    const double right = area.right() - K_right_margin;
    const Span span{area.left() + K_left_margin, std::max(area.left() + K_left_margin + 1.0, right),
                    picture.loads.span > 0.0 ? picture.loads.span : 1.0};
    const double beamHeight = std::max(120.0, area.height() * 0.31);
    const double diagramHeight = (area.height() - beamHeight) / 3.0;
    QRectF band(area.left() + 6.0, area.top(), area.width() - 12.0, beamHeight);
    drawBeam(painter, band, span, picture, palette);
    const struct {
        const Diagram* diagram;
        const char* name;
        const char* unit;
        bool downward;
    } rows[] = {
        {&picture.diagrams.moment, "弯矩 M", "kN·m", true},
        {&picture.diagrams.shear, "剪力 V", "kN", false},
        {&picture.diagrams.deflection, "挠度 v", "mm（标准值）", true},
    };
    for (const auto& row : rows) {
        band = QRectF(band.left(), band.bottom(), band.width(), diagramHeight);
        drawDiagram(painter, band, span, *row.diagram, u(row.name), u(row.unit), row.downward,
                    palette);
    }
    painter.restore();
}

BeamDrawing::BeamDrawing(QWidget* parent)
    : MemberDrawing("W_beam", "选择一个型号，这里画出梁、荷载及其弯矩、剪力与挠度图", parent) {}

void BeamDrawing::setPicture(std::optional<BeamPicture> picture) {
    picture_ = std::move(picture);
    setPainter(picture_ ? MemberPainter([this](QPainter& painter, const QRectF& area,
                                               const QPalette& palette) {
        paintBeamPicture(painter, area, *picture_, palette);
    })
                        : MemberPainter());
}

} // namespace engcalc
