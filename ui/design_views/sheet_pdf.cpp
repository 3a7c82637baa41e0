#include "sheet_pdf.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDate>
#include <QIODevice>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include "fonts.h"
#include "qt_text.h"

namespace engcalc {
namespace {

// The device units of the page: the drawing's pixels at 96 dpi, as on screen.
constexpr int K_page_dpi = 96;
constexpr QSizeF K_beam_image{680, 470};
constexpr QSizeF K_section_image{340, 300};
constexpr double K_head_height = 44;
constexpr double K_image_scale = 2; // pixels of an image per unit of the page

// The colours of paper: dark ink on white, whatever the desktop's palette.
QPalette paperPalette() {
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Highlight, QColor(0, 84, 166));
    return palette;
}

// A line of the sheet as HTML: escaped, with the plain text's powers as superscripts
// ("mm^4" → mm⁴, "10^6" → 10⁶).
QString richLine(const Text& line) {
    QString html = toQString(line).toHtmlEscaped();
    static const QRegularExpression power(QStringLiteral("\\^(-?[0-9]+)"));
    html.replace(power, QStringLiteral("<sup>\\1</sup>"));
    html.replace(u(" × 10<sup>"), u(" ×10<sup>"));
    return html;
}

QImage rendered(QSizeF size, const std::function<void(QPainter&, const QRectF&)>& paint) {
    QImage image((size * K_image_scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(K_image_scale, K_image_scale);
    QFont font(QString::fromUtf8(K_song));
    font.setPixelSize(12);
    painter.setFont(font);
    paint(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return image;
}

QString headText(const SheetParticulars& p) {
    QStringList parts;
    const std::pair<const char*, const Text*> fields[] = {
        {"工程名称：", &p.project},
        {"构件编号：", &p.member},
        {"计算：", &p.calculatedBy},
        {"校对：", &p.checkedBy},
    };
    for (const auto& [label, value] : fields) {
        parts << u(label) + toQString(*value);
    }
    return parts.join(u("　"));
}

} // namespace

QString sheetHtml(const CalculationSheet& sheet) {
    QString html = u("<html><body><h2 align=\"center\">%1</h2>").arg(richLine(sheet.title));
    for (const SheetBlock& block : sheet.blocks) {
        switch (block.kind) {
        case SheetBlock::Kind::Heading:
            html += u("<h3>%1</h3>").arg(richLine(block.text));
            break;
        case SheetBlock::Kind::Line:
            html += u("<p>%1</p>").arg(richLine(block.text));
            break;
        case SheetBlock::Kind::Table: {
            html += u("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">");
            for (std::size_t r = 0; r < block.rows.size(); ++r) {
                html += u("<tr>");
                for (const Text& cell : block.rows[r]) {
                    html += (r == 0 ? u("<th>%1</th>") : u("<td align=\"right\">%1</td>"))
                                .arg(richLine(cell));
                }
                html += u("</tr>");
            }
            html += u("</table>");
            break;
        }
        case SheetBlock::Kind::Drawing:
            html +=
                block.drawing == SheetDrawing::Member
                    ? u("<p align=\"center\"><img src=\"beam\" width=\"%1\" height=\"%2\"/></p>")
                          .arg(K_beam_image.width())
                          .arg(K_beam_image.height())
                    : u("<p align=\"center\"><img src=\"section\" width=\"%1\" "
                        "height=\"%2\"/></p>")
                          .arg(K_section_image.width())
                          .arg(K_section_image.height());
            break;
        }
    }
    return html + u("</body></html>");
}

namespace {

// An angle: the long leg B upright, the short leg b along the bottom, both t thick.
void paintAngleSketch(QPainter& painter, const QRectF& area, const RolledSize& size) {
    const AngleLegs& l = size.legs;
    if (!(l.B > 0 && l.b > 0 && l.t > 0)) {
        return;
    }
    painter.save();
    const double room = std::min(70.0, std::min(area.width(), area.height()) * 0.22);
    const double scale =
        std::min((area.width() - 2 * room) / l.b, (area.height() - 2 * room) / l.B);
    const double B = l.B * scale, b = l.b * scale, t = std::max(1.0, l.t * scale);
    const QPointF corner(area.center().x() - b / 2, area.center().y() + B / 2);
    QPainterPath path;
    path.addRect(QRectF(corner.x(), corner.y() - B, t, B));
    path.addRect(QRectF(corner.x(), corner.y() - t, b, t));
    path.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(QColor(210, 210, 210));
    painter.drawPath(path.simplified());
    painter.setPen(QPen(Qt::black, 0.8));
    const QString mm = u(" mm");
    painter.drawText(QRectF(corner.x() - room, corner.y() - B, room - 6, B),
                     Qt::AlignRight | Qt::AlignVCenter, u("B = ") + QString::number(l.B) + mm);
    painter.drawText(QRectF(corner.x(), corner.y() + 4, b, 18), Qt::AlignCenter,
                     u("b = ") + QString::number(l.b) + mm);
    painter.drawText(QRectF(corner.x() + t + 6, corner.y() - B, area.right() - corner.x(), 18),
                     Qt::AlignLeft | Qt::AlignVCenter, u("t = ") + QString::number(l.t) + mm);
    painter.drawText(QRectF(area.left(), area.bottom() - 20, area.width(), 18), Qt::AlignCenter,
                     toQString(size.shortName) + u("，r = ") + QString::number(l.r) + mm);
    painter.restore();
}

} // namespace

void paintSectionSketch(QPainter& painter, const QRectF& area, const RolledSize& size) {
    if (isAngleFamily(size.family)) {
        paintAngleSketch(painter, area, size);
        return;
    }
    const FlangedOutline& o = size.outline;
    if (!(o.h > 0 && o.B > 0)) {
        return;
    }
    painter.save();
    // for the dimension lines and their labels, less on a small sketch
    const double room = std::min(70.0, std::min(area.width(), area.height()) * 0.22);
    const double scale =
        std::min((area.width() - 2 * room) / o.B, (area.height() - 2 * room) / o.h);
    const QPointF centre = area.center();
    const double h = o.h * scale, b = o.B * scale, tw = std::max(1.0, o.tw * scale),
                 t = std::max(1.0, o.t * scale);
    const bool channel = size.family == SectionFamily::Channel;
    const double left = centre.x() - b / 2, top = centre.y() - h / 2;
    // the outline drawn with flat flanges of the mean thickness: a sketch, not the catalog's area
    QPainterPath path;
    if (channel) {
        path.addRect(QRectF(left, top, b, t));
        path.addRect(QRectF(left, top + h - t, b, t));
        path.addRect(QRectF(left, top + t, tw, h - 2 * t));
    } else {
        path.addRect(QRectF(left, top, b, t));
        path.addRect(QRectF(left, top + h - t, b, t));
        path.addRect(QRectF(centre.x() - tw / 2, top + t, tw, h - 2 * t));
    }
    path.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(QColor(210, 210, 210));
    painter.drawPath(path.simplified());
    painter.setPen(QPen(Qt::black, 0.8));
    const auto label = [&](const QRectF& box, const QString& text, int align) {
        painter.drawText(box, align, text);
    };
    const QString mm = u(" mm");
    // B above, h at the left
    const double yB = top - 18;
    painter.drawLine(QPointF(left, yB), QPointF(left + b, yB));
    painter.drawLine(QPointF(left, yB - 4), QPointF(left, yB + 4));
    painter.drawLine(QPointF(left + b, yB - 4), QPointF(left + b, yB + 4));
    label(QRectF(left, yB - 20, b, 18), u("B = ") + QString::number(o.B) + mm, Qt::AlignCenter);
    const double xh = left - 18;
    painter.drawLine(QPointF(xh, top), QPointF(xh, top + h));
    painter.drawLine(QPointF(xh - 4, top), QPointF(xh + 4, top));
    painter.drawLine(QPointF(xh - 4, top + h), QPointF(xh + 4, top + h));
    painter.save();
    painter.translate(xh - 6, centre.y());
    painter.rotate(-90);
    label(QRectF(-h / 2, -18, h, 18), u("h = ") + QString::number(o.h) + mm, Qt::AlignCenter);
    painter.restore();
    // tw and t beside the web and the lower flange
    const double webRight = channel ? left + tw : centre.x() + tw / 2;
    label(QRectF(webRight + 6, centre.y() - 9, area.right() - webRight - 6, 18),
          u("tw = ") + QString::number(o.tw) + mm, Qt::AlignLeft | Qt::AlignVCenter);
    label(QRectF(left + b + 6, top + h - t / 2 - 9, area.right() - left - b - 6, 18),
          u("t = ") + QString::number(o.t) + mm, Qt::AlignLeft | Qt::AlignVCenter);
    label(QRectF(area.left(), area.bottom() - 20, area.width(), 18),
          toQString(size.shortName) + u("，r = ") + QString::number(o.r) + mm, Qt::AlignCenter);
    painter.restore();
}

bool writeSheetPdf(QIODevice& device, const CalculationSheet& sheet,
                   const SheetParticulars& particulars, const MemberPainter& paintMember,
                   const RolledSize& size) {
    QPdfWriter writer(&device);
    writer.setResolution(K_page_dpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(18, 14, 18, 14), QPageLayout::Millimeter));
    writer.setTitle(toQString(sheet.title) + u(" ") + toQString(size.shortName));
    writer.setCreator(QStringLiteral("engcalc"));

    const QSizeF page(writer.width(), writer.height());
    const QSizeF body(page.width(), page.height() - K_head_height);
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&writer);
    QFont font(QString::fromUtf8(K_song));
    font.setPointSizeF(9.5);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(
        QStringLiteral("h2 { font-size: 15pt; } h3 { font-size: 11pt; margin-top: 10px; } "
                       "p { margin: 2px 0; } th { background-color: #e8e8e8; }"));
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("beam")),
                         rendered(K_beam_image, [&](QPainter& p, const QRectF& r) {
                             paintMember(p, r, paperPalette());
                         }));
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("section")),
                         rendered(K_section_image, [&](QPainter& p, const QRectF& r) {
                             paintSectionSketch(p, r, size);
                         }));
    document.setHtml(sheetHtml(sheet));
    document.setPageSize(body);

    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    const int pages = document.pageCount();
    const QString head = headText(particulars);
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    QString program = QCoreApplication::applicationName();
    if (program.isEmpty()) {
        program = QStringLiteral("engcalc");
    }
    const QString version = QCoreApplication::applicationVersion();
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            writer.newPage();
        }
        QFont small = font;
        small.setPointSizeF(8);
        painter.setFont(small);
        painter.setPen(Qt::black);
        const QRectF headRow(0, 0, page.width(), K_head_height / 2);
        painter.drawText(headRow, Qt::AlignLeft | Qt::AlignVCenter, head);
        painter.drawText(QRectF(0, K_head_height / 2, page.width(), K_head_height / 2 - 6),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         u("%1　第 %2 页 共 %3 页").arg(date).arg(i + 1).arg(pages));
        painter.drawText(QRectF(0, K_head_height / 2, page.width(), K_head_height / 2 - 6),
                         Qt::AlignRight | Qt::AlignVCenter,
                         version.isEmpty() ? program : program + u(" ") + version);
        painter.drawLine(QPointF(0, K_head_height - 4), QPointF(page.width(), K_head_height - 4));
        painter.save();
        painter.translate(0, K_head_height - i * body.height());
        document.drawContents(&painter, QRectF(0, i * body.height(), body.width(), body.height()));
        painter.restore();
    }
    return painter.end();
}

} // namespace engcalc
