#include "column_sizing_window.h"

#include <QAction>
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

#include "beam_column_sheet.h"
#include "buddy_label.h"
#include "checked_sizes_model.h"
#include "codec.h"
#include "column_drawing.h"
#include "column_sheet.h"
#include "error_report.h"
#include "fonts.h"
#include "keep_on_screen.h"
#include "qt_text.h"

namespace engcalc {
namespace {

constexpr QSize K_open_size{1360, 680};

std::vector<Text> gradeItems() {
    std::vector<Text> items;
    for (std::size_t i = 0; i < K_steel_grade_count; ++i) {
        items.emplace_back(steelGradeName(static_cast<SteelGrade>(i)));
    }
    return items;
}

std::vector<Text> seriesItems() {
    return {hSeriesName(HSeries::All), hSeriesName(HSeries::HW), hSeriesName(HSeries::HM),
            hSeriesName(HSeries::HN)};
}

// A μ: an ideal end condition chosen, or a factor typed.
QComboBox* muField(const char* name, const char* edit, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    fillItems(combo, endConditionItems());
    combo->lineEdit()->setObjectName(QLatin1String(edit));
    combo->lineEdit()->setValidator(new Cp936Validator(combo->lineEdit()));
    combo->lineEdit()->setMaxLength(24);
    combo->setToolTip(u("计算长度系数：选理想端部条件，或输入一个数"));
    return combo;
}

// The checks any size of either member gets, whose figures and ratios make the columns.
std::vector<DesignCheck> columnChecks() {
    ColumnInput probe;
    probe.member.length = 1;
    const auto result = checkColumn(probe);
    return result && !result->sizes.empty() ? result->sizes.front().checks
                                            : std::vector<DesignCheck>();
}

std::vector<DesignCheck> beamColumnChecks() {
    BeamColumnInput probe;
    probe.member.length = 1;
    const auto result = checkBeamColumn(probe);
    return result && !result->sizes.empty() ? result->sizes.front().checks
                                            : std::vector<DesignCheck>();
}

template <typename Result> std::vector<CheckedSize> shownSizes(const Result& result) {
    std::vector<CheckedSize> rows;
    rows.reserve(result.sizes.size());
    for (const auto& size : result.sizes) {
        rows.push_back(checkedSize(size));
    }
    return rows;
}

} // namespace

ColumnSizingWindow::ColumnSizingWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ColumnSizingWindow"));
    setWindowTitle(u("柱选型"));
    setFont(pixelFont(K_song, 14));
    createControls();
    createConnections();
    openBesideTheCalculator(this, K_open_size);
    recompute();
}

