#pragma once
// The checked sizes of a beam as a table: 型号, 理论重量, each check's figures and ratio in the
// order of the checks, 结果 and 控制; the lightest passing size marked 最轻 in the row header,
// failing sizes dimmed, the governing ratio in bold. The sort role orders 型号 as the catalog
// does and the rest by their values.

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "beam_check.h"

namespace engcalc {

class BeamResultsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The fixed columns: 型号 and 理论重量 first, 结果 and 控制 after the checks' columns.
    enum Column { Name, Weight };
    static constexpr int K_sort_role = Qt::UserRole + 1;

    explicit BeamResultsModel(QObject* parent = nullptr);

    // The result of every size; an empty result when the inputs are at fault.
    void setResult(BeamResult result);
    const BeamResult& result() const { return result_; }

    int verdictColumn() const;
    int governingColumn() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    // A column of a check: one of its figures, or its ratio.
    struct CheckColumn {
        std::size_t check;                 // index into a size's checks
        std::optional<std::size_t> figure; // nothing: the ratio
        QString header;
    };
    const CheckColumn* checkColumn(int column) const;

    BeamResult result_;
    std::vector<CheckColumn> checkColumns_;
};

} // namespace engcalc
