#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListView>
#include <QMenu>

#include "copy_key.h"
#include "error_report.h"
#include "property_copy.h"
#include "property_list_model.h"
#include "qt_text.h"
#include "tform3.h"

// The property list for the clipboard: the selected line, or all property lines, as label and
// value columns, these after the rows that say which section they are of.

using namespace engcalc;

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
        runGuarded(this, [this] { enableCopyCommands(); });
        PopMenu_dat->popup(LB_dat->viewport()->mapToGlobal(at));
    });
    onCopyKey(LB_dat, [this] { N_copyClick(); });
}

void TForm3::enableCopyCommands() {
    const std::optional<Text> line = selectedLine();
    N_copy->setEnabled(line && propertyCopyLine(*line).has_value());
    N_copy_all->setEnabled(propertyCopyTable(lines_->lines()).has_value());
}

void TForm3::N_copyClick() {
    const std::optional<Text> line = selectedLine();
    if (const auto copied = line ? propertyCopyLine(*line) : std::nullopt) {
        QApplication::clipboard()->setText(toQString(*copied));
    }
}

void TForm3::N_copy_allClick() {
    if (const auto table = propertyCopyTable(lines_->lines())) {
        QApplication::clipboard()->setText(toQString(copyHeading_ + *table));
    }
}
