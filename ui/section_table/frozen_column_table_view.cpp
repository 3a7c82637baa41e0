#include "frozen_column_table_view.h"

#include <QHeaderView>
#include <QScrollBar>

namespace engcalc {

FrozenColumnTableView::FrozenColumnTableView(QWidget* parent) : QTableView(parent) {
    // Sideways by pixels: by whole columns, the second column would scroll under the first.
    setHorizontalScrollMode(ScrollPerPixel);

    frozen_ = new QTableView(this);
    frozen_->setObjectName(QStringLiteral("TV_frozen"));
    // The table keeps the focus and the keys: a click on the frozen column focuses the table,
    // and Tab passes it by.
    frozen_->setFocusPolicy(Qt::ClickFocus);
    frozen_->setFocusProxy(this);
    frozen_->setContextMenuPolicy(Qt::NoContextMenu); // the table's own menu
    frozen_->verticalHeader()->hide();
    frozen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setHighlightSections(false);
    frozen_->horizontalHeader()->setSortIndicatorShown(true);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(verticalScrollMode());
    frozen_->setEditTriggers(NoEditTriggers);
    frozen_->setWordWrap(false);
    frozen_->setCornerButtonEnabled(false);
    frozen_->setFrameShape(QFrame::NoFrame);
    viewport()->stackUnder(frozen_);

    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                if (section == 0) {
                    frozen_->setColumnWidth(0, size);
                    placeFrozenView();
                }
            });
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { frozen_->setRowHeight(section, size); });
    connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int section, Qt::SortOrder order) {
                frozen_->horizontalHeader()->setSortIndicator(section == 0 ? 0 : -1, order);
            });
    connect(frozen_->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &FrozenColumnTableView::sortByFirstColumn);
    // A double-click or Enter on a name acts as on the table.
    connect(frozen_, &QAbstractItemView::activated, this, &QAbstractItemView::activated);
    connect(frozen_, &QAbstractItemView::doubleClicked, this, &QAbstractItemView::doubleClicked);
}

void FrozenColumnTableView::setModel(QAbstractItemModel* model) {
    QTableView::setModel(model);
    frozen_->setModel(model);
    frozen_->setSelectionModel(selectionModel());
    if (model) {
        connect(model, &QAbstractItemModel::modelReset, this,
                &FrozenColumnTableView::showFirstColumnOnly, Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::columnsInserted, this,
                &FrozenColumnTableView::showFirstColumnOnly, Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::layoutChanged, this,
                &FrozenColumnTableView::showFirstColumnOnly, Qt::UniqueConnection);
    }
    showFirstColumnOnly();
}

void FrozenColumnTableView::showFirstColumnOnly() {
    const QAbstractItemModel* shown = model();
    const int columns = shown ? shown->columnCount() : 0;
    for (int c = 1; c < columns; ++c) {
        frozen_->setColumnHidden(c, true);
    }
    frozen_->setColumnHidden(0, false);
    frozen_->setColumnWidth(0, columnWidth(0));
    frozen_->setSelectionBehavior(selectionBehavior());
    frozen_->setSelectionMode(selectionMode());
    frozen_->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    frozen_->setVisible(columns > 0);
    placeFrozenView();
}

void FrozenColumnTableView::sortByFirstColumn() {
    const QHeaderView* header = horizontalHeader();
    const bool ascending =
        header->sortIndicatorSection() == 0 && header->sortIndicatorOrder() == Qt::AscendingOrder;
    sortByColumn(0, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void FrozenColumnTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeFrozenView();
}

void FrozenColumnTableView::updateGeometries() {
    QTableView::updateGeometries();
    placeFrozenView();
}

void FrozenColumnTableView::placeFrozenView() {
    if (!frozen_) {
        return;
    }
    const int left = frameWidth() + (verticalHeader()->isVisible() ? verticalHeader()->width() : 0);
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    frozen_->setGeometry(left, frameWidth(), columnWidth(0),
                         viewport()->height() + horizontalHeader()->height());
}

void FrozenColumnTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid()) {
        return;
    }
    if (index.column() == 0) {
        // The first column is always in view: only the rows scroll.
        const int sideways = horizontalScrollBar()->value();
        QTableView::scrollTo(index, hint);
        horizontalScrollBar()->setValue(sideways);
        return;
    }
    QTableView::scrollTo(index, hint);
    // A cell under the frozen column comes out beside it.
    const int hidden = frozen_->width() - visualRect(index).left();
    if (frozen_->isVisible() && hidden > 0) {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - hidden);
    }
}

} // namespace engcalc