void ColumnSizingWindow::createControls() {
    const ColumnFormTexts first = firstColumnForm();
    CB_family = new QComboBox(this);
    CB_family->setObjectName(QStringLiteral("CB_family"));
    fillItems(CB_family, columnFamilyItems());
    CB_family->setCurrentIndex(first.family);
    CB_series = new QComboBox(this);
    CB_series->setObjectName(QStringLiteral("CB_series"));
    fillItems(CB_series, seriesItems());
    CB_series->setToolTip(u("H型钢：全部，或宽翼缘 HW、中翼缘 HM、窄翼缘 HN"));
    CB_grade = new QComboBox(this);
    CB_grade->setObjectName(QStringLiteral("CB_grade"));
    fillItems(CB_grade, gradeItems());
    const auto field = [this](const char* name, const Text& text) {
        QLineEdit* edit = numberField(name, this);
        edit->setText(toQString(text));
        return edit;
    };
    Edit_length = field("Edit_length", first.length);
    CB_muX = muField("CB_muX", "Edit_muX", this);
    CB_muX->setEditText(toQString(first.muX));
    CB_muY = muField("CB_muY", "Edit_muY", this);
    CB_muY->setEditText(toQString(first.muY));
    Edit_NGk = field("Edit_NGk", first.NGk);
    Edit_NQk = field("Edit_NQk", first.NQk);
    CB_moment = new QComboBox(this);
    CB_moment->setObjectName(QStringLiteral("CB_moment"));
    fillItems(CB_moment, momentItems());
    CB_moment->setToolTip(u("绕强轴的弯矩：无则按轴心受压构件验算（7.2），否则按压弯构件验算"
                            "（8.1.1、8.2.1），平面外仅两端有侧向支承"));
    Edit_MGk = field("Edit_MGk", first.MGk);
    Edit_MQk = field("Edit_MQk", first.MQk);
    Edit_ratio = field("Edit_ratio", first.ratio);
    Edit_ratio->setToolTip(u("另一端弯矩 M2 = r·M1，−1 ≤ r ≤ 1；同号为单曲率弯曲"));
    Edit_gk = field("Edit_gk", first.gk);
    Edit_qk = field("Edit_qk", first.qk);
    Edit_Gk = field("Edit_Gk", first.Gk);
    Edit_Qk = field("Edit_Qk", first.Qk);
    for (QLineEdit* load :
         {Edit_NGk, Edit_NQk, Edit_MGk, Edit_MQk, Edit_gk, Edit_qk, Edit_Gk, Edit_Qk}) {
        load->setPlaceholderText(QStringLiteral("0"));
    }
    Edit_gammaG = field("Edit_gammaG", first.gammaG);
    Edit_gammaQ = field("Edit_gammaQ", first.gammaQ);
    Edit_limitLambda = field("Edit_limitLambda", first.limitLambda);
    Edit_limitLambda->setToolTip(u("容许长细比 [λ]（表7.4.6）；0 不验算长细比"));

    auto* inputs = new QGroupBox(u("输入"), this);
    auto* form = new QFormLayout(inputs);
    form_ = form;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(buddyLabel("类型(&T)：", CB_family, inputs), CB_family);
    form->addRow(buddyLabel("系列(&H)：", CB_series, inputs), CB_series);
    form->addRow(buddyLabel("钢号(&R)：", CB_grade, inputs), CB_grade);
    form->addRow(buddyLabel("长度 L(&L)：", Edit_length, inputs),
                 withUnit(Edit_length, "m", inputs));
    form->addRow(buddyLabel("μx(&X)：", CB_muX, inputs), CB_muX);
    form->addRow(buddyLabel("μy(&Y)：", CB_muY, inputs), CB_muY);
    form->addRow(buddyLabel("轴力永久 NGk(&G)：", Edit_NGk, inputs),
                 withUnit(Edit_NGk, "kN", inputs));
    form->addRow(buddyLabel("轴力可变 NQk(&Q)：", Edit_NQk, inputs),
                 withUnit(Edit_NQk, "kN", inputs));
    form->addRow(buddyLabel("弯矩(&M)：", CB_moment, inputs), CB_moment);
    const auto row = [&](const char* label, QLineEdit* edit, const char* unit) {
        QWidget* box = unit ? withUnit(edit, unit, inputs) : edit;
        form->addRow(buddyLabel(label, edit, inputs), box);
        return box;
    };
    endRows_ = {{row("端弯矩永久 MGk：", Edit_MGk, "kN·m"), Edit_MGk},
                {row("端弯矩可变 MQk：", Edit_MQk, "kN·m"), Edit_MQk},
                {row("端弯矩比 r：", Edit_ratio, nullptr), Edit_ratio}};
    uniformRows_ = {{row("均布永久 gk：", Edit_gk, "kN/m"), Edit_gk},
                    {row("均布可变 qk：", Edit_qk, "kN/m"), Edit_qk}};
    pointRows_ = {{row("跨中集中永久 Gk：", Edit_Gk, "kN"), Edit_Gk},
                  {row("跨中集中可变 Qk：", Edit_Qk, "kN"), Edit_Qk}};
    form->addRow(buddyLabel("γG(&1)：", Edit_gammaG, inputs), Edit_gammaG);
    form->addRow(buddyLabel("γQ(&2)：", Edit_gammaQ, inputs), Edit_gammaQ);
    axialRows_ = {{row("[λ](&A)：", Edit_limitLambda, nullptr), Edit_limitLambda}};

    W_column = new ColumnDrawing(this);
    columnModel_ = new CheckedSizesModel(columnChecks(), this);
    beamColumnModel_ = new CheckedSizesModel(beamColumnChecks(), this);
    const SizingWindowParts parts = buildSizingWindow(this, inputs, W_column, columnModel_);
    L_fault = parts.fault;
    sorted_ = parts.sorted;
    TV_sizes = parts.sizes;
    L_unchecked = parts.unchecked;
    sheetPage_ = parts.sheet;
    A_copy = parts.copy;
    B_export = parts.exportButton;
    showMomentFields();
}

