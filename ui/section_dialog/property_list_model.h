#pragma once
// The lines of the section dialog's property list: the dimensions and properties of a section,
// one text per row, replaced as a whole each time the dialog shows another section.

#include <QAbstractListModel>
#include <vector>

#include "text.h"

namespace engcalc {

class PropertyListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PropertyListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setLines(std::vector<Text> lines);
    const std::vector<Text>& lines() const { return lines_; }

private:
    std::vector<Text> lines_;
};

} // namespace engcalc
