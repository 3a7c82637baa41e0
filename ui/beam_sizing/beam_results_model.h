#pragma once
// The checked sizes of a beam as a table: 型号, 理论重量, the three ratios, 结果 and 控制; the
// lightest passing size marked 最轻 in the row header, failing sizes dimmed, the governing
// ratio in bold. The sort role orders 型号 as the catalog does and the rest by their values.

#include <QAbstractTableModel>
#include <optional>

#include "beam_check.h"

namespace engcalc {

class BeamResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name, Weight, Bending, Shear, Deflection, Verdict, Governing, ColumnCount };
    static constexpr int K_sort_role = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    // The result of every size; an empty result when the inputs are at fault.
    void setResult(BeamResult result);
    const BeamResult& result() const { return result_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    BeamResult result_;
};

} // namespace engcalc