void ColumnSizingWindow::createConnections() {
    const auto changed = guarded(this, &ColumnSizingWindow::recompute);
    for (QLineEdit* edit :
         {Edit_length, Edit_NGk, Edit_NQk, Edit_MGk, Edit_MQk, Edit_ratio, Edit_gk, Edit_qk,
          Edit_Gk, Edit_Qk, Edit_gammaG, Edit_gammaQ, Edit_limitLambda}) {
        connect(edit, &QLineEdit::textChanged, this, changed);
    }
    for (QComboBox* mu : {CB_muX, CB_muY}) {
        connect(mu, &QComboBox::editTextChanged, this, changed);
    }
    for (QComboBox* combo : {CB_family, CB_series, CB_grade, CB_moment}) {
        connect(combo, &QComboBox::currentIndexChanged, this, changed);
    }
    for (QLineEdit* particular : sheetPage_.fields()) {
        connect(particular, &QLineEdit::textChanged, this,
                guarded(this, &ColumnSizingWindow::showSelected));
    }
    connect(TV_sizes->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            guarded(this, &ColumnSizingWindow::showSelected));
    connect(TV_sizes, &QAbstractItemView::activated, this,
            guarded(this, &ColumnSizingWindow::TV_sizesActivate));
    connect(A_copy, &QAction::triggered, this, guarded(this, &ColumnSizingWindow::A_copyTrigger));
    connect(B_export, &QPushButton::clicked, this,
            guarded(this, &ColumnSizingWindow::B_exportClick));
}

void ColumnSizingWindow::openOn(std::optional<SectionFamily> family) {
    openDesignWindowOn(this, CB_family, K_column_families, family);
}

ColumnFormTexts ColumnSizingWindow::formTexts() const {
    ColumnFormTexts t;
    t.family = CB_family->currentIndex();
    t.series = CB_series->currentIndex();
    t.grade = CB_grade->currentIndex();
    t.length = toTextLossy(Edit_length->text());
    t.muX = toTextLossy(CB_muX->currentText());
    t.muY = toTextLossy(CB_muY->currentText());
    t.NGk = toTextLossy(Edit_NGk->text());
    t.NQk = toTextLossy(Edit_NQk->text());
    t.moment = CB_moment->currentIndex();
    t.MGk = toTextLossy(Edit_MGk->text());
    t.MQk = toTextLossy(Edit_MQk->text());
    t.ratio = toTextLossy(Edit_ratio->text());
    t.gk = toTextLossy(Edit_gk->text());
    t.qk = toTextLossy(Edit_qk->text());
    t.Gk = toTextLossy(Edit_Gk->text());
    t.Qk = toTextLossy(Edit_Qk->text());
    t.gammaG = toTextLossy(Edit_gammaG->text());
    t.gammaQ = toTextLossy(Edit_gammaQ->text());
    t.limitLambda = toTextLossy(Edit_limitLambda->text());
    return t;
}

void ColumnSizingWindow::showMomentFields() {
    QFormLayout* form = form_;
    const auto moment = static_cast<MomentItem>(std::max(0, CB_moment->currentIndex()));
    const auto show = [form](const auto& rows, bool on) {
        for (const auto& [box, edit] : rows) {
            form->setRowVisible(box, on);
            edit->setEnabled(on);
        }
    };
    show(endRows_, moment == MomentItem::EndMoments);
    show(uniformRows_, moment == MomentItem::Uniform);
    show(pointRows_, moment == MomentItem::Point);
    show(axialRows_, moment == MomentItem::None);
}

