#pragma once
// The calculation sheet on A4 pages: the sheet's blocks laid out by a QTextDocument (headings,
// tables, units with their superscripts), the beam's picture and a sketch of the cross-section
// where the sheet places them, and at the head of every page the particulars, the date, the
// page's number and the program.

#include <QPalette>
#include <QString>
#include <functional>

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

// The member's drawing (a beam with its diagrams, a column with its loads), painted into an
// area in the colours of a palette.
using MemberPainter = std::function<void(QPainter&, const QRectF&, const QPalette&)>;

// Writes the pages to the device; false when the PDF could not be painted.
bool writeSheetPdf(QIODevice& device, const CalculationSheet& sheet,
                   const SheetParticulars& particulars, const MemberPainter& paintMember,
                   const RolledSize& size);

} // namespace engcalc
