#pragma once
// A section drawing of the dialog: an SVG resource painted to the widget's size, so its lines
// stay sharp at any device-pixel ratio.

#include <QString>
#include <QSvgRenderer>
#include <QWidget>
#include <memory>

namespace engcalc {

class SectionDiagram : public QWidget {
    Q_OBJECT
public:
    // `name` is the object name and the resource ":/diagrams/<name>.svg".
    SectionDiagram(const QString& name, QWidget* parent);
    ~SectionDiagram() override;

    // Whether the drawing was found and read.
    bool isLoaded() const { return renderer().isValid(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The drawing is read when it is first needed: the dialog starts hidden and shows one
    // drawing at a time, and reading all twelve would delay the main window.
    QSvgRenderer& renderer() const;

    mutable std::unique_ptr<QSvgRenderer> renderer_;
};

} // namespace engcalc