void ColumnSizingWindow::recompute() {
    const bool hBeam = CB_family->currentIndex() >= 0 &&
                       K_column_families[static_cast<std::size_t>(CB_family->currentIndex())] ==
                           SectionFamily::HBeam;
    CB_series->setEnabled(hBeam);
    showMomentFields();

    recomputing_ = true;
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{recomputing_};
    // The size the user looked at stays selected while it is still listed.
    const std::optional<std::size_t> looked = selectedIndex();
    std::optional<std::size_t> lookedRow;
    if (looked) {
        lookedRow =
            static_cast<const CheckedSizesModel*>(sorted_->sourceModel())->sizes()[*looked].row;
    }

    const auto request = readColumnForm(formTexts());
    CheckedSizesModel* model = columnModel_;
    std::vector<Text> notChecked;
    QString fault;
    request_.reset();
    if (!request) {
        fault = toQString(columnFaultText(request.fault()));
        columnModel_->setSizes({}, std::nullopt);
        beamColumnModel_->setSizes({}, std::nullopt);
        model = std::holds_alternative<ColumnResult>(result_) ? columnModel_ : beamColumnModel_;
    } else if (const auto* column = std::get_if<ColumnInput>(&*request)) {
        ColumnResult result = checkColumn(*column).value();
        columnModel_->setSizes(shownSizes(result), result.lightest);
        result_ = std::move(result);
        notChecked = columnNotChecked(*column);
        request_ = *request;
    } else {
        const auto& bent = std::get<BeamColumnInput>(*request);
        BeamColumnResult result = checkBeamColumn(bent).value();
        beamColumnModel_->setSizes(shownSizes(result), result.lightest);
        result_ = std::move(result);
        notChecked = beamColumnNotChecked(bent);
        model = beamColumnModel_;
        request_ = *request;
    }
    if (sorted_->sourceModel() != model) {
        sorted_->setSourceModel(model);
        TV_sizes->sortByColumn(CheckedSizesModel::Name, Qt::AscendingOrder);
    }
    QString unchecked;
    for (std::size_t i = 0; i < notChecked.size(); ++i) {
        unchecked += (i == 0 ? QString() : u("；")) + toQString(notChecked[i]);
    }
    L_unchecked->setText(unchecked.isEmpty() ? QString() : unchecked + u("。"));

    QFont bold = L_fault->font();
    bold.setBold(!fault.isEmpty());
    L_fault->setFont(bold);
    std::optional<std::size_t> select = model->lightest();
    if (!fault.isEmpty()) {
        L_fault->setText(fault);
    } else if (const auto lightest = model->lightest()) {
        const CheckedSize& size = model->sizes()[*lightest];
        std::size_t passing = 0;
        for (const CheckedSize& s : model->sizes()) {
            passing += s.verdict.passes ? 1u : 0u;
        }
        L_fault->setText(u("满足全部验算：%1 个；最轻：%2（%3 kg/m，控制：%4）")
                             .arg(passing)
                             .arg(toQString(size.name), QString::number(size.weight, 'f', 3),
                                  toQString(checkName(size.verdict.governing))));
    } else {
        L_fault->setText(toQString(cp936("没有满足全部验算的型号")));
        for (std::size_t i = 0; i < model->sizes().size() && lookedRow; ++i) {
            if (model->sizes()[i].row == *lookedRow) {
                select = i;
            }
        }
        if (!select && !model->sizes().empty()) {
            select = 0;
        }
    }
    if (select) {
        const QModelIndex at = sorted_->mapFromSource(model->index(static_cast<int>(*select), 0));
        TV_sizes->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
        TV_sizes->scrollTo(at);
    }
    showSelected();
}

std::optional<std::size_t> ColumnSizingWindow::selectedIndex() const {
    const QModelIndex current = TV_sizes->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    const int row = sorted_->mapToSource(current).row();
    const auto* model = static_cast<const CheckedSizesModel*>(sorted_->sourceModel());
    return row >= 0 && static_cast<std::size_t>(row) < model->sizes().size()
               ? std::optional<std::size_t>(static_cast<std::size_t>(row))
               : std::nullopt;
}

