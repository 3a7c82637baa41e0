#include "beam_sizing_window.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>

#include "beam_drawing.h"
#include "buddy_label.h"
#include "checked_sizes_model.h"
#include "codec.h"
#include "design_form.h"
#include "error_report.h"
#include "fonts.h"
#include "keep_on_screen.h"
#include "qt_text.h"

namespace engcalc {
namespace {

constexpr QSize K_open_size{1320, 680};

// The checks every size gets, whose figures and ratios make the table's columns.
std::vector<DesignCheck> beamChecksOfAnySize() {
    BeamInput probe;
    probe.span = 1;
    const auto result = checkBeam(probe);
    return result && !result->sizes.empty() ? result->sizes.front().checks
                                            : std::vector<DesignCheck>();
}

BeamPicture pictureOf(const BeamInput& input, const BeamSizeCheck& size) {
    BeamPicture picture;
    picture.size = toQString(size.size.shortName);
    picture.loads = size.loading(input);
    picture.diagrams = sampleDiagrams(picture.loads);
    return picture;
}

} // namespace

BeamSizingWindow::BeamSizingWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BeamSizingWindow"));
    setWindowTitle(u("梁选型"));
    setFont(pixelFont(K_song, 14));
    createControls();
    createConnections();
    openBesideTheCalculator(this, K_open_size);
    recompute();
}

