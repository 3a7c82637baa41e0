/*
 * Fills the clipboard from the property list, by context menu or copy key. The click handlers and
 * enableCopyCommands ask the same two helpers, which give no value when there is nothing to copy,
 * so a menu entry is enabled just when its click would write. createCopyCommands needs LB_dat to
 * exist already and must run before enableCopyCommands, which uses the actions it creates.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenu>

#include "copy_key.h"
#include "error_report.h"
#include "property_copy.h"
#include "qt_text.h"
#include "tform3.h"

// The property list for the clipboard: the selected line, or all property lines, as label and
// value columns.

using namespace engcalc;

namespace {

std::optional<Text> selectedCopyLine(const QListWidget& list) {
    const QListWidgetItem* line = list.currentItem();
    // A list can keep a current line that is no longer selected; such a line does not count as
    // copyable.
    if (!line || !line->isSelected()) {
        return std::nullopt;
    }
    return propertyCopyLine(toTextLossy(line->text()));
}

std::optional<Text> copyTable(const QListWidget& list) {
    std::vector<Text> lines;
    for (int i = 0; i < list.count(); ++i) {
        lines.push_back(toTextLossy(list.item(i)->text()));
    }
    return propertyCopyTable(lines);
}

} // namespace

void TForm3::createCopyCommands() {
    PopMenu_dat = new QMenu(this);
    PopMenu_dat->setObjectName(QStringLiteral("PopMenu_dat"));
    const auto item = [&](QAction*& slot, const char* name, const QString& caption,
                          void (TForm3::*click)()) {
        slot = PopMenu_dat->addAction(caption);
        slot->setObjectName(QString::fromLatin1(name));
        connect(slot, &QAction::triggered, this, guarded(this, click));
    };
    item(N_copy, "N_copy", QStringLiteral("复制(&C)"), &TForm3::N_copyClick);
    item(N_copy_all, "N_copy_all", QStringLiteral("全部复制(&A)"), &TForm3::N_copy_allClick);
    LB_dat->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LB_dat, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The states are worked out at each request, before the menu opens, so changes to the
        // selection or the lines need no handler of their own.
        runGuarded(this, [this] { enableCopyCommands(); });
        PopMenu_dat->popup(LB_dat->viewport()->mapToGlobal(at));
    });
    // The key bypasses the menu's enabled state, so N_copyClick checks the selection itself and
    // leaves the clipboard as it was when no line is selected.
    onCopyKey(LB_dat, [this] { N_copyClick(); });
}

void TForm3::enableCopyCommands() {
    N_copy->setEnabled(selectedCopyLine(*LB_dat).has_value());
    N_copy_all->setEnabled(copyTable(*LB_dat).has_value());
}

void TForm3::N_copyClick() {
    if (const auto line = selectedCopyLine(*LB_dat)) {
        QApplication::clipboard()->setText(toQString(*line));
    }
}

void TForm3::N_copy_allClick() {
    if (const auto table = copyTable(*LB_dat)) {
        QApplication::clipboard()->setText(toQString(*table));
    }
}
