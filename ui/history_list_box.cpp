#include "history_list_box.h"

#include "fixed_height_delegate.h"
#include <QMouseEvent>
#include <QScrollBar>

namespace engcalc {
HistoryListBox::HistoryListBox(int itemHeight, QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new FixedHeightDelegate(itemHeight, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A right click opens the menu and leaves the focus, and with it the selection, in the
    // expression editor: "插入结果" keeps the selected text behind the result. Other clicks
    // take the focus as usual (mousePressEvent).
    setFocusPolicy(Qt::TabFocus);
}

void HistoryListBox::setHorizontalExtent(int pixels) {
    extent_ = pixels;
    updateGeometries();
}

int HistoryListBox::selectedRow() const {
    const auto items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void HistoryListBox::updateGeometries() {
    QListWidget::updateGeometries();
    // The lines scroll sideways only as far as the extent reaches.
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, std::max(0, extent_ - viewport()->width()));
    bar->setPageStep(viewport()->width());
}

void HistoryListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    QListWidget::mousePressEvent(event);
}

QItemSelectionModel::SelectionFlags HistoryListBox::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
    // A click beside the lines, Ctrl+click or Ctrl+Space on the selected line would leave no
    // line selected.
    const auto command = QListWidget::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

} // namespace engcalc