void BeamSizingWindow::createControls() {
    CB_support = new QComboBox(this);
    CB_support->setObjectName(QStringLiteral("CB_support"));
    fillItems(CB_support, beamSupportItems());
    // The first start's inputs until the kept ones are restored.
    const BeamFormTexts& first = firstBeamForm();
    Edit_span = numberField("Edit_span", this);
    Edit_span->setText(toQString(first.span));
    Edit_gk = numberField("Edit_gk", this);
    Edit_gk->setText(toQString(first.gk));
    Edit_qk = numberField("Edit_qk", this);
    Edit_qk->setText(toQString(first.qk));
    Edit_Gk = numberField("Edit_Gk", this);
    Edit_Gk->setText(toQString(first.Gk));
    Edit_Qk = numberField("Edit_Qk", this);
    Edit_Qk->setText(toQString(first.Qk));
    for (QLineEdit* load : {Edit_gk, Edit_qk, Edit_Gk, Edit_Qk}) {
        load->setPlaceholderText(QStringLiteral("0"));
    }
    L_point = new QLabel(this);
    L_point->setObjectName(QStringLiteral("L_point"));
    CB_grade = new QComboBox(this);
    CB_grade->setObjectName(QStringLiteral("CB_grade"));
    fillItems(CB_grade, steelGradeItems());
    CB_limit = new QComboBox(this);
    CB_limit->setObjectName(QStringLiteral("CB_limit"));
    CB_limit->setEditable(true);
    CB_limit->setInsertPolicy(QComboBox::NoInsert);
    fillItems(CB_limit, deflectionLimitItems());
    CB_limit->lineEdit()->setObjectName(QStringLiteral("Edit_limit"));
    CB_limit->lineEdit()->setValidator(new Cp936Validator(CB_limit->lineEdit()));
    CB_limit->lineEdit()->setMaxLength(24);
    CB_limit->setToolTip(u("挠度容许值 l/n 的 n：选 250、400 或输入"));
    CB_limit->setEditText(toQString(first.limit));
    Edit_gammaG = numberField("Edit_gammaG", this);
    Edit_gammaG->setText(toQString(first.gammaG));
    Edit_gammaQ = numberField("Edit_gammaQ", this);
    Edit_gammaQ->setText(toQString(first.gammaQ));
    CK_self = new QCheckBox(u("计入自重(&W)"), this);
    CK_self->setObjectName(QStringLiteral("CK_self"));
    CK_self->setChecked(first.selfWeight);
    CK_self->setToolTip(u("自重 g = 理论重量 × 9.80665/1000 kN/m，计入永久荷载"));
    CB_restraint = new QComboBox(this);
    CB_restraint->setObjectName(QStringLiteral("CB_restraint"));
    fillItems(CB_restraint, restraintItems());
    CB_restraint->setCurrentIndex(first.restraint);
    CB_restraint->setToolTip(
        u("受压翼缘的侧向支承：铺板与受压翼缘牢固相连时不验算整体稳定（6.2.1）；否则在两支座处"
          "及其间 n 个等间距点有侧向支承，l1 = L/(n + 1)，按附录C验算整体稳定（仅简支梁）"));
    Edit_braces = numberField("Edit_braces", this);
    Edit_braces->setText(toQString(first.braces));
    Edit_braces->setToolTip(u("跨中等间距侧向支承点的个数 n"));
    CB_loadAt = new QComboBox(this);
    CB_loadAt->setObjectName(QStringLiteral("CB_loadAt"));
    fillItems(CB_loadAt, loadHeightItems());
    CB_loadAt->setToolTip(u("荷载作用于上翼缘或下翼缘，决定表C.0.1、C.0.2取用的项次"));
    CB_family = new QComboBox(this);
    CB_family->setObjectName(QStringLiteral("CB_family"));
    fillItems(CB_family, beamFamilyItems());
    CB_family->setCurrentIndex(first.family);
    CB_series = new QComboBox(this);
    CB_series->setObjectName(QStringLiteral("CB_series"));
    fillItems(CB_series, hSeriesItems());
    CB_series->setToolTip(u("H型钢：全部，或宽翼缘 HW、中翼缘 HM、窄翼缘 HN"));

    auto* inputs = new QGroupBox(u("输入"), this);
    auto* form = new QFormLayout(inputs);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(buddyLabel("支座(&S)：", CB_support, inputs), CB_support);
    form->addRow(buddyLabel("跨度 L(&L)：", Edit_span, inputs), withUnit(Edit_span, "m", inputs));
    form->addRow(buddyLabel("均布永久 gk(&G)：", Edit_gk, inputs),
                 withUnit(Edit_gk, "kN/m", inputs));
    form->addRow(buddyLabel("均布可变 qk(&Q)：", Edit_qk, inputs),
                 withUnit(Edit_qk, "kN/m", inputs));
    form->addRow(L_point);
    form->addRow(buddyLabel("集中永久 Gk(&K)：", Edit_Gk, inputs), withUnit(Edit_Gk, "kN", inputs));
    form->addRow(buddyLabel("集中可变 Qk(&V)：", Edit_Qk, inputs), withUnit(Edit_Qk, "kN", inputs));
    form->addRow(buddyLabel("钢号(&R)：", CB_grade, inputs), CB_grade);
    form->addRow(buddyLabel("挠度限值 l/(&N)：", CB_limit, inputs), CB_limit);
    form->addRow(buddyLabel("γG(&1)：", Edit_gammaG, inputs), Edit_gammaG);
    form->addRow(buddyLabel("γQ(&2)：", Edit_gammaQ, inputs), Edit_gammaQ);
    form->addRow(CK_self);
    form->addRow(buddyLabel("侧向支承(&B)：", CB_restraint, inputs), CB_restraint);
    form->addRow(buddyLabel("跨中支承点数 n：", Edit_braces, inputs), Edit_braces);
    form->addRow(buddyLabel("荷载作用于(&P)：", CB_loadAt, inputs), CB_loadAt);
    form->addRow(buddyLabel("类型(&T)：", CB_family, inputs), CB_family);
    form->addRow(buddyLabel("系列(&H)：", CB_series, inputs), CB_series);

    W_beam = new BeamDrawing(this);
    model_ = new CheckedSizesModel(beamChecksOfAnySize(), this);
    const SizingWindowParts parts = buildSizingWindow(this, inputs, W_beam, model_);
    L_fault = parts.fault;
    sorted_ = parts.sorted;
    TV_sizes = parts.sizes;
    L_unchecked = parts.unchecked;
    sheetPage_ = parts.sheet;
    M_sheet = sheetPage_.text;
    A_copy = parts.copy;
    B_export = parts.exportButton;
}

