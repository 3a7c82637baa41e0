#include "beam_results_model.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "beam_sheet.h"
#include "qt_text.h"

namespace engcalc {
namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

std::optional<BeamCheckKind> checkOf(int column) {
    switch (column) {
    case BeamResultsModel::Bending:
        return BeamCheckKind::Bending;
    case BeamResultsModel::Shear:
        return BeamCheckKind::Shear;
    case BeamResultsModel::Deflection:
        return BeamCheckKind::Deflection;
    default:
        return std::nullopt;
    }
}

double ratioOf(const SizeCheck& size, BeamCheckKind kind) {
    switch (kind) {
    case BeamCheckKind::Bending:
        return size.bendingRatio;
    case BeamCheckKind::Shear:
        return size.shearRatio;
    case BeamCheckKind::Deflection:
        break;
    }
    return size.deflectionRatio;
}

} // namespace

void BeamResultsModel::setResult(BeamResult result) {
    beginResetModel();
    result_ = std::move(result);
    endResetModel();
}

int BeamResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(result_.sizes.size());
}

int BeamResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BeamResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const SizeCheck& size = result_.sizes[static_cast<std::size_t>(index.row())];
    const std::optional<BeamCheckKind> check = checkOf(index.column());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Name:
            return toQString(size.name);
        case Weight:
            return QString::number(size.weight, 'f', 3);
        case Verdict:
            return toQString(beamVerdictName(size.passes));
        case Governing:
            return toQString(beamCheckName(size.governing));
        default:
            return toQString(sheetRatio(ratioOf(size, *check)));
        }
    case K_sort_role:
        switch (index.column()) {
        case Name:
            return static_cast<qulonglong>(size.row);
        case Weight:
            return size.weight;
        case Verdict:
            return size.passes ? 0 : 1;
        case Governing:
            return static_cast<int>(size.governing);
        default:
            return ratioOf(size, *check);
        }
    case Qt::TextAlignmentRole:
        return index.column() == Name ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        if (check && *check == size.governing) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        // A failing size reads dimmer than the rest in either palette.
        if (!size.passes) {
            return QApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        }
        return {};
    case Qt::ToolTipRole:
        if (check) {
            return u("%1%2").arg(toQString(beamCheckName(*check)),
                                 *check == size.governing ? u("（控制）") : QString());
        }
        return {};
    default:
        return {};
    }
}

QVariant BeamResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        if (result_.lightest && static_cast<std::size_t>(section) == *result_.lightest) {
            return u("最轻");
        }
        return QString::number(section + 1);
    }
    static const char* const headers[ColumnCount] = {
        "型号", "理论重量_(kg/m)", "σ/f", "τ/fv", "v/[v]", "结果", "控制"};
    return section >= 0 && section < ColumnCount ? u(headers[section]) : QVariant();
}

} // namespace engcalc
