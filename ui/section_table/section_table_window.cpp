#include "section_table_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "buddy_label.h"
#include "codec.h"
#include "error_report.h"
#include "export_folder.h"
#include "fonts.h"
#include "frozen_column_table_view.h"
#include "keep_on_screen.h"
#include "property_table_model.h"
#include "qt_text.h"
#include "size_condition.h"
#include "table_units.h"
#include "whole_file_writer.h"

namespace engcalc {
namespace {

// The standard whose figures a family's catalog holds, as its item and the list name it.
QString catalogNote(SectionFamily family) {
    return u("数据依据：%1").arg(toQString(catalogStandard(family)));
}

// The size the window opens at: every column readable with a horizontal scroll bar, inside the
// screen.
constexpr QSize K_open_size{1000, 560};

} // namespace

SectionTableWindow::SectionTableWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SectionTableWindow"));
    setWindowTitle(u("型钢表"));
    setFont(pixelFont(K_song, 14));
    createControls();
    createConnections();
    openBesideTheCalculator(this, K_open_size);
}

void SectionTableWindow::createControls() {
    CB_family = new QComboBox(this);
    CB_family->setObjectName(QStringLiteral("CB_family"));
    for (const SectionFamily f : K_rolled_families) {
        CB_family->addItem(toQString(familyItemText(f)), static_cast<int>(f));
        CB_family->setItemData(CB_family->count() - 1, catalogNote(f), Qt::ToolTipRole);
    }
    CB_unit = new QComboBox(this);
    CB_unit->setObjectName(QStringLiteral("CB_unit"));
    for (const Text& unit : TableUnitItems()) {
        CB_unit->addItem(toQString(unit));
    }
    CB_unit->setToolTip(
        u("mm：同截面数据列表；cm：同型钢表（cm²、cm⁴、cm³、cm），表面积与理论重量不变"));

    Edit_search = new QLineEdit(this);
    Edit_search->setObjectName(QStringLiteral("Edit_search"));
    Edit_search->setValidator(new Cp936Validator(Edit_search));
    Edit_search->setPlaceholderText(u("型号的一部分，如 25a、20x3、H_400"));
    Edit_search->setClearButtonEnabled(true);

    Edit_require = new QLineEdit(this);
    Edit_require->setObjectName(QStringLiteral("Edit_require"));
    Edit_require->setValidator(new Cp936Validator(Edit_require));
    Edit_require->setPlaceholderText(u("如 Wx>=500 iy>=3，单位同表头"));
    Edit_require->setToolTip(
        u("条件以空格分隔，每个条件为 名称 比较符 数值（比较符两侧可有空格）：比较符 >=、<=、>、<；"
          "名称为表头中“_(”之前的部分，尺寸（h、b…）或特性，区分大小写（Ix 惯性矩，ix 回转半径），"
          "或 A、S、G（截面积、表面积、理论重量）。"));
    Edit_require->setClearButtonEnabled(true);

    L_require = new QLabel(this);
    L_require->setObjectName(QStringLiteral("L_require"));
    L_require->setWordWrap(true);
    // A word longer than the line (a condition of thousands of letters, quoted in its fault) is
    // cut at the window's edge rather than widening the window: the note takes the width the
    // fields give it.
    L_require->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The Ming face draws "_" below its descent; room under the line keeps it in the size names.
    L_require->setMinimumHeight(QFontMetrics(font()).height() + 6);
    L_require->setTextInteractionFlags(Qt::TextSelectableByMouse);

    model_ = new PropertyTableModel(this);
    filter_ = new PropertyTableFilter(this);
    filter_->setSourceModel(model_);

    TV_sizes = new FrozenColumnTableView(this);
    TV_sizes->setObjectName(QStringLiteral("TV_sizes"));
    TV_sizes->setModel(filter_);
    TV_sizes->setSelectionBehavior(QAbstractItemView::SelectRows);
    TV_sizes->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TV_sizes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TV_sizes->setWordWrap(false);
    TV_sizes->setTabKeyNavigation(false); // Tab leaves the table, arrows walk it
    TV_sizes->setCornerButtonEnabled(false);
    TV_sizes->horizontalHeader()->setSortIndicatorShown(true);
    TV_sizes->horizontalHeader()->setHighlightSections(false);
    TV_sizes->horizontalHeader()->setSectionsMovable(false);
    TV_sizes->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    TV_sizes->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    TV_sizes->setSortingEnabled(true);
    TV_sizes->sortByColumn(0, Qt::AscendingOrder);
    TV_sizes->setContextMenuPolicy(Qt::ActionsContextMenu);

    L_empty = new QLabel(TV_sizes->viewport());
    L_empty->setObjectName(QStringLiteral("L_empty"));
    L_empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    L_empty->setWordWrap(true);
    L_empty->hide();

    A_copy = new QAction(u("复制(&C)"), TV_sizes);
    A_copy->setObjectName(QStringLiteral("A_copy"));
    A_copy->setShortcut(QKeySequence::Copy);
    A_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    TV_sizes->addAction(A_copy);

    B_export = new QPushButton(u("导出CSV…"), this);
    B_export->setObjectName(QStringLiteral("B_export"));
    B_export->setToolTip(u("将表中显示的行写入CSV文件（UTF-8）"));
    B_beam = new QPushButton(u("梁选型…"), this);
    B_beam->setObjectName(QStringLiteral("B_beam"));
    B_beam->setToolTip(u("按支座、跨度与荷载验算槽钢、工字钢或H型钢，选出最轻的型号 (Ctrl+B)"));
    B_column = new QPushButton(u("柱选型…"), this);
    B_column->setObjectName(QStringLiteral("B_column"));
    B_column->setToolTip(
        u("按长度、计算长度系数与轴力（及弯矩）验算轴心受压或压弯构件，选出最轻的型号 (Ctrl+K)"));
    B_close = new QPushButton(u("关闭"), this);
    B_close->setObjectName(QStringLiteral("B_close"));

    auto* choice = new QHBoxLayout;
    choice->addWidget(buddyLabel("类型(&T)：", CB_family, this));
    choice->addWidget(CB_family);
    choice->addSpacing(12);
    choice->addWidget(buddyLabel("单位(&U)：", CB_unit, this));
    choice->addWidget(CB_unit);
    choice->addSpacing(12);
    choice->addWidget(buddyLabel("型号(&S)：", Edit_search, this));
    choice->addWidget(Edit_search, 1);

    // The requirement's fault or outcome stands right under the field, as wide as the window,
    // since a fault lists the names the table knows.
    auto* requirement = new QGridLayout;
    requirement->addWidget(buddyLabel("要求(&R)：", Edit_require, this), 0, 0);
    requirement->addWidget(Edit_require, 0, 1);
    requirement->addWidget(L_require, 1, 1);
    requirement->setColumnStretch(1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(u("双击或按 Enter 选用该型号；Ctrl+C 复制选中的行"), this), 1);
    buttons->addWidget(B_beam);
    buttons->addWidget(B_column);
    buttons->addWidget(B_export);
    buttons->addWidget(B_close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choice);
    layout->addLayout(requirement);
    layout->addWidget(TV_sizes, 1);
    layout->addLayout(buttons);
}