void BeamSizingWindow::createConnections() {
    const auto changed = guarded(this, &BeamSizingWindow::recompute);
    for (QLineEdit* edit :
         {Edit_span, Edit_gk, Edit_qk, Edit_Gk, Edit_Qk, Edit_gammaG, Edit_gammaQ}) {
        connect(edit, &QLineEdit::textChanged, this, changed);
    }
    connect(CB_limit, &QComboBox::editTextChanged, this, changed);
    for (QComboBox* combo : {CB_support, CB_grade, CB_family, CB_series}) {
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    }
    connect(CK_self, &QCheckBox::toggled, this, changed);
    connect(CB_restraint, &QComboBox::currentIndexChanged, this, changed);
    connect(CB_loadAt, &QComboBox::currentIndexChanged, this, changed);
    connect(Edit_braces, &QLineEdit::textChanged, this, changed);
    for (QLineEdit* particular : sheetPage_.fields()) {
        connect(particular, &QLineEdit::textChanged, this,
                guarded(this, &BeamSizingWindow::showSelected));
    }
    connect(TV_sizes->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guarded(this, &BeamSizingWindow::showSelected));
    connect(TV_sizes, &QAbstractItemView::activated, this,
            guarded(this, &BeamSizingWindow::TV_sizesActivate));
    connect(A_copy, &QAction::triggered, this, guarded(this, &BeamSizingWindow::A_copyTrigger));
    connect(B_export, &QPushButton::clicked, this, guarded(this, &BeamSizingWindow::B_exportClick));
}

void BeamSizingWindow::openOn(std::optional<SectionFamily> family) {
    openDesignWindowOn(this, CB_family, K_beam_families, family);
}

BeamFormTexts BeamSizingWindow::formTexts() const {
    BeamFormTexts texts;
    texts.support = CB_support->currentIndex();
    texts.span = toTextLossy(Edit_span->text());
    texts.gk = toTextLossy(Edit_gk->text());
    texts.qk = toTextLossy(Edit_qk->text());
    texts.Gk = toTextLossy(Edit_Gk->text());
    texts.Qk = toTextLossy(Edit_Qk->text());
    texts.grade = CB_grade->currentIndex();
    texts.limit = toTextLossy(CB_limit->currentText());
    texts.gammaG = toTextLossy(Edit_gammaG->text());
    texts.gammaQ = toTextLossy(Edit_gammaQ->text());
    texts.selfWeight = CK_self->isChecked();
    texts.restraint = CB_restraint->currentIndex();
    texts.braces = toTextLossy(Edit_braces->text());
    texts.loadHeight = CB_loadAt->currentIndex();
    texts.family = CB_family->currentIndex();
    texts.series = CB_series->currentIndex();
    return texts;
}

void BeamSizingWindow::recompute() {
    const bool cantilever = CB_support->currentIndex() == static_cast<int>(BeamSupport::Cantilever);
    L_point->setText(cantilever ? u("集中荷载作用于自由端：") : u("集中荷载作用于跨中："));
    const bool hBeam = CB_family->currentIndex() >= 0 &&
                       K_beam_families[static_cast<std::size_t>(CB_family->currentIndex())] ==
                           SectionFamily::HBeam;
    CB_series->setEnabled(hBeam);
    const auto restraint = static_cast<RestraintItem>(CB_restraint->currentIndex());
    Edit_braces->setEnabled(restraint == RestraintItem::Braces);
    CB_loadAt->setEnabled(restraint != RestraintItem::Deck);

    // The selection that follows is the window's, not a size the user looked at.
    recomputing_ = true;
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{recomputing_};
    const auto input = readBeamForm(formTexts());
    auto result =
        input ? checkBeam(input.value()) : Outcome<BeamResult, BeamInputFault>(input.fault());
    if (!result) {
        // No figure of an earlier input stays on screen beside the fault.
        result_ = {};
        model_->setSizes({}, std::nullopt);
        L_unchecked->clear();
        L_fault->setText(toQString(beamFaultText(result.fault())));
        setFaultShown(true);
        showSelected();
        return;
    }
    setFaultShown(false);
    input_ = input.value();
    // Each item says itself what is left out.
    QString unchecked;
    const std::vector<Text> notChecked = beamNotChecked(input_);
    for (std::size_t i = 0; i < notChecked.size(); ++i) {
        unchecked += (i == 0 ? QString() : u("；")) + toQString(notChecked[i]);
    }
    L_unchecked->setText(unchecked + u("。"));
    result_ = std::move(result).value();
    std::vector<CheckedSize> rows;
    rows.reserve(result_.sizes.size());
    for (const BeamSizeCheck& size : result_.sizes) {
        rows.push_back(checkedSize(size));
    }
    model_->setSizes(std::move(rows), result_.lightest);
    const BeamResult& shown = result_;
    std::optional<std::size_t> select = shown.lightest;
    if (shown.lightest) {
        const BeamSizeCheck& lightest = shown.sizes[*shown.lightest];
        std::size_t passing = 0;
        for (const BeamSizeCheck& size : shown.sizes) {
            passing += size.verdict.passes ? 1 : 0;
        }
        L_fault->setText(u("满足全部验算：%1 个；最轻：%2（%3 kg/m，控制：%4）")
                             .arg(passing)
                             .arg(toQString(lightest.size.name),
                                  QString::number(lightest.size.weight, 'f', 3),
                                  toQString(checkName(lightest.verdict.governing))));
    } else {
        L_fault->setText(toQString(cp936("没有满足全部验算的型号")));
        // The size the user looked at last stays selected, to see by how much it fails.
        for (std::size_t i = 0; i < shown.sizes.size() && looked_; ++i) {
            if (looked_->family == input_.family && shown.sizes[i].size.row == looked_->row) {
                select = i;
            }
        }
        if (!select && !shown.sizes.empty()) {
            select = 0;
        }
    }
    if (select) {
        const QModelIndex at = sorted_->mapFromSource(model_->index(static_cast<int>(*select), 0));
        TV_sizes->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        TV_sizes->scrollTo(at);
    }
    showSelected();
}

