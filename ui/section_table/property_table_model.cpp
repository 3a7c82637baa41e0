#include "property_table_model.h"

#include <QFont>
#include <algorithm>

#include "qt_text.h"

namespace engcalc {
namespace {

// Most cells are ASCII (numbers, dimensions); only names and headers need the codec.
QString shown(const Text& text) {
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0x80) != 0) {
            return toQString(text);
        }
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void PropertyTableModel::setTable(PropertyTable table) {
    beginResetModel();
    table_ = std::move(table);
    marked_.reset();
    headers_.clear();
    cells_.clear();
    headers_.reserve(table_.columns.size());
    for (const TableColumn& c : table_.columns) {
        headers_.push_back(shown(c.header));
    }
    cells_.reserve(table_.rows.size() * table_.columns.size());
    for (const TableRow& row : table_.rows) {
        for (const TableCell& cell : row.cells) {
            cells_.push_back(shown(cell.shown));
        }
    }
    endResetModel();
}

void PropertyTableModel::setMarkedRow(std::optional<std::size_t> row) {
    if (row == marked_) {
        return;
    }
    const std::optional<std::size_t> before = marked_;
    marked_ = row;
    const int last = columnCount() - 1;
    for (const std::optional<std::size_t>& r : {before, marked_}) {
        if (r) {
            const int at = static_cast<int>(*r);
            emit dataChanged(index(at, 0), index(at, last), {Qt::FontRole, Qt::ToolTipRole});
            emit headerDataChanged(Qt::Vertical, at, at);
        }
    }
}

int PropertyTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int PropertyTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.columns.size());
}

QVariant PropertyTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cells_[row * table_.columns.size() + column];
    case K_sort_role:
        return table_.rows[row].cells[column].value;
    case Qt::TextAlignmentRole:
        return column == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                           : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (marked_ == row) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole: {
        // A property's tip holds every digit of the section dialog's list.
        QString tip = table_.columns[column].kind == ColumnKind::Property
                          ? shown(table_.rows[row].cells[column].text)
                          : QString();
        if (marked_ == row) {
            tip += (tip.isEmpty() ? QString() : QStringLiteral("\n")) +
                   QString::fromUtf8("满足全部要求的最轻型号");
        }
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}

QVariant PropertyTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::InitialSortOrderRole && orientation == Qt::Horizontal) {
        return Qt::AscendingOrder; // the first click sorts from the least value up
    }
    if (role != Qt::DisplayRole || section < 0) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (orientation == Qt::Horizontal) {
        return static_cast<std::size_t>(section) < headers_.size()
                   ? headers_[static_cast<std::size_t>(section)]
                   : QVariant();
    }
    // The catalog's row number, or the mark of the lightest size.
    if (marked_ == static_cast<std::size_t>(section)) {
        return QString::fromUtf8("最轻");
    }
    return section + 1;
}

PropertyTableFilter::PropertyTableFilter(QObject* parent) : QSortFilterProxyModel(parent) {
    setSortRole(PropertyTableModel::K_sort_role);
}

void PropertyTableFilter::setSearch(const Text& search) {
    search_ = SizeSearch(search);
    invalidateRowsFilter();
}

void PropertyTableFilter::setConditions(std::vector<SizeCondition> conditions) {
    conditions_ = std::move(conditions);
    invalidateRowsFilter();
}

std::vector<std::size_t> PropertyTableFilter::shownRows() const {
    std::vector<std::size_t> rows;
    rows.reserve(static_cast<std::size_t>(rowCount()));
    for (int r = 0; r < rowCount(); ++r) {
        rows.push_back(static_cast<std::size_t>(mapToSource(index(r, 0)).row()));
    }
    return rows;
}

bool PropertyTableFilter::searchFindsSizes() const {
    const PropertyTable* t = table();
    return t && std::any_of(t->rows.begin(), t->rows.end(), [&](const TableRow& row) {
               return search_.matches(t->family, row.catalogRow, row.cells[0].text);
           });
}

const PropertyTable* PropertyTableFilter::table() const {
    const auto* model = qobject_cast<const PropertyTableModel*>(sourceModel());
    return model ? &model->table() : nullptr;
}

bool PropertyTableFilter::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    const PropertyTable* t = table();
    if (!t || sourceRow < 0 || static_cast<std::size_t>(sourceRow) >= t->rows.size()) {
        return false;
    }
    const TableRow& row = t->rows[static_cast<std::size_t>(sourceRow)];
    return search_.matches(t->family, row.catalogRow, row.cells[0].text) &&
           meetsConditions(row, conditions_);
}

} // namespace engcalc
