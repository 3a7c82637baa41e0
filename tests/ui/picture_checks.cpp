#include "picture_checks.h"

#include <QHash>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace picture {

QImage of(QWidget* widget) {
    QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (image.size() != widget->size()) {
        image = image.scaled(widget->size());
    }
    return image;
}

QString blankIn(const QImage& image, QRect area, double share) {
    area = area.isEmpty() ? image.rect() : area.intersected(image.rect());
    if (area.isEmpty()) {
        return QStringLiteral("the area lies outside the picture");
    }
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    const int total = area.width() * area.height();
    const int commonest = *std::max_element(counts.cbegin(), counts.cend());
    const double other = static_cast<double>(total - commonest) / total;
    if (other < share) {
        return QStringLiteral("the area %1,%2 %3x%4 is blank: %5% of it differs from its "
                              "commonest colour %6")
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height())
            .arg(other * 100, 0, 'f', 2)
            .arg(QColor(counts.key(commonest)).name());
    }
    return {};
}

QString lacksColour(const QImage& image, QRect area, const QColor& colour, int tolerance) {
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= tolerance &&
                std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance) {
                return {};
            }
        }
    }
    return QStringLiteral("no pixel of %1 in the area %2,%3 %4x%5")
        .arg(colour.name())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

} // namespace picture
