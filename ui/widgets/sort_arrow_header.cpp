#include "sort_arrow_header.h"

#include <QStyle>
#include <QStyleOptionHeader>

namespace engcalc {

SortArrowHeader::SortArrowHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // as the table's own header: a click sorts
    setSectionsClickable(true);
    // the arrow moves, and with it the room the two sections need
    connect(this, &QHeaderView::sortIndicatorChanged, this,
            [this] { QHeaderView::resizeSections(); });
}

QSize SortArrowHeader::sectionSizeFromContents(int logicalIndex) const {
    QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    if (isSortIndicatorShown() && logicalIndex != sortIndicatorSection()) {
        // what QHeaderView adds for the arrow: a square of the section's height and a margin
        QStyleOptionHeader option;
        initStyleOption(&option);
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
        size.rwidth() -= size.height() + margin;
    }
    return size;
}

} // namespace engcalc
