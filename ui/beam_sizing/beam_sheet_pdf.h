#pragma once
// The calculation sheet as a PDF document: the drawing of the beam and its diagrams on the
// first page, the sheet's lines under it and on the pages after.

#include <QString>

#include "beam_drawing.h"

class QIODevice;

namespace engcalc {

// Writes the document to the open device; false when the device refused it.
bool writeSheetPdf(QIODevice& device, const BeamPicture& picture, const QString& sheet);

} // namespace engcalc
