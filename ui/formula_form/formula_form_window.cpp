#include "formula_form_window.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "angle_unit_owner.h"
#include "codec.h"
#include "error_report.h"
#include "fonts.h"
#include "formula_form.h"
#include "formula_form_fields.h"
#include "keep_on_screen.h"
#include "qt_text.h"

namespace engcalc {
namespace {

QString u(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The second moments a section's list may show, in its order: the one-click button takes the
// first of them, or the smallest for a buckling load.
constexpr Property K_second_moments[] = {Property::Ix, Property::Iy, Property::Iu, Property::Iv};

// The angle unit as the calculator's 角度单位 names it.
const QStringList& angleUnitItems() {
    static const QStringList items{QStringLiteral("Deg"), QStringLiteral("Rad")};
    return items;
}

} // namespace

// One quantity the formulas name, with its controls; shown only while the formula names it.
struct FormulaFormWindow::QuantityRow {
    Text name;
    QuantityKind kind = QuantityKind::Number;
    std::span<const FormulaUnit> units;
    QLabel* symbol = nullptr;
    QLabel* meaning = nullptr;
    QLineEdit* field = nullptr;
    QComboBox* unit = nullptr;   // a choice of units, or the angle unit
    QLabel* fixedUnit = nullptr; // the one unit its formula's name states
    QToolButton* take = nullptr; // a second moment from the chosen section
    QLabel* source = nullptr;    // the property taken and the section
};

// One result of the formula shown: its line in the chosen unit.
struct FormulaFormWindow::ResultRow {
    QLabel* symbol = nullptr;
    QLineEdit* field = nullptr;
};

FormulaFormWindow::FormulaFormWindow(FormulaFormHost& host, AngleUnitOwner& angleUnit,
                                     QWidget* parent)
    : QWidget(parent), host_(host), angleUnit_(angleUnit) {
    setObjectName(QStringLiteral("FormulaFormWindow"));
    setWindowTitle(u("代入数值"));
    // A window beside the calculator: closing the calculator ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(pixelFont(K_song, 14));
    createControls();
    createConnections();
    // Sized once for the formula with the most quantities, so that the place the keeper gives
    // it holds every formula; a longer one still grows the window to its layout's minimum.
    const auto most = std::max_element(FormulaTemplates().cbegin(), FormulaTemplates().cend(),
                                       [](const FormulaTemplate& a, const FormulaTemplate& b) {
                                           return a.quantities.size() < b.quantities.size();
                                       });
    if (most != FormulaTemplates().cend()) {
        discipline_ = most->discipline;
        row_ = most->row;
        layOutRows();
        resize(sizeHint());
    }
    keepOnScreen(this);
}

FormulaFormWindow::~FormulaFormWindow() = default;

bool FormulaFormWindow::offers(int discipline, int row) {
    return findFormulaTemplate(discipline, row) != nullptr;
}

void FormulaFormWindow::createControls() {
    L_name = new QLabel(this);
    L_name->setObjectName(QStringLiteral("L_name"));
    QFont bold = font();
    bold.setBold(true);
    L_name->setFont(bold);
    L_formula = new QLabel(this);
    L_formula->setObjectName(QStringLiteral("L_formula"));
    L_formula->setTextInteractionFlags(Qt::TextSelectableByMouse);
    L_formula->setWordWrap(true);
    // What the formula assumes, where the user might take it otherwise (the tonne of 10 kN).
    L_note = new QLabel(this);
    L_note->setObjectName(QStringLiteral("L_note"));
    L_note->setWordWrap(true);
    L_note->setMinimumWidth(1);
    L_note->hide();

    // One row for each quantity name of the whole library: a field shared by the formulas that
    // name it (E in every beam formula) keeps what was typed for any of them.
    auto* rows = new QWidget(this);
    grid_ = new QGridLayout(rows);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setColumnStretch(2, 1);
    for (const FormulaTemplate& formula : FormulaTemplates()) {
        for (const FormulaQuantity& quantity : formula.quantities) {
            const bool known =
                std::any_of(quantities_.cbegin(), quantities_.cend(),
                            [&](const QuantityRow& row) { return row.name == quantity.name; });
            if (known) {
                continue;
            }
            QuantityRow row;
            row.name = quantity.name;
            row.kind = quantity.kind;
            row.units = quantity.units;
            // A one-letter name is its own access key: Alt+P goes to P.
            const bool letter = quantity.name.size() == 1 &&
                                std::isalpha(static_cast<unsigned char>(quantity.name[0]));
            row.symbol = new QLabel(
                (letter ? QStringLiteral("&") : QString()) + toQString(quantity.name), rows);
            row.meaning = new QLabel(toQString(quantity.meaning), rows);
            row.field = newCp936Edit(rows);
            row.field->setObjectName(u(quantityFieldName(quantity.name)));
            row.symbol->setBuddy(row.field);
            if (quantity.kind == QuantityKind::Angle) {
                row.unit = new QComboBox(rows);
                row.unit->setObjectName(u(quantityUnitListName(quantity.name)));
                row.unit->addItems(angleUnitItems());
                row.unit->setCurrentIndex(angleUnit_.flagRad());
                row.unit->setToolTip(u("即计算器的“角度单位”"));
            } else if (hasUnitChoice(quantity.kind, quantity.units.size())) {
                row.unit = new QComboBox(rows);
                row.unit->setObjectName(u(quantityUnitListName(quantity.name)));
                for (const FormulaUnit& unit : quantity.units) {
                    row.unit->addItem(u(unit.label), u(unit.key));
                }
            } else if (!quantity.units.empty()) {
                row.fixedUnit = new QLabel(u(quantity.units.front().label), rows);
            }
            if (quantity.kind == QuantityKind::SecondMoment) {
                row.take = new QToolButton(rows);
                row.take->setObjectName(u("TB_" + toUtf8(quantity.name)));
                row.take->setText(u("取自型材"));
                row.take->setToolTip(u("取“型材数据”中选定型号（或最近计算的自定义截面）的惯性矩；"
                                       "箭头处可选 Ix、Iy、Iu、Iv"));
                row.take->setPopupMode(QToolButton::MenuButtonPopup);
                row.take->setMenu(new QMenu(row.take));
                row.source = new QLabel(rows);
                // The Ming face draws the "_" of a size name below its descent.
                row.source->setMinimumHeight(QFontMetrics(font()).height() + 6);
                row.source->setObjectName(u("L_source_" + toUtf8(quantity.name)));
            }
            quantities_.push_back(row);
        }
    }
    // E starts at the modulus of steel, 206000 MPa.
    for (QuantityRow& row : quantities_) {
        if (row.name == "E" && row.kind == QuantityKind::Stress) {
            row.field->setText(QStringLiteral("206000"));
        }
    }
    // A unit list for each kind of result; the two results of "±" share theirs.
    for (int i = 0; i < 2; ++i) {
        ResultRow row;
        row.symbol = new QLabel(rows);
        row.symbol->setObjectName(i == 0 ? QStringLiteral("L_result")
                                         : QStringLiteral("L_result2"));
        row.field = new QLineEdit(rows);
        row.field->setObjectName(i == 0 ? QStringLiteral("Edit_result")
                                        : QStringLiteral("Edit_result2"));
        row.field->setReadOnly(true);
        results_.push_back(row);
    }
    resultMeaning_ = new QLabel(rows);
    resultMeaning_->setObjectName(QStringLiteral("L_result_meaning"));
    resultFixedUnit_ = new QLabel(rows);
    for (const FormulaTemplate& formula : FormulaTemplates()) {
        if (!hasUnitChoice(formula.resultKind, formula.resultUnits.size()) ||
            resultUnitLists_.contains(formula.resultKind)) {
            continue;
        }
        auto* list = new QComboBox(rows);
        list->setObjectName(u(resultUnitListName(formula.resultKind)));
        for (const FormulaUnit& unit : formula.resultUnits) {
            list->addItem(u(unit.label), u(unit.key));
        }
        resultUnitLists_.emplace(formula.resultKind, list);
    }

    L_fault = new QLabel(this);
    L_fault->setObjectName(QStringLiteral("L_fault"));
    L_fault->setWordWrap(true);
    // A fault quotes the field's text; a word longer than the line is cut at the form's edge
    // rather than widening the form.
    L_fault->setMinimumWidth(1);
    L_fault->setFont(bold);
    L_fault->setTextInteractionFlags(Qt::TextSelectableByMouse);

    B_eq = new QPushButton(QStringLiteral("="), this);
    B_eq->setObjectName(QStringLiteral("B_eq"));
    B_eq->setToolTip(u("换算为一致单位后计算，并把代入数值的表达式记入计算记录 (Enter)"));
    B_eq->setAutoDefault(true);
    B_close = new QPushButton(u("关闭"), this);
    B_close->setObjectName(QStringLiteral("B_close"));
    B_close->setAutoDefault(false);
    B_close->setToolTip(u("关闭 (Esc)；所填数值保留"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QLabel(u("单位不同的数值先换算为 N、mm、MPa 再代入"), this), 1);
    buttons->addWidget(B_eq);
    buttons->addWidget(B_close);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(L_name);
    layout->addWidget(L_formula);
    layout->addWidget(L_note);
    layout->addWidget(line);
    layout->addWidget(rows);
    layout->addWidget(L_fault);
    layout->addStretch(1);
    layout->addLayout(buttons);
}

void FormulaFormWindow::createConnections() {
    connect(B_eq, &QPushButton::clicked, this, guarded(this, &FormulaFormWindow::B_eqClick));
    connect(B_close, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    for (QuantityRow& row : quantities_) {
        // Enter in a field is "=", as in the calculator.
        connect(row.field, &QLineEdit::returnPressed, B_eq, &QPushButton::click);
        if (row.kind == QuantityKind::Angle) {
            // The calculator's one angle unit: set here, it is set there, and back.
            connect(row.unit, &QComboBox::activated, this,
                    [this](int index) { runGuarded(this, [&] { angleUnit_.set(index); }); });
        }
        if (row.take) {
            QuantityRow* taken = &row;
            connect(row.take, &QToolButton::clicked, this, [this, taken] {
                runGuarded(this, [&] {
                    offerProperties(*taken);
                    QList<QAction*> offered = taken->take->menu()->actions();
                    offered.removeIf([](const QAction* a) { return !a->data().isValid(); });
                    if (offered.isEmpty()) {
                        return;
                    }
                    // The smallest second moment for a buckling load, the first one otherwise.
                    const FormulaTemplate* formula = findFormulaTemplate(discipline_, row_);
                    QAction* chosen = offered.front();
                    if (formula && formula->resultKind == QuantityKind::Force) {
                        chosen = *std::min_element(offered.cbegin(), offered.cend(),
                                                   [](QAction* a, QAction* b) {
                                                       return a->data().toList().at(1).toDouble() <
                                                              b->data().toList().at(1).toDouble();
                                                   });
                    }
                    takeProperty(*taken, chosen->data().toList().at(0).toInt());
                });
            });
            connect(row.take->menu(), &QMenu::aboutToShow, this,
                    [this, taken] { runGuarded(this, [&] { offerProperties(*taken); }); });
            connect(row.take->menu(), &QMenu::triggered, this, [this, taken](QAction* action) {
                runGuarded(this,
                           [&] { takeProperty(*taken, action->data().toList().at(0).toInt()); });
            });
            // A number typed over a taken one is the user's own.
            connect(row.field, &QLineEdit::textEdited, taken->source, &QLabel::clear);
        }
    }
    connect(&angleUnit_, &AngleUnitOwner::changed, this, &FormulaFormWindow::angleUnitChanged);
    // A result in another unit may be another quantity: ω in rad/s, f = ω/2π in Hz.
    for (const auto& [kind, list] : resultUnitLists_) {
        connect(list, &QComboBox::activated, this,
                [this] { runGuarded(this, [&] { nameResults(); }); });
    }
}

void FormulaFormWindow::openFor(int discipline, int row) {
    const FormulaTemplate* formula = findFormulaTemplate(discipline, row);
    if (!formula) {
        return;
    }
    discipline_ = discipline;
    row_ = row;
    L_name->setText(toQString(formula->name));
    L_formula->setText(toQString(formula->resultName) + QLatin1Char('=') +
                       toQString(formula->rightHandSide));
    L_note->setText(toQString(formula->note));
    L_note->setVisible(!formula->note.empty());
    L_fault->clear();
    for (ResultRow& result : results_) {
        result.field->clear();
    }
    layOutRows();
    show();
    raise();
    activateWindow();
    // The first field the formula names takes the typing; a formula without any, "=".
    if (!formula->quantities.empty()) {
        for (QuantityRow& quantity : quantities_) {
            if (quantity.name == formula->quantities.front().name) {
                quantity.field->setFocus(Qt::OtherFocusReason);
                quantity.field->selectAll();
            }
        }
    } else {
        B_eq->setFocus(Qt::OtherFocusReason);
    }
}

void FormulaFormWindow::layOutRows() {
    const FormulaTemplate* formula = findFormulaTemplate(discipline_, row_);
    while (grid_->count() > 0) {
        delete grid_->takeAt(0);
    }
    for (QWidget* w : grid_->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        w->hide();
    }
    int line = 0;
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    };
    // Tab goes from value to value, so that what is typed next lands in the next field; the
    // unit lists and the buttons that fill a field come after all values.
    for (const FormulaQuantity& quantity : formula->quantities) {
        chain(rowOf(quantity.name)->field);
    }
    for (const FormulaQuantity& quantity : formula->quantities) {
        const QuantityRow* row = rowOf(quantity.name);
        if (row->unit) {
            chain(row->unit);
        }
        if (row->take) {
            chain(row->take);
        }
    }
    const auto place = [this](QWidget* w, int r, int c, int span = 1) {
        if (w) {
            grid_->addWidget(w, r, c, 1, span);
            w->show();
        }
    };
    for (const FormulaQuantity& quantity : formula->quantities) {
        QuantityRow* row = rowOf(quantity.name);
        row->meaning->setText(toQString(quantity.meaning));
        place(row->symbol, line, 0);
        place(row->meaning, line, 1);
        place(row->field, line, 2);
        place(row->unit, line, 3);
        place(row->fixedUnit, line, 3);
        place(row->take, line, 4);
        ++line;
        if (row->source) {
            place(row->source, line, 2, 3);
            ++line;
        }
    }
    QComboBox* unitList = resultUnitList(*formula);
    place(resultMeaning_, line, 1);
    if (unitList) {
        place(unitList, line, 3);
    } else if (!formula->resultUnits.front().label.empty()) {
        resultFixedUnit_->setText(u(formula->resultUnits.front().label));
        place(resultFixedUnit_, line, 3);
    }
    // "±" stands for two results, x1 with "+" and x2 with "-"
    const int shown = formula->twoResults ? 2 : 1;
    for (int i = 0; i < shown; ++i) {
        ResultRow& result = results_[static_cast<std::size_t>(i)];
        place(result.symbol, line, 0);
        place(result.field, line, 2);
        ++line;
    }
    nameResults();
    chain(B_eq);
    if (unitList) {
        chain(unitList);
    }
    chain(B_close);
}

void FormulaFormWindow::B_eqClick() {
    const FormulaTemplate* formula = findFormulaTemplate(discipline_, row_);
    if (!formula) {
        return;
    }
    L_fault->clear();
    std::vector<QuantityValue> values;
    std::vector<QLineEdit*> fields;
    const bool radians = angleUnit_.flagRad() != 0;
    for (const FormulaQuantity& quantity : formula->quantities) {
        QuantityRow* row = rowOf(quantity.name);
        QuantityValue value;
        value.number = toTextLossy(row->field->text().trimmed());
        if (row->kind == QuantityKind::Angle) {
            // typed in the calculator's angle unit, as its trigonometric functions read it
            value.unit = radians ? "rad" : "deg";
        } else if (row->unit) {
            value.unit = toTextLossy(row->unit->currentData().toString());
        }
        values.push_back(value);
        fields.push_back(row->field);
    }
    Text resultUnit;
    if (const QComboBox* list = resultUnitList(*formula)) {
        resultUnit = toTextLossy(list->currentData().toString());
    }
    const AngleUnit angle = radians ? AngleUnit::Radians : AngleUnit::Degrees;
    const auto evaluation = evaluateFormula(*formula, values, resultUnit, angle);
    if (!evaluation) {
        const FormulaFault& fault = evaluation.fault();
        QLineEdit* field =
            fault.quantity && *fault.quantity < fields.size() ? fields[*fault.quantity] : nullptr;
        showFault(fault.text, field);
        return;
    }
    // Each result's expression goes through the calculator's "=" as if typed there.
    const std::vector<FormulaResult>& results = evaluation->results;
    for (std::size_t i = 0; i < results.size() && i < results_.size(); ++i) {
        // The calculator refuses every expression while a variable is no number: no result
        // stands in the form without its line in the history.
        if (!host_.evaluateAsTyped(results[i].expression)) {
            showFault(host_.resultShown(), nullptr);
            return;
        }
        results_[i].field->setText(toQString(formulaResultLine(results[i], *evaluation->unit)));
        results_[i].field->setCursorPosition(0);
    }
}

void FormulaFormWindow::nameResults() {
    const FormulaTemplate* formula = findFormulaTemplate(discipline_, row_);
    if (!formula) {
        return;
    }
    const FormulaUnit* unit = &formula->resultUnits.front();
    if (const QComboBox* list = resultUnitList(*formula)) {
        const FormulaUnit* chosen =
            findUnit(formula->resultUnits, toTextLossy(list->currentData().toString()));
        unit = chosen ? chosen : unit;
    }
    const QString symbol = toQString(resultNameIn(*formula, *unit));
    resultMeaning_->setText(toQString(resultMeaningIn(*formula, *unit)));
    for (std::size_t i = 0; i < results_.size(); ++i) {
        results_[i].symbol->setText(formula->twoResults ? symbol + QString::number(i + 1) : symbol);
    }
}

FormulaFormWindow::QuantityRow* FormulaFormWindow::rowOf(const Text& name) {
    // every quantity of every formula has its row, made with the window
    return &*std::find_if(quantities_.begin(), quantities_.end(),
                          [&](const QuantityRow& row) { return row.name == name; });
}

QComboBox* FormulaFormWindow::resultUnitList(const FormulaTemplate& formula) const {
    const auto list = resultUnitLists_.find(formula.resultKind);
    return list != resultUnitLists_.end() ? list->second : nullptr;
}

void FormulaFormWindow::showFault(const Text& fault, QLineEdit* field) {
    L_fault->setText(toQString(fault));
    for (ResultRow& result : results_) {
        result.field->clear();
    }
    if (field) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

void FormulaFormWindow::offerProperties(QuantityRow& row) {
    QMenu* menu = row.take->menu();
    menu->clear();
    const std::optional<ChosenSectionValues> section = host_.chosenSectionValues();
    if (!section) {
        QAction* none = menu->addAction(u("“型材数据”中未选型号或尚未计算截面"));
        none->setEnabled(false);
        return;
    }
    for (const Property property : K_second_moments) {
        if (const PropertyValue* value = findProperty(section->values, property)) {
            QAction* action = menu->addAction(
                toQString(propertyName(property)) + QStringLiteral("  ") +
                toQString(substitutedNumber(value->value)) + QStringLiteral(" mm⁴"));
            action->setData(QVariantList{static_cast<int>(property), value->value});
        }
    }
}

void FormulaFormWindow::takeProperty(QuantityRow& row, int property) {
    const std::optional<ChosenSectionValues> section = host_.chosenSectionValues();
    if (!section) {
        return;
    }
    const PropertyValue* value = findProperty(section->values, static_cast<Property>(property));
    if (!value) {
        return;
    }
    row.field->setText(toQString(substitutedNumber(value->value)));
    // The lists give the second moments in mm⁴.
    if (row.unit) {
        const auto mm4 = std::find_if(row.units.begin(), row.units.end(),
                                      [](const FormulaUnit& unit) { return unit.key == "mm^4"; });
        if (mm4 != row.units.end()) {
            row.unit->setCurrentIndex(static_cast<int>(mm4 - row.units.begin()));
            emit row.unit->activated(row.unit->currentIndex());
        }
    }
    const QString taken = toQString(propertyName(static_cast<Property>(property))) + u("，") +
                          toQString(section->name);
    row.source->setText(u("取自 ") + taken);
    row.field->setToolTip(taken);
}

void FormulaFormWindow::angleUnitChanged(int flagRad) {
    for (QuantityRow& row : quantities_) {
        if (row.kind == QuantityKind::Angle) {
            row.unit->setCurrentIndex(flagRad != 0 ? 1 : 0);
        }
    }
}

} // namespace engcalc