void BeamSizingWindow::setFaultShown(bool fault) {
    // A fault reads out at once beside the fields; the summary of the results does not.
    QFont font = L_fault->font();
    font.setBold(fault);
    L_fault->setFont(font);
}

const BeamSizeCheck* BeamSizingWindow::selectedSize() const {
    const QModelIndex current = TV_sizes->currentIndex();
    if (!current.isValid()) {
        return nullptr;
    }
    const int row = sorted_->mapToSource(current).row();
    const auto& sizes = result_.sizes;
    return row >= 0 && static_cast<std::size_t>(row) < sizes.size()
               ? &sizes[static_cast<std::size_t>(row)]
               : nullptr;
}

SheetParticulars BeamSizingWindow::particulars() const {
    return sheetPage_.particulars();
}

void BeamSizingWindow::showSelected() {
    const BeamSizeCheck* size = selectedSize();
    if (!size) {
        W_beam->setPicture(std::nullopt);
        M_sheet->clear();
        return;
    }
    if (!recomputing_) {
        looked_ = Looked{input_.family, size->size.row};
    }
    W_beam->setPicture(pictureOf(input_, *size));
    M_sheet->setPlainText(toQString(sheetPlainText(*sheet())));
}

std::optional<CalculationSheet> BeamSizingWindow::sheet() const {
    const BeamSizeCheck* size = selectedSize();
    if (!size) {
        return std::nullopt;
    }
    const bool lightest = result_.lightest && &result_.sizes[*result_.lightest] == size;
    return beamSheet(input_, *size, lightest, particulars());
}

void BeamSizingWindow::TV_sizesActivate() {
    if (const BeamSizeCheck* size = selectedSize()) {
        emit sizeChosen(input_.family, static_cast<int>(size->size.row));
    }
}

void BeamSizingWindow::A_copyTrigger() {
    if (const auto shown = sheet()) {
        QGuiApplication::clipboard()->setText(toQString(sheetPlainText(*shown)));
    }
}

void BeamSizingWindow::B_exportClick() {
    if (const BeamSizeCheck* size = selectedSize()) {
        askSheetPath(this, u("梁选型_") + toQString(size->size.name),
                     [this](const QString& path) { exportTo(path); });
    }
}

void BeamSizingWindow::exportTo(const QString& path) {
    const BeamSizeCheck* size = selectedSize();
    const std::optional<CalculationSheet> shown = sheet();
    if (!size || !shown) {
        return;
    }
    const BeamPicture picture = pictureOf(input_, *size);
    exportSheet(
        this, path, *shown, particulars(),
        [&](QPainter& painter, const QRectF& area, const QPalette& palette) {
            paintBeamPicture(painter, area, picture, palette);
        },
        size->size);
}

} // namespace engcalc