std::optional<ColumnPicture> ColumnSizingWindow::picture() const {
    const std::optional<std::size_t> at = selectedIndex();
    if (!at || !request_) {
        return std::nullopt;
    }
    ColumnPicture p;
    if (const auto* column = std::get_if<ColumnResult>(&result_)) {
        if (*at >= column->sizes.size()) {
            return std::nullopt;
        }
        const ColumnSizeCheck& c = column->sizes[*at];
        const MemberInput& m = std::get<ColumnInput>(*request_).member;
        p = {c.size, m.length, m.muX, m.muY, c.N, std::nullopt, 0, 0, 0, QString()};
        const bool angle = isAngleFamily(c.size.family);
        p.axis = c.axis == MemberAxis::X ? (angle ? u("u") : u("x")) : (angle ? u("v") : u("y"));
        return p;
    }
    const auto& bent = std::get<BeamColumnResult>(result_);
    if (*at >= bent.sizes.size()) {
        return std::nullopt;
    }
    const BeamColumnSizeCheck& c = bent.sizes[*at];
    const BeamColumnInput& in = std::get<BeamColumnInput>(*request_);
    p = {c.size, in.member.length, in.member.muX, in.member.muY, c.N, in.moment, 0, 0,
         0,      QString()};
    if (in.moment == MomentCase::EndMoments) {
        p.M1 = c.load;
        p.M2 = c.M2;
    } else {
        p.Mmid = c.Mx;
    }
    if (c.verdict.governing == CheckKind::InPlaneStability) {
        p.axis = u("x");
    } else if (c.verdict.governing == CheckKind::OutOfPlaneStability) {
        p.axis = u("y");
    }
    return p;
}

std::optional<CalculationSheet> ColumnSizingWindow::sheet() const {
    const std::optional<std::size_t> at = selectedIndex();
    if (!at || !request_) {
        return std::nullopt;
    }
    const auto* model = static_cast<const CheckedSizesModel*>(sorted_->sourceModel());
    const std::size_t row = model->sizes()[*at].row;
    const bool lightest = model->lightest() == at;
    if (const auto* column = std::get_if<ColumnInput>(&*request_)) {
        const auto checked = checkColumnSize(*column, row);
        if (!checked || !*checked) {
            return std::nullopt;
        }
        return columnSheet(*column, **checked, lightest, sheetPage_.particulars());
    }
    const auto& bent = std::get<BeamColumnInput>(*request_);
    const auto checked = checkBeamColumnSize(bent, row);
    if (!checked || !*checked) {
        return std::nullopt;
    }
    return beamColumnSheet(bent, **checked, lightest, sheetPage_.particulars());
}

void ColumnSizingWindow::showSelected() {
    W_column->setPicture(picture());
    const std::optional<CalculationSheet> shown = sheet();
    if (shown) {
        sheetPage_.text->setPlainText(toQString(sheetPlainText(*shown)));
    } else {
        sheetPage_.text->clear();
    }
}

void ColumnSizingWindow::TV_sizesActivate() {
    const std::optional<std::size_t> at = selectedIndex();
    if (!at || !request_) {
        return;
    }
    const auto* model = static_cast<const CheckedSizesModel*>(sorted_->sourceModel());
    const MemberInput& member = std::holds_alternative<ColumnInput>(*request_)
                                    ? std::get<ColumnInput>(*request_).member
                                    : std::get<BeamColumnInput>(*request_).member;
    emit sizeChosen(member.family, static_cast<int>(model->sizes()[*at].row));
}

void ColumnSizingWindow::A_copyTrigger() {
    if (const auto shown = sheet()) {
        QGuiApplication::clipboard()->setText(toQString(sheetPlainText(*shown)));
    }
}

void ColumnSizingWindow::B_exportClick() {
    const std::optional<std::size_t> at = selectedIndex();
    if (!at) {
        return;
    }
    const auto* model = static_cast<const CheckedSizesModel*>(sorted_->sourceModel());
    askSheetPath(this, u("柱选型_") + toQString(model->sizes()[*at].name),
                 [this](const QString& path) {
                     const std::optional<CalculationSheet> shown = sheet();
                     const std::optional<ColumnPicture> drawn = picture();
                     if (!shown || !drawn) {
                         return;
                     }
                     exportSheet(
                         this, path, *shown, sheetPage_.particulars(),
                         [&](QPainter& painter, const QRectF& area, const QPalette& palette) {
                             paintColumnPicture(painter, area, *drawn, palette);
                         },
                         drawn->size);
                 });
}

} // namespace engcalc
