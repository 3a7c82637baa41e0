#include "section_diagram.h"

#include <QPainter>

namespace engcalc {

SectionDiagram::SectionDiagram(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

SectionDiagram::~SectionDiagram() = default;

QSvgRenderer& SectionDiagram::renderer() const {
    if (!renderer_) {
        renderer_ =
            std::make_unique<QSvgRenderer>(QStringLiteral(":/diagrams/%1.svg").arg(objectName()));
    }
    return *renderer_;
}

void SectionDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer().render(&painter, QRectF(rect()));
}

} // namespace engcalc
