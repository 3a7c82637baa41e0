#include "design_form.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QEvent>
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
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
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

// The drawing stays readable down to this width; below it the table moves onto the tabs.
constexpr int K_least_picture_width = 320;
// The table of sizes shows at least its first columns.
constexpr int K_least_table_width = 260;

// The table of checked sizes ("TV_sizes"): whole rows chosen, sorted by a click on a header
// (型号 in catalog order), the sort arrow's room kept in the sorted column only.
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

// The 计算书 page: 工程名称, 构件编号, 计算, 校对 over the sheet's text ("M_sheet").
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

// The width a table needs to show every column whole, its row header and scroll bar included.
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

// How the inputs, the table of sizes and the tabs (图示, 计算书) share the window's width: side
// by side in one splitter, the table as wide as its columns need; on a screen too narrow for
// that beside a readable picture, the table becomes the tabs' first page (型号), every column
// in view. Follows the window's resizes.
class ResultsArrangement : public QObject {
public:
    ResultsArrangement(QWidget* window, QSplitter* panes, QWidget* inputs, QTableView* sizes,
                       QTabWidget* tabs)
        : QObject(window), window_(window), panes_(panes), inputs_(inputs), sizes_(sizes),
          tabs_(tabs) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Resize) {
            runGuarded(window_, [this] {
                const QMargins margins = window_->layout()->contentsMargins();
                arrange(window_->width() - margins.left() - margins.right());
            });
        }
        return false;
    }

private:
    // For the window's width, its own margins left out.
    void arrange(int width) {
        const int spare = width - inputs_->minimumWidth() - panes_->handleWidth() * 2;
        const int needed = tableWidthNeeded(sizes_);
        const bool narrow = spare < needed + K_least_picture_width;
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

    QWidget* window_;
    QSplitter* panes_;
    QWidget* inputs_;
    QTableView* sizes_;
    QTabWidget* tabs_;
    bool inTabs_ = false;
};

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

SizingWindowParts buildSizingWindow(QWidget* window, QWidget* form, QWidget* drawing,
                                    QAbstractItemModel* sizes) {
    SizingWindowParts parts;
    parts.fault = new QLabel(window);
    parts.fault->setObjectName(QStringLiteral("L_fault"));
    parts.fault->setWordWrap(true);
    parts.fault->setTextInteractionFlags(Qt::TextSelectableByMouse);
    parts.fault->setMinimumHeight(2 * QFontMetrics(window->font()).height() + 6);
    parts.fault->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The inputs keep the width their labels and short numbers need; the results take the rest.
    form->setMaximumWidth(form->sizeHint().width());
    parts.fault->setMaximumWidth(form->sizeHint().width());
    auto* leftPane = new QWidget(window);
    auto* left = new QVBoxLayout(leftPane);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(form);
    left->addWidget(parts.fault);
    left->addStretch(1);
    // On a screen lower than the fields the inputs scroll; the window still fits.
    auto* scroller = new QScrollArea(window);
    scroller->setObjectName(QStringLiteral("SA_inputs"));
    scroller->setWidget(leftPane);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setMinimumWidth(leftPane->sizeHint().width() +
                              scroller->verticalScrollBar()->sizeHint().width());

    parts.sorted = new QSortFilterProxyModel(window);
    parts.sorted->setSourceModel(sizes);
    parts.sorted->setSortRole(CheckedSizesModel::K_sort_role);
    parts.sizes = newSizesTable(parts.sorted, window);
    parts.sizes->setMinimumWidth(K_least_table_width);

    parts.unchecked = new QLabel(window);
    parts.unchecked->setObjectName(QStringLiteral("L_unchecked"));
    parts.unchecked->setWordWrap(true);
    parts.unchecked->setTextInteractionFlags(Qt::TextSelectableByMouse);

    parts.sheet = newSheetPage(window);
    auto* tabs = new QTabWidget(window);
    tabs->setObjectName(QStringLiteral("TC_view"));
    tabs->addTab(drawing, u("图示(&D)"));
    tabs->addTab(parts.sheet.page, u("计算书(&J)"));
    tabs->setMinimumWidth(K_least_picture_width);

    parts.copy = new QAction(u("复制计算书(&C)"), window);
    parts.copy->setObjectName(QStringLiteral("A_copy"));
    parts.copy->setShortcut(QKeySequence::Copy);
    parts.copy->setShortcutContext(Qt::WindowShortcut);
    window->addAction(parts.copy);
    for (QWidget* shown : {static_cast<QWidget*>(parts.sizes), drawing}) {
        shown->setContextMenuPolicy(Qt::ActionsContextMenu);
        shown->addAction(parts.copy);
    }

    parts.exportButton = new QPushButton(u("导出…"), window);
    parts.exportButton->setObjectName(QStringLiteral("B_export"));
    parts.exportButton->setToolTip(u("将选中型号的计算书写入 PDF 文件（含图示）或文本文件"));
    auto* close = new QPushButton(u("关闭"), window);
    close->setObjectName(QStringLiteral("B_close"));
    QObject::connect(close, &QPushButton::clicked, window, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);

    // The inputs, the table and the picture share the width; the user moves the lines between.
    auto* panes = new QSplitter(Qt::Horizontal, window);
    panes->setObjectName(QStringLiteral("SP_results"));
    panes->setChildrenCollapsible(false);
    panes->addWidget(scroller);
    panes->addWidget(parts.sizes);
    panes->addWidget(tabs);
    panes->setStretchFactor(0, 0);
    panes->setStretchFactor(1, 3);
    panes->setStretchFactor(2, 2);
    new ResultsArrangement(window, panes, scroller, parts.sizes, tabs);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        new QLabel(u("双击或按 Enter 把该型号选入计算器；Ctrl+C 复制计算书"), window), 1);
    buttons->addWidget(parts.exportButton);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(panes, 1);
    layout->addWidget(parts.unchecked);
    layout->addLayout(buttons);
    return parts;
}

SheetParticulars SheetPage::particulars() const {
    return {toTextLossy(project->text()), toTextLossy(member->text()),
            toTextLossy(calculatedBy->text()), toTextLossy(checkedBy->text())};
}

std::vector<QLineEdit*> SheetPage::fields() const {
    return {project, member, calculatedBy, checkedBy};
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
