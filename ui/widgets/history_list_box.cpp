#include "history_list_box.h"

#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace engcalc {

// Lines of the fixed height and of the extent's width. A new width is announced as a changed
// size hint: the view lays its lines out once more and takes its scroll range from them.
class ExtentDelegate : public QStyledItemDelegate {
public:
    ExtentDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    int width() const { return width_; }
    void setWidth(int width) {
        if (width == width_) {
            return;
        }
        width_ = width;
        emit sizeHintChanged(QModelIndex());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {width_, height_};
    }

private:
    int height_;
    int width_ = 0;
};

HistoryListBox::HistoryListBox(int itemHeight, QWidget* parent)
    : QListView(parent), delegate_(new ExtentDelegate(itemHeight, this)) {
    setItemDelegate(delegate_);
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

int HistoryListBox::horizontalExtent() const {
    return delegate_->width();
}

void HistoryListBox::setHorizontalExtent(int pixels) {
    delegate_->setWidth(pixels);
    // The new range at once, for the command that widened the list.
    executeDelayedItemsLayout();
}

int HistoryListBox::count() const {
    return model() ? model()->rowCount(rootIndex()) : 0;
}

int HistoryListBox::selectedRow() const {
    const QModelIndexList rows =
        selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void HistoryListBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    QListView::mousePressEvent(event);
}

QItemSelectionModel::SelectionFlags HistoryListBox::selectionCommand(const QModelIndex& index,
                                                                     const QEvent* event) const {
    // A click beside the lines, Ctrl+click or Ctrl+Space on the selected line would leave no
    // line selected.
    const auto command = QListView::selectionCommand(index, event);
    if (!index.isValid() || command.testFlag(QItemSelectionModel::Deselect)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

} // namespace engcalc
