#pragma once
// A table's horizontal header that keeps room for the sort arrow in the sorted section only:
// Qt's own widens every section by the arrow, so that a table of short figures under short
// headers is wider than its columns need.

#include <QHeaderView>

namespace engcalc {

class SortArrowHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit SortArrowHeader(QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace engcalc