void SectionTableWindow::createConnections() {
    connect(CB_family, &QComboBox::activated, this,
            guarded(this, &SectionTableWindow::CB_familyChange));
    connect(CB_unit, &QComboBox::activated, this,
            guarded(this, &SectionTableWindow::CB_unitChange));
    connect(Edit_search, &QLineEdit::textChanged, this,
            guarded(this, &SectionTableWindow::Edit_searchChange));
    connect(Edit_require, &QLineEdit::textChanged, this,
            guarded(this, &SectionTableWindow::Edit_requireChange));
    connect(TV_sizes, &QAbstractItemView::activated, this,
            guarded(this, &SectionTableWindow::TV_sizesActivate));
    connect(A_copy, &QAction::triggered, this, guarded(this, &SectionTableWindow::A_copyTrigger));
    connect(B_export, &QPushButton::clicked, this,
            guarded(this, &SectionTableWindow::B_exportClick));
    connect(B_beam, &QPushButton::clicked, this, [this] { emit beamSizingRequested(family()); });
    connect(B_column, &QPushButton::clicked, this,
            [this] { emit columnSizingRequested(family()); });
    auto* column = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    connect(column, &QShortcut::activated, B_column, &QPushButton::click);
    // Ctrl+B sizes a beam here as in the calculator and the section dialog.
    auto* beam = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this);
    connect(beam, &QShortcut::activated, B_beam, &QPushButton::click);
    connect(B_close, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, as in other dialogs; the search and the requirement stay.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void SectionTableWindow::openOn(SectionFamily family, int flagRad) {
    const int item = CB_family->findData(static_cast<int>(family));
    const bool newFamily = item >= 0 && item != CB_family->currentIndex();
    if (newFamily) {
        CB_family->setCurrentIndex(item);
    }
    if (newFamily || flagRad != flagRad_ || model_->table().rows.empty()) {
        flagRad_ = flagRad;
        rebuildTable();
    }
    if (isMinimized()) {
        showNormal();
    }
    show();
    raise();
    activateWindow();
}

void SectionTableWindow::setAngleUnit(int flagRad) {
    if (flagRad != flagRad_) {
        flagRad_ = flagRad;
        rebuildTable();
    }
}

SectionFamily SectionTableWindow::family() const {
    return sectionFamilyAt(CB_family->currentData().toInt()).value_or(SectionFamily::UnequalAngle);
}

void SectionTableWindow::rebuildTable() {
    const TableUnits units =
        CB_unit->currentIndex() == 1 ? TableUnits::Centimetres : TableUnits::Millimetres;
    const bool sameColumns = model_->table().family == family();
    const int sortColumn = sameColumns ? TV_sizes->horizontalHeader()->sortIndicatorSection() : 0;
    const Qt::SortOrder order =
        sameColumns ? TV_sizes->horizontalHeader()->sortIndicatorOrder() : Qt::AscendingOrder;
    // The conditions name columns of the table they were read against; another family's table
    // may have fewer. They are read again against the new table below.
    if (!sameColumns && !filter_->conditions().empty()) {
        filter_->setConditions({});
    }
    model_->setTable(buildPropertyTable(family(), units, flagRad_));
    CB_family->setToolTip(catalogNote(family()));
    TV_sizes->sortByColumn(sortColumn, order);
    TV_sizes->resizeColumnsToContents();
    applyRequirement();
}

void SectionTableWindow::applyRequirement() {
    const ParsedConditions parsed =
        parseConditions(model_->table(), toTextLossy(Edit_require->text()));
    filter_->setConditions(parsed.valueOr({}));
    requirementFaulty_ = !parsed;
    if (!parsed) {
        model_->setMarkedRow(std::nullopt);
        L_require->setText(toQString(conditionErrorMessage(model_->table(), parsed.fault())));
        fitRequireNote();
        showEmptyNote();
        return;
    }
    markLightest();
}

void SectionTableWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitRequireNote();
    showEmptyNote();
}

