#pragma once
// The beam of the selected size as a picture: its supports and loads, and under it the
// bending-moment, shear and deflection diagrams with their extreme values. One painting
// serves the window and the exported PDF.

#include <QPalette>
#include <QString>
#include <optional>

#include "member_drawing.h"

#include "beam_effects.h"

class QPainter;

namespace engcalc {

struct BeamPicture {
    QString size; // the size's name, over the beam
    BeamLoading loads;
    BeamDiagrams diagrams;
};

// Paints the picture into `area` in the colours of `palette` (the window's, or a light one for
// paper).
void paintBeamPicture(QPainter& painter, const QRectF& area, const BeamPicture& picture,
                      const QPalette& palette);

class BeamDrawing : public MemberDrawing {
    Q_OBJECT
public:
    explicit BeamDrawing(QWidget* parent = nullptr);

    // The picture to show, or nothing (no size selected, or the inputs are at fault).
    void setPicture(std::optional<BeamPicture> picture);
    const std::optional<BeamPicture>& picture() const { return picture_; }

private:
    std::optional<BeamPicture> picture_;
};

} // namespace engcalc
