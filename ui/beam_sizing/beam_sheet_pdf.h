#pragma once
// The calculation sheet on A4 pages: the sheet's blocks laid out by a QTextDocument (headings,
// tables, units with their superscripts), the beam's picture and a sketch of the cross-section
// where the sheet places them, and at the head of every page the particulars, the date, the
// page's number and the program.

#include <QString>

#include "beam_drawing.h"
#include "calculation_sheet.h"
#include "rolled_size.h"

class QIODevice;
class QPainter;
class QRectF;

namespace engcalc {

// The sheet as the HTML a QTextDocument lays out; drawings refer to the images "beam" and
// "section".
QString sheetHtml(const CalculationSheet& sheet);

// Paints the outline of the size with its dimensions into `area`, dark on light.
void paintSectionSketch(QPainter& painter, const QRectF& area, const RolledSize& size);

// Writes the pages to the device; false when the PDF could not be painted.
bool writeSheetPdf(QIODevice& device, const CalculationSheet& sheet,
                   const SheetParticulars& particulars, const BeamPicture& picture,
                   const RolledSize& size);

} // namespace engcalc
