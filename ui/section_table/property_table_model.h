#pragma once
// The sizes of a rolled family as a Qt item model: one row per catalog size, one column per
// table column, over the plain table of the section library; and the proxy that sorts it by
// value and keeps the rows that match the search and meet the requirement.

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <QString>
#include <optional>
#include <vector>

#include "property_table.h"
#include "size_condition.h"

namespace engcalc {

class PropertyTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The full-precision value of a cell, by which the columns sort (the catalog row for the
    // size name).
    static constexpr int K_sort_role = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setTable(PropertyTable table);
    const PropertyTable& table() const { return table_; }

    // The lightest row that meets the requirement, shown in bold and named in the row header.
    void setMarkedRow(std::optional<std::size_t> row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    PropertyTable table_;
    std::vector<QString> headers_;
    std::vector<QString> cells_; // row by row, converted once
    std::optional<std::size_t> marked_;
};

class PropertyTableFilter : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PropertyTableFilter(QObject* parent = nullptr);

    // The search is spelled for comparing once here, not for every row filtered.
    void setSearch(const Text& search);
    void setConditions(std::vector<SizeCondition> conditions);
    const std::vector<SizeCondition>& conditions() const { return conditions_; }

    // The source rows shown, in the order they are shown.
    std::vector<std::size_t> shownRows() const;
    // Whether any size holds the search, whatever the conditions.
    bool searchFindsSizes() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    const PropertyTable* table() const;

    SizeSearch search_;
    std::vector<SizeCondition> conditions_;
};

} // namespace engcalc