void SectionTableWindow::fitRequireNote() {
    // The note takes the lines its text wraps to at the width it has, up to three (a fault
    // lists the columns it may name); the Ming face's "_" wants room below the last line.
    const int line = QFontMetrics(font()).height() + 6;
    const int width = L_require->width();
    // A note that quotes a long search is laid out again only when it or its width changes,
    // not at every key in the requirement.
    if (L_require->text() == fittedNote_.text && width == fittedNote_.width) {
        return;
    }
    fittedNote_ = {L_require->text(), width};
    const int wanted =
        L_require->text().isEmpty() || width <= 0 ? line : L_require->heightForWidth(width) + 6;
    L_require->setMinimumHeight(std::clamp(wanted, line, 3 * line));
}

void SectionTableWindow::showEmptyNote() {
    const bool empty = filter_->rowCount() == 0 && model_->rowCount() > 0;
    if (!empty) {
        L_empty->hide();
        return;
    }
    const QString note =
        toQString(noSizeNote(toTextLossy(Edit_search->text()), filter_->searchFindsSizes(),
                             !filter_->conditions().empty()));
    // Right of the size names, which stay over the left of the rows.
    const QTableView* frozen = TV_sizes->frozenView();
    const QRect room = TV_sizes->viewport()->rect().adjusted(frozen->width() + 8, 12, -8, 0);
    if (L_empty->isHidden() || note != L_empty->text() || room.topLeft() != L_empty->pos() ||
        room.width() != L_empty->width()) {
        L_empty->setText(note);
        L_empty->setGeometry(room.x(), room.y(), room.width(),
                             L_empty->heightForWidth(room.width()));
    }
    L_empty->show();
}

