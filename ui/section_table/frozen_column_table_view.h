#pragma once
// A table view whose first column stays in view while the other columns scroll sideways, as a
// printed table repeats its first column on every page: a second view over the same model and
// selection stands over the first column and follows the rows.

#include <QTableView>

namespace engcalc {

class FrozenColumnTableView : public QTableView {
    Q_OBJECT
public:
    explicit FrozenColumnTableView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // The view over the first column.
    QTableView* frozenView() const { return frozen_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private:
    // Shows only the first column of the model, as many columns as it has now.
    void showFirstColumnOnly();
    // Over the first column, right of the row header, as high as the header and the rows.
    void placeFrozenView();
    // A click on the frozen header sorts by the first column as the table's own header would.
    void sortByFirstColumn();

    QTableView* frozen_ = nullptr;
};

} // namespace engcalc
