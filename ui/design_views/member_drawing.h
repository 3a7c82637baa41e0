#pragma once
// A member's picture in a design window (a beam with its diagrams, a column with its loads),
// painted by the same painting as the exported PDF; without one, a line that says what shows
// once a size is selected.

#include <QString>
#include <QWidget>

#include "sheet_pdf.h"

namespace engcalc {

class MemberDrawing : public QWidget {
    Q_OBJECT
public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // `name` is the object's name, `placeholder` what shows without a picture.
    MemberDrawing(const char* name, const char* placeholder, QWidget* parent);
    // The picture's painting, or none.
    void setPainter(MemberPainter paint);
    void paintEvent(QPaintEvent* event) override;

private:
    QString placeholder_;
    MemberPainter paint_;
};

} // namespace engcalc
