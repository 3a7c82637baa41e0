#pragma once
// A section drawing of the dialog: an SVG resource painted to the widget's size, so its lines
// stay sharp at any device-pixel ratio.

#include <QString>
#include <QSvgRenderer>
#include <QWidget>

namespace engcalc {

class SectionDiagram : public QWidget {
    Q_OBJECT
public:
    // `name` is the object name and the resource ":/diagrams/<name>.svg".
    SectionDiagram(const QString& name, QWidget* parent);

    // Whether the drawing was found and read.
    bool isLoaded() const { return renderer_.isValid(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer renderer_;
};

} // namespace engcalc
