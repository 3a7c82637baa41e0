#pragma once
// The member of the selected size as a picture: the column with its end restraints and the
// axial load, the moment diagram of a beam-column beside it, and the cross-section with the
// axis it buckles about. One painting serves the window and the exported PDF.

#include <QPalette>
#include <QString>
#include <optional>

#include "member_drawing.h"

#include "beam_column_check.h"
#include "rolled_size.h"

class QPainter;

namespace engcalc {

struct ColumnPicture {
    RolledSize size;
    double length = 0; // m
    double muX = 1, muY = 1;
    double N = 0; // kN
    // The moments along the member, top to bottom, kN·m: end moments M1 and M2, or the largest
    // at mid-length of a uniform or a point load.
    std::optional<MomentCase> moment;
    double M1 = 0, M2 = 0, Mmid = 0;
    QString axis; // the axis the size buckles about or that governs ("x", "y", "v"), or empty
};

// Paints the picture into `area` in the colours of `palette`.
void paintColumnPicture(QPainter& painter, const QRectF& area, const ColumnPicture& picture,
                        const QPalette& palette);

class ColumnDrawing : public MemberDrawing {
    Q_OBJECT
public:
    explicit ColumnDrawing(QWidget* parent = nullptr);

    // The picture to show, or nothing (no size selected, or the inputs are at fault).
    void setPicture(std::optional<ColumnPicture> picture);
    const std::optional<ColumnPicture>& picture() const { return picture_; }

private:
    std::optional<ColumnPicture> picture_;
};

} // namespace engcalc