void SectionTableWindow::markLightest() {
    showEmptyNote();
    if (filter_->conditions().empty()) {
        model_->setMarkedRow(std::nullopt);
        // A fault stays in view while the search changes, until the requirement is mended.
        if (!requirementFaulty_) {
            L_require->clear();
            fitRequireNote();
        }
        return;
    }
    const std::vector<std::size_t> shown = filter_->shownRows();
    const std::optional<std::size_t> lightest =
        lightestRowMeeting(model_->table(), shown, filter_->conditions());
    model_->setMarkedRow(lightest);
    if (!lightest) {
        // A search that holds no size leaves none whatever the requirement asks.
        L_require->setText(toQString(
            noSizeNote(toTextLossy(Edit_search->text()), filter_->searchFindsSizes(), true)));
        fitRequireNote();
        return;
    }
    const TableRow& row = model_->table().rows[*lightest];
    L_require->setText(
        u("满足条件：%1 个；最轻：%2").arg(shown.size()).arg(toQString(row.cells[0].text)));
    fitRequireNote();
    const QModelIndex at = filter_->mapFromSource(model_->index(static_cast<int>(*lightest), 0));
    TV_sizes->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    TV_sizes->scrollTo(at);
}

void SectionTableWindow::CB_familyChange() {
    rebuildTable();
}

void SectionTableWindow::CB_unitChange() {
    // The requirement is in the units of the headers: its numbers go with them, so that it
    // still asks for the same sizes.
    const TableUnits units =
        CB_unit->currentIndex() == 1 ? TableUnits::Centimetres : TableUnits::Millimetres;
    const Text typed = toTextLossy(Edit_require->text());
    const Text converted = requirementInUnits(model_->table(), typed, units);
    if (converted != typed) {
        // read once, against the new table, by the rebuild below
        const QSignalBlocker quiet(Edit_require);
        Edit_require->setText(toQString(converted));
    }
    rebuildTable();
}

void SectionTableWindow::Edit_searchChange() {
    filter_->setSearch(toTextLossy(Edit_search->text()));
    markLightest();
}

void SectionTableWindow::Edit_requireChange() {
    applyRequirement();
}

void SectionTableWindow::TV_sizesActivate() {
    const QModelIndex current = TV_sizes->currentIndex();
    if (!current.isValid()) {
        return;
    }
    emit sizeChosen(model_->table().family, filter_->mapToSource(current).row());
}

void SectionTableWindow::A_copyTrigger() {
    QModelIndexList selected = TV_sizes->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        return;
    }
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : selected) {
        rows.push_back(static_cast<std::size_t>(filter_->mapToSource(index).row()));
    }
    QGuiApplication::clipboard()->setText(toQString(tableTsv(model_->table(), rows)));
}

void SectionTableWindow::B_exportClick() {
    const QString name = toQString(familyItemText(family())) + QStringLiteral(".csv");
    auto* dialog = new QFileDialog(this, u("导出CSV"), QDir(exportFolder()).filePath(name),
                                   u("CSV 文件 (*.csv)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    connect(dialog, &QFileDialog::fileSelected, this,
            [this](const QString& path) { runGuarded(this, [&] { exportTo(path); }); });
    dialog->open();
}

void SectionTableWindow::exportTo(const QString& path) {
    rememberExportFolder(path);
    // The byte-order mark tells spreadsheet programs that the Chinese headers are UTF-8.
    const std::string csv =
        "\xEF\xBB\xBF" + toUtf8(tableCsv(model_->table(), filter_->shownRows()));
    const Check<FileWriteFault> written =
        writeWholeFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
    if (written) {
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, u("导出CSV"),
                                notWrittenMessage(path, written.fault()), QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace engcalc
