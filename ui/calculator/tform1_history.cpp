#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>

#include "error_report.h"
#include "fonts.h"
#include "history_file.h"
#include "history_list_box.h"
#include "history_model.h"
#include "line_widths.h"
#include "qt_text.h"
#include "tform1.h"

// The history list and its menu: a new result line joins the list with what it was computed
// with, and the menu removes lines, brings a line's expression or result back into the
// expression editor, or puts the lines of the last clear back.

using namespace engcalc;

namespace {

// History lines are measured in the larger font: "宋体" at 16 points.
constexpr int K_history_measure_points = 16;

QFont historyMeasureFont() {
    QFont measure(QString::fromUtf8(K_song));
    measure.setPointSize(K_history_measure_points);
    return measure;
}

} // namespace

const std::vector<HistoryEntry>& TForm1::historyEntries() const {
    return history_->entries();
}

void TForm1::offerHistoryLine(const Text& line) {
    // The request has just taken the variable texts and the angle unit into the state.
    const HistoryContext context = historyContext(splitHistoryLine(line).expression,
                                                  state_.angleUnit(), state_.Str_x, state_.Str_y);
    if (history_->offer(line, context)) {
        const QString shown = toQString(line);
        const int width = QFontMetrics(historyMeasureFont(), LB_histry).horizontalAdvance(shown);
        if (LB_histry->horizontalExtent() < width) {
            LB_histry->setHorizontalExtent(width);
        }
        emit historyLineAdded(line, context);
    }
    // Each calculation brings the newest line into view; in between the user scrolls freely.
    LB_histry->scrollToBottom();
}

void TForm1::restoreHistory(const std::vector<HistoryEntry>& entries) {
    const QStringList shown = history_->restore(entries);
    if (shown.isEmpty()) {
        return;
    }
    widenForLines(shown);
    LB_histry->scrollToBottom();
}

void TForm1::putBackHistory(const std::vector<HistoryEntry>& entries) {
    const QStringList shown = history_->putBack(entries, K_history_kept_lines);
    if (shown.isEmpty()) {
        return;
    }
    widenForLines(shown);
}

void TForm1::widenForLines(const QStringList& shown) {
    const int width = widestLineWidth(historyMeasureFont(), LB_histry, shown);
    if (LB_histry->horizontalExtent() < width) {
        LB_histry->setHorizontalExtent(width);
    }
}

void TForm1::createPutBackCommand() {
    // Beside the keeping of the history, after the commands of the list itself.
    N10 = PopMenu->addAction(QStringLiteral("恢复清除的记录(&U)"));
    N10->setObjectName(QStringLiteral("N10"));
    N10->setEnabled(false);
    connect(N10, &QAction::triggered, this, guarded(this, &TForm1::N10Click));
}

void TForm1::N10Click() {
    emit historyPutBackRequested();
}

HistoryMenuFlags TForm1::historyMenuFlags() const {
    return {N1->isEnabled(), N2->isEnabled(), N3->isEnabled(), N4->isEnabled()};
}

void TForm1::applyHistoryMenuFlags(const HistoryMenuFlags& flags) {
    N1->setEnabled(flags.N1);
    N2->setEnabled(flags.N2);
    N3->setEnabled(flags.N3);
    N4->setEnabled(flags.N4);
}

void TForm1::PopMenu_pop() {
    applyHistoryMenuFlags(
        flagsOnPopup(historyMenuFlags(), LB_histry->selectedRow() >= 0, history_->size()));
}

void TForm1::N1Click() {
    const int row = LB_histry->selectedRow();
    std::vector<Text> deleted;
    if (row >= 0) {
        deleted.push_back(history_->removeAt(row));
    }
    LB_histry->clearSelection();
    LB_histry->setCurrentIndex(QModelIndex());
    applyHistoryMenuFlags(flagsAfterClearing());
    if (!deleted.empty()) {
        emit historyLinesDeleted(deleted);
    }
}

void TForm1::N2Click() {
    const std::vector<HistoryEntry> cleared = history_->clear();
    applyHistoryMenuFlags(flagsAfterClearing());
    if (!cleared.empty()) {
        emit historyLinesCleared(cleared);
    }
}

std::optional<HistoryLineParts> TForm1::selectedHistoryLine() const {
    const int row = LB_histry->selectedRow();
    if (row < 0) {
        return std::nullopt;
    }
    return splitHistoryLine(history_->at(static_cast<std::size_t>(row)));
}

void TForm1::N3Click() {
    if (const auto parts = selectedHistoryLine()) {
        writeEdit(*Edit_exp, {parts->expression, parts->expression.size()});
        Edit_ans->setText(toQString(parts->result));
    }
}

void TForm1::N4Click() {
    if (const auto parts = selectedHistoryLine()) {
        writeEdit(*Edit_exp, insertHistoryResult(readEdit(*Edit_exp), parts->result));
    }
}
