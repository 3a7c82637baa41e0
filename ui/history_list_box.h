#pragma once
// The history list box: one line per item, a fixed item height, and a horizontal scroll extent
// that the window sets (it grows with the widest line ever added and never shrinks when lines
// go). A right click opens the menu without changing the selected line or the focus, and once a
// line is selected the user can only choose another one: the menu's commands rely on a selected
// line while they are enabled.

#include <QListWidget>

namespace engcalc {

class HistoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit HistoryListBox(int itemHeight, QWidget* parent = nullptr);

    int horizontalExtent() const { return extent_; }
    void setHorizontalExtent(int pixels);

    // The row of the selected line, or -1.
    int selectedRow() const;

protected:
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    int extent_ = 0;
};

} // namespace engcalc
