#include "checked_sizes_model.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <limits>

#include "qt_text.h"

namespace engcalc {
namespace {

constexpr int K_fixed_before = 2; // 型号, 理论重量

} // namespace

CheckedSizesModel::CheckedSizesModel(const std::vector<DesignCheck>& columnsOf, QObject* parent)
    : QAbstractTableModel(parent) {
    const std::vector<DesignCheck>& checks = columnsOf;
    for (std::size_t i = 0; i < checks.size(); ++i) {
        for (std::size_t k = 0; k < checks[i].figures.size(); ++k) {
            checkColumns_.push_back(
                {i, k,
                 QString::fromUtf8(checks[i].figures[k].name.data(),
                                   static_cast<qsizetype>(checks[i].figures[k].name.size()))});
        }
        checkColumns_.push_back({i, std::nullopt, toQString(checkRatioName(checks[i].kind))});
    }
}

void CheckedSizesModel::setSizes(std::vector<CheckedSize> sizes,
                                 std::optional<std::size_t> lightest) {
    beginResetModel();
    sizes_ = std::move(sizes);
    lightest_ = lightest;
    endResetModel();
}

int CheckedSizesModel::verdictColumn() const {
    return K_fixed_before + static_cast<int>(checkColumns_.size());
}

int CheckedSizesModel::governingColumn() const {
    return verdictColumn() + 1;
}

const CheckedSizesModel::CheckColumn* CheckedSizesModel::checkColumn(int column) const {
    const int i = column - K_fixed_before;
    return i >= 0 && static_cast<std::size_t>(i) < checkColumns_.size()
               ? &checkColumns_[static_cast<std::size_t>(i)]
               : nullptr;
}

int CheckedSizesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(sizes_.size());
}

int CheckedSizesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : governingColumn() + 1;
}

QVariant CheckedSizesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const CheckedSize& size = sizes_[static_cast<std::size_t>(index.row())];
    const CheckColumn* column = checkColumn(index.column());
    const DesignCheck* check =
        column && column->check < size.checks.size() ? &size.checks[column->check] : nullptr;
    // A figure, or the ratio, of a check that applies; nothing where it does not.
    const auto value = [&]() -> std::optional<double> {
        // a check without a ratio (a beam-column at 1.25·N'Ex or above) shows none
        if (!check || !check->applies || (check->unbounded && !column->figure)) {
            return std::nullopt;
        }
        return column->figure ? check->figures[*column->figure].value : check->ratio;
    };
    const bool verdict = index.column() == verdictColumn();
    const bool governing = index.column() == governingColumn();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == Name) {
            return toQString(size.name);
        }
        if (index.column() == Weight) {
            return QString::number(size.weight, 'f', 3);
        }
        if (verdict) {
            return toQString(verdictName(size.verdict.passes));
        }
        if (governing) {
            return toQString(checkName(size.verdict.governing));
        }
        if (const auto v = value()) {
            return column->figure ? toQString(sheetFigure(*v)) : toQString(sheetRatio(*v));
        }
        return QStringLiteral("-");
    case K_sort_role:
        if (index.column() == Name) {
            return static_cast<qulonglong>(size.row);
        }
        if (index.column() == Weight) {
            return size.weight;
        }
        if (verdict) {
            return size.verdict.passes ? 0 : 1;
        }
        if (governing) {
            return static_cast<int>(size.verdict.governing);
        }
        if (check && check->unbounded && !column->figure) {
            return std::numeric_limits<double>::infinity(); // worse than any ratio
        }
        return value().value_or(-1.0);
    case Qt::TextAlignmentRole:
        return index.column() == Name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (check && !column->figure && check->applies && check->kind == size.verdict.governing) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        // A failing size reads dimmer than the rest in either palette.
        if (!size.verdict.passes) {
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return {};
    case Qt::ToolTipRole:
        if (check && !check->applies) {
            return u("受压翼缘有铺板，不验算整体稳定");
        }
        if (check && !column->figure) {
            return u("%1%2").arg(toQString(checkName(check->kind)),
                                 check->kind == size.verdict.governing ? u("（控制）") : QString());
        }
        return {};
    default:
        return {};
    }
}

QVariant CheckedSizesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        if (lightest_ && static_cast<std::size_t>(section) == *lightest_) {
            return u("最轻");
        }
        return QString::number(section + 1);
    }
    if (section == Name) {
        return u("型号");
    }
    if (section == Weight) {
        return u("理论重量\n(kg/m)");
    }
    if (section == verdictColumn()) {
        return u("结果");
    }
    if (section == governingColumn()) {
        return u("控制");
    }
    // Two lines where a header is wider than its figures: the unit, or the divisor, below.
    const CheckColumn* column = checkColumn(section);
    if (!column) {
        return {};
    }
    QString header = column->header;
    return header.replace(u("_("), u("\n(")).replace(u("M/(φb"), u("M/\n(φb"));
}

} // namespace engcalc
