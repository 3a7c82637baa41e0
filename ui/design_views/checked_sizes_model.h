#pragma once
// The checked sizes of a member as a table: 型号, 理论重量, each check's figures and ratio in the
// order of the checks, 结果 and 控制; the lightest passing size marked 最轻 in the row header,
// failing sizes dimmed, the governing ratio in bold. The sort role orders 型号 as the catalog
// does and the rest by their values. Beams, columns and beam-columns are shown alike.

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "design_check.h"
#include "text.h"

namespace engcalc {

// One size as the table shows it.
struct CheckedSize {
    std::size_t row = 0;             // in the family's catalog
    Text name;                       // as the size list shows it
    double weight = 0;               // kg/m
    std::vector<DesignCheck> checks; // their figures and ratios, without their steps
    Verdict verdict;
};

// The checks of any size of a result, their steps left out, for the table.
template <typename SizeCheck> CheckedSize checkedSize(const SizeCheck& size) {
    CheckedSize shown{size.size.row, size.size.name, size.size.weight, size.checks, size.verdict};
    for (DesignCheck& check : shown.checks) {
        check.steps.clear();
    }
    return shown;
}

class CheckedSizesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The fixed columns: 型号 and 理论重量 first, 结果 and 控制 after the checks' columns.
    enum Column { Name, Weight };
    static constexpr int K_sort_role = Qt::UserRole + 1;

    // `columnsOf`: the checks any size gets, whose figures and ratios make the columns.
    CheckedSizesModel(const std::vector<DesignCheck>& columnsOf, QObject* parent = nullptr);

    // The sizes in catalog order and the lightest that passes; none when the inputs are at
    // fault.
    void setSizes(std::vector<CheckedSize> sizes, std::optional<std::size_t> lightest);
    const std::vector<CheckedSize>& sizes() const { return sizes_; }
    std::optional<std::size_t> lightest() const { return lightest_; }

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

    std::vector<CheckedSize> sizes_;
    std::optional<std::size_t> lightest_;
    std::vector<CheckColumn> checkColumns_;
};

} // namespace engcalc
