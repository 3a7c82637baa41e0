#include "section_diagram.h"

#include <QPainter>

namespace engcalc {

SectionDiagram::SectionDiagram(const QString& name, QWidget* parent)
    : QWidget(parent), renderer_(QStringLiteral(":/diagrams/%1.svg").arg(name)) {
    setObjectName(name);
}

void SectionDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, QRectF(rect()));
}

} // namespace engcalc
