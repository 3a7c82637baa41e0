#include "history_model.h"

#include <utility>

#include "qt_text.h"

namespace engcalc {

HistoryModel::HistoryModel(QObject* parent) : QAbstractListModel(parent) {}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : announced_;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const HistoryEntry& entry = lines_.at(static_cast<std::size_t>(index.row()));
    if (role == Qt::DisplayRole) {
        return toQString(entry.line);
    }
    // A line with nothing to say leaves the list's own tip.
    if (role == Qt::ToolTipRole && !entry.context.empty()) {
        return toQString(historyContextTip(entry.context));
    }
    return {};
}

Qt::ItemFlags HistoryModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

void HistoryModel::announceAppended() {
    const int rows = static_cast<int>(lines_.size());
    if (rows == announced_) {
        return;
    }
    // The new lines stand after every announced row, which keep their places and texts.
    beginInsertRows({}, announced_, rows - 1);
    announced_ = rows;
    endInsertRows();
}

bool HistoryModel::offer(const Text& line, const HistoryContext& context) {
    const bool joined = lines_.offer(line, context);
    announceAppended();
    return joined;
}

QStringList HistoryModel::restore(const std::vector<HistoryEntry>& entries) {
    const std::size_t first = lines_.size();
    lines_.reserve(first + entries.size());
    for (const HistoryEntry& entry : entries) {
        lines_.offer(entry.line, entry.context);
    }
    QStringList joined;
    joined.reserve(static_cast<qsizetype>(lines_.size() - first));
    for (std::size_t row = first; row < lines_.size(); ++row) {
        joined << toQString(lines_.at(row).line);
    }
    announceAppended();
    return joined;
}

QStringList HistoryModel::putBack(const std::vector<HistoryEntry>& older, std::size_t cap) {
    // The rows in front are announced before they are there: the outcome is worked out on a
    // copy and taken over between the two announcements.
    HistoryList after = lines_;
    const std::vector<HistoryEntry> back = after.putBack(older, cap);
    QStringList shown;
    shown.reserve(static_cast<qsizetype>(back.size()));
    for (const HistoryEntry& entry : back) {
        shown << toQString(entry.line);
    }
    if (back.empty()) {
        return shown;
    }
    beginInsertRows({}, 0, static_cast<int>(back.size()) - 1);
    lines_ = std::move(after);
    announced_ = static_cast<int>(lines_.size());
    endInsertRows();
    return shown;
}

Text HistoryModel::removeAt(int row) {
    // Out of range throws, and nothing has changed.
    Text line = lines_.at(static_cast<std::size_t>(row)).line;
    beginRemoveRows({}, row, row);
    lines_.removeAt(static_cast<std::size_t>(row));
    announced_ = static_cast<int>(lines_.size());
    endRemoveRows();
    return line;
}

std::vector<HistoryEntry> HistoryModel::clear() {
    std::vector<HistoryEntry> cleared = lines_.entries();
    if (cleared.empty()) {
        return cleared;
    }
    beginRemoveRows({}, 0, static_cast<int>(cleared.size()) - 1);
    lines_.clear();
    announced_ = 0;
    endRemoveRows();
    return cleared;
}

} // namespace engcalc
