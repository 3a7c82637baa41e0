#include "beam_sheet_pdf.h"

#include <QIODevice>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include "fonts.h"

namespace engcalc {
namespace {

// The device units of the page: the drawing's pixels at 96 dpi, as on screen.
constexpr int K_page_dpi = 96;
constexpr double K_drawing_height = 470.0;

// The colours of paper: dark ink on white, whatever the desktop's palette.
QPalette paperPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 84, 166));
    return palette;
}

} // namespace

bool writeSheetPdf(QIODevice& device, const BeamPicture& picture, const QString& sheet) {
    QPdfWriter writer(&device);
    writer.setResolution(K_page_dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter));
    writer.setTitle(QString::fromUtf8("梁选型计算书 ") + picture.size);
    writer.setCreator(QStringLiteral("engcalc"));
    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const QRectF page(QPointF(0, 0), QSizeF(writer.width(), writer.height()));
    QFont font(QString::fromUtf8(K_song));
    font.setPointSizeF(9.5);
    painter.setFont(font);
    paintBeamPicture(painter, QRectF(page.left(), page.top(), page.width(), K_drawing_height),
                     picture, paperPalette());
    painter.setPen(Qt::black);
    double y = page.top() + K_drawing_height + 14.0;
    for (const QString& line : sheet.split(QLatin1Char('\n'))) {
        const QRectF room(page.left(), y, page.width(), page.bottom() - y);
        QRectF needed = painter.boundingRect(room, Qt::TextWordWrap,
                                             line.isEmpty() ? QStringLiteral(" ") : line);
        if (needed.bottom() > page.bottom()) {
            writer.newPage();
            y = page.top();
            needed.moveTop(y);
        }
        painter.drawText(QRectF(page.left(), y, page.width(), needed.height()), Qt::TextWordWrap,
                         line);
        y += needed.height();
    }
    return painter.end();
}

} // namespace engcalc
