#include "design_form.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "buddy_label.h"
#include "checked_sizes_model.h"
#include "cp936_edit.h"
#include "error_report.h"
#include "export_folder.h"
#include "qt_text.h"
#include "sort_arrow_header.h"
#include "whole_file_writer.h"

namespace engcalc {
namespace {

QLineEdit* particularField(const char* name, QWidget* parent) {
    QLineEdit* edit = newCp936Edit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(60);
    return edit;
}

} // namespace

QWidget* withUnit(QWidget* field, const char* unit, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(field, 1);
    auto* label = new QLabel(u(unit), box);
    label->setMinimumWidth(QFontMetrics(label->font()).horizontalAdvance(u("kN·m")) + 4);
    row->addWidget(label);
    return box;
}

QLineEdit* numberField(const char* name, QWidget* parent) {
    QLineEdit* edit = newCp936Edit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(24);
    // wide enough for a load or a span with its decimals; the table takes the room left
    edit->setMaximumWidth(QFontMetrics(edit->font()).horizontalAdvance(u("0000000000")) + 12);
    return edit;
}

void fillItems(QComboBox* combo, const std::vector<Text>& items) {
    for (const Text& item : items) {
        combo->addItem(toQString(item));
    }
}

QTableView* newSizesTable(QAbstractItemModel* sorted, QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setObjectName(QStringLiteral("TV_sizes"));
    view->setHorizontalHeader(new SortArrowHeader(view));
    view->setModel(sorted);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setWordWrap(false);
    view->setTabKeyNavigation(false);
    view->setCornerButtonEnabled(false);
    view->horizontalHeader()->setSortIndicatorShown(true);
    view->horizontalHeader()->setHighlightSections(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setToolTip(
        u("单击表头按该列排序，再次单击反向；“型号”按型钢表的顺序"));
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(QFontMetrics(parent->font()).height() + 6);
    view->setSortingEnabled(true);
    view->sortByColumn(CheckedSizesModel::Name, Qt::AscendingOrder);
    return view;
}

void openDesignWindowOn(QWidget* window, QComboBox* familyList,
                        std::span<const SectionFamily> families,
                        std::optional<SectionFamily> family) {
    for (std::size_t i = 0; family && i < families.size(); ++i) {
        if (families[i] == *family) {
            familyList->setCurrentIndex(static_cast<int>(i));
            emit familyList->activated(static_cast<int>(i));
        }
    }
    if (window->isMinimized()) {
        window->showNormal();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

ResultsArrangement::ResultsArrangement(QSplitter* panes, QWidget* inputs, QTableView* sizes,
                                       QTabWidget* tabs, int leastPictureWidth)
    : panes_(panes), inputs_(inputs), sizes_(sizes), tabs_(tabs), leastPicture_(leastPictureWidth) {
}

void ResultsArrangement::arrange(int width) {
    const int spare = width - inputs_->minimumWidth() - panes_->handleWidth() * 2;
    const int needed = tableWidthNeeded(sizes_);
    const bool narrow = spare < needed + leastPicture_;
    if (narrow != inTabs_) {
        inTabs_ = narrow;
        const QModelIndex current = sizes_->currentIndex();
        if (narrow) {
            tabs_->insertTab(0, sizes_, u("型号(&Z)"));
            tabs_->setCurrentIndex(0);
        } else {
            tabs_->removeTab(tabs_->indexOf(sizes_));
            panes_->insertWidget(1, sizes_);
        }
        sizes_->show();
        if (current.isValid()) {
            sizes_->scrollTo(current);
        }
    }
    // Side by side, the table takes what its columns need and the picture the rest.
    if (!narrow && panes_->sizes().value(1) < needed) {
        panes_->setSizes({inputs_->minimumWidth(), needed, spare - needed});
    }
}

int tableWidthNeeded(const QTableView* view) {
    // a few pixels over the columns' hints, which read only the rows in view
    constexpr int K_slack = 12;
    int width = view->verticalHeader()->sizeHint().width() + 2 * view->frameWidth() +
                view->verticalScrollBar()->sizeHint().width() + K_slack;
    const auto* items = static_cast<const QAbstractItemView*>(view);
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        width +=
            std::max(view->horizontalHeader()->sectionSizeHint(c), items->sizeHintForColumn(c));
    }
    return width;
}

SheetParticulars SheetPage::particulars() const {
    return {toTextLossy(project->text()), toTextLossy(member->text()),
            toTextLossy(calculatedBy->text()), toTextLossy(checkedBy->text())};
}

std::vector<QLineEdit*> SheetPage::fields() const {
    return {project, member, calculatedBy, checkedBy};
}

SheetPage newSheetPage(QWidget* parent) {
    SheetPage s;
    s.page = new QWidget(parent);
    s.project = particularField("Edit_project", s.page);
    s.member = particularField("Edit_member", s.page);
    s.calculatedBy = particularField("Edit_calculatedBy", s.page);
    s.checkedBy = particularField("Edit_checkedBy", s.page);
    s.text = new QPlainTextEdit(s.page);
    s.text->setObjectName(QStringLiteral("M_sheet"));
    s.text->setReadOnly(true);
    s.text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    auto* grid = new QGridLayout;
    grid->addWidget(buddyLabel("工程名称(&E)：", s.project, s.page), 0, 0);
    grid->addWidget(s.project, 0, 1);
    grid->addWidget(buddyLabel("构件编号(&M)：", s.member, s.page), 0, 2);
    grid->addWidget(s.member, 0, 3);
    grid->addWidget(buddyLabel("计算(&A)：", s.calculatedBy, s.page), 1, 0);
    grid->addWidget(s.calculatedBy, 1, 1);
    grid->addWidget(buddyLabel("校对(&O)：", s.checkedBy, s.page), 1, 2);
    grid->addWidget(s.checkedBy, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    auto* column = new QVBoxLayout(s.page);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(grid);
    column->addWidget(s.text, 1);
    return s;
}

void askSheetPath(QWidget* parent, const QString& name,
                  const std::function<void(const QString&)>& write) {
    auto* dialog = new QFileDialog(parent, u("导出计算书"),
                                   QDir(exportFolder()).filePath(name + QStringLiteral(".pdf")),
                                   u("PDF 文件 (*.pdf);;文本文件 (*.txt)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("pdf"));
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        dialog->setDefaultSuffix(filter.contains(QStringLiteral("*.txt")) ? QStringLiteral("txt")
                                                                          : QStringLiteral("pdf"));
    });
    QObject::connect(
        dialog, &QFileDialog::fileSelected, parent,
        [parent, write](const QString& path) { runGuarded(parent, [&] { write(path); }); });
    dialog->open();
}

void exportSheet(QWidget* parent, const QString& path, const CalculationSheet& sheet,
                 const SheetParticulars& particulars, const MemberPainter& paintMember,
                 const RolledSize& size) {
    rememberExportFolder(path);
    QByteArray bytes;
    bool painted = true;
    if (QFileInfo(path).suffix().compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        painted = writeSheetPdf(buffer, sheet, particulars, paintMember, size);
    } else {
        bytes = toQString(sheetPlainText(sheet)).toUtf8();
    }
    const Check<FileWriteFault> written =
        painted ? writeWholeFile(path, bytes)
                : Check<FileWriteFault>(FileWriteFault{u("无法生成 PDF"), QFileInfo::exists(path)});
    if (written) {
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, u("导出计算书"),
                                notWrittenMessage(path, written.fault()), QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace engcalc
