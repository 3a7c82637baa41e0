#pragma once
// The calculation history as the history list shows it: one row per line, oldest first, kept
// by the history's rules (no two equal lines, cleared lines put back in front), each line's tip
// saying what it was computed with. The list view and whoever keeps the lines read the same
// rows.

#include <QAbstractListModel>
#include <QStringList>
#include <cstddef>
#include <vector>

#include "history.h"
#include "text.h"

namespace engcalc {

class HistoryModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit HistoryModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Appends the line unless an equal one is there; true when it joined.
    bool offer(const Text& line, const HistoryContext& context = {});
    // Lines of an earlier session, oldest first, each by the rule of offer; returns the texts
    // of those that joined.
    QStringList restore(const std::vector<HistoryEntry>& entries);
    // Cleared lines back in front of the list, at most `cap` lines in all; returns the texts of
    // those put back.
    QStringList putBack(const std::vector<HistoryEntry>& older, std::size_t cap);
    // Removes the line at `row` and returns it.
    Text removeAt(int row);
    // Removes every line and returns them, oldest first.
    std::vector<HistoryEntry> clear();

    std::size_t size() const { return lines_.size(); }
    const Text& at(std::size_t row) const { return lines_.at(row).line; }
    const std::vector<HistoryEntry>& entries() const { return lines_.entries(); }

private:
    // Rows that joined at the end become visible once announced: the rows the views know of.
    void announceAppended();

    HistoryList lines_;
    int announced_ = 0;
};

} // namespace engcalc
