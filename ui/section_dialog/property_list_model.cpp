#include "property_list_model.h"

#include <utility>

#include "qt_text.h"

namespace engcalc {

PropertyListModel::PropertyListModel(QObject* parent) : QAbstractListModel(parent) {}

int PropertyListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

QVariant PropertyListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole) {
        return {};
    }
    return toQString(lines_[static_cast<std::size_t>(index.row())]);
}

Qt::ItemFlags PropertyListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void PropertyListModel::setLines(std::vector<Text> lines) {
    if (lines.empty() && lines_.empty()) {
        return;
    }
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

} // namespace engcalc
