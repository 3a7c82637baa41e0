#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <optional>
#include <stdexcept>

#include "copy_key.h"
#include "error_report.h"
#include "export_folder.h"
#include "history_file.h"
#include "history_list_box.h"
#include "history_model.h"
#include "kept_file_lock.h"
#include "qt_text.h"
#include "tform1.h"
#include "whole_file_writer.h"

// What leaves the program: the history's selected line or all of it (to a text file, or to a CSV
// file with what each line was computed with), and the result field's text; and the choice
// whether the history is kept.

using namespace engcalc;

void TForm1::createCopyCommands() {
    const auto item = [&](QMenu* menu, QAction*& slot, const char* name, const QString& caption,
                          void (TForm1::*click)()) {
        slot = menu->addAction(caption);
        slot->setObjectName(QString::fromLatin1(name));
        connect(slot, &QAction::triggered, this, guarded(this, click));
    };
    PopMenu->addSeparator();
    item(PopMenu, N6, "N6", QStringLiteral("复制(&C)"), &TForm1::N6Click);
    item(PopMenu, N7, "N7", QStringLiteral("导出记录(&X)…"), &TForm1::N7Click);
    PopMenu->addSeparator();
    // Whoever keeps the history follows the check mark; the window itself keeps nothing.
    N8 = PopMenu->addAction(QStringLiteral("保留记录(&K)"));
    N8->setObjectName(QStringLiteral("N8"));
    N8->setCheckable(true);
    N8->setChecked(true);
    enableCopyCommands();
    connect(PopMenu, &QMenu::aboutToShow, this, guarded(this, &TForm1::enableCopyCommands));
    // Ctrl+C in the list is the item view's own copy of the line it stands on, the selected one.

    PopMenu_ans = new QMenu(this);
    PopMenu_ans->setObjectName(QStringLiteral("PopMenu_ans"));
    item(PopMenu_ans, N9, "N9", QStringLiteral("复制(&C)"), &TForm1::N9Click);
    Edit_ans->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit_ans, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        N9->setEnabled(!Edit_ans->text().isEmpty());
        PopMenu_ans->popup(Edit_ans->mapToGlobal(at));
    });
    onCopyKey(Edit_ans, [this] { N9Click(); });
}

void TForm1::enableCopyCommands() {
    N6->setEnabled(LB_histry->selectedRow() >= 0);
    N7->setEnabled(history_->size() > 0);
}

void TForm1::N6Click() {
    const int row = LB_histry->selectedRow();
    if (row >= 0) {
        QApplication::clipboard()->setText(toQString(history_->at(static_cast<std::size_t>(row))));
    }
}

void TForm1::N7Click() {
    if (history_->size() == 0) {
        return;
    }
    auto* dialog = new QFileDialog(this, QStringLiteral("导出记录"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QString text = QStringLiteral("文本文件 (*.txt)");
    const QString csv = QStringLiteral("CSV 文件 (*.csv)");
    dialog->setNameFilters({text, csv, QStringLiteral("所有文件 (*)")});
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    dialog->setDirectory(exportFolder());
    dialog->selectFile(QStringLiteral("计算记录.txt"));
    // The file's suffix decides what is written: the name follows the kind chosen.
    connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, csv](const QString& filter) {
        const QString suffix = filter == csv ? QStringLiteral("csv") : QStringLiteral("txt");
        dialog->setDefaultSuffix(suffix);
        QString name = QFileInfo(dialog->selectedFiles().value(0)).completeBaseName();
        if (name.isEmpty()) {
            name = QStringLiteral("计算记录");
        }
        dialog->selectFile(name + QLatin1Char('.') + suffix);
    });
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) {
        rememberExportFolder(path);
        runGuarded(this, [&] { exportHistoryTo(path); });
    });
    dialog->open();
}

void TForm1::exportHistoryTo(const QString& path) {
    const bool asCsv =
        QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0;
    std::string bytes;
    if (asCsv) {
        bytes = historyCsv(history_->entries());
    } else {
        for (const HistoryEntry& entry : history_->entries()) {
            bytes += storedLineBytes(entry.line);
        }
    }
    // Onto the kept history file, as the keeper writes it: another window may be writing it.
    std::optional<KeptFileLock> lock;
    if (!keptHistoryFile_.isEmpty() && QFileInfo(path) == QFileInfo(keptHistoryFile_)) {
        lock.emplace(path);
        if (!lock->lock()) {
            throw std::runtime_error(QStringLiteral("无法导出计算记录到 %1（%2）。")
                                         .arg(QDir::toNativeSeparators(path), lock->errorString())
                                         .toStdString());
        }
    }
    const Check<FileWriteFault> written =
        writeWholeFile(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!written) {
        throw std::runtime_error(QStringLiteral("无法导出计算记录到 %1（%2）。%3")
                                     .arg(QDir::toNativeSeparators(path), written.fault().reason,
                                          notWrittenNote(written.fault()))
                                     .toStdString());
    }
}

void TForm1::N9Click() {
    const QString shown = Edit_ans->hasSelectedText() ? Edit_ans->selectedText() : Edit_ans->text();
    if (!shown.isEmpty()) {
        QApplication::clipboard()->setText(shown);
    }
}
