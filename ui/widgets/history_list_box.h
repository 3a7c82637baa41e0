#pragma once
// The history list box: one line per item, a fixed item height, and a horizontal scroll extent
// that the window sets (it grows with the widest line ever added and never shrinks when lines
// go). A right click opens the menu without changing the selected line or the focus, and once a
// line is selected the user can only choose another one: the menu's commands rely on a selected
// line while they are enabled. The lines are the rows of the model the window gives it.

#include <QListView>

namespace engcalc {

class ExtentDelegate;

class HistoryListBox : public QListView {
    Q_OBJECT
public:
    explicit HistoryListBox(int itemHeight, QWidget* parent = nullptr);

    int horizontalExtent() const;
    // The width the lines scroll through. Every line is laid out this wide, so the view's own
    // content width, and with it the scroll range, is the extent: nothing else sets the range.
    void setHorizontalExtent(int pixels);

    // The number of lines, and the row of the selected line or -1.
    int count() const;
    int selectedRow() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    ExtentDelegate* delegate_;
};

} // namespace engcalc
