#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "angle_unit_owner.h"
#include "cp936_edit.h"
#include "edit_commands.h"
#include "error_report.h"
#include "formula_form_window.h"
#include "formula_library.h"
#include "qt_text.h"
#include "rolled_steel_properties.h"
#include "section_dialog_rules.h"
#include "tform1.h"
#include "tform3.h"

// The formula library: a discipline fills the formula list, and a formula's right side
// replaces the expression; the formula form takes the formula's quantities with their units.

using namespace engcalc;

void TForm1::CB_fn_selChange() {
    const std::vector<Text>* rows = FormulaRows(CB_fn_sel->currentIndex());
    if (!rows) {
        return;
    }
    CB_rev->clear();
    for (const Text& row : *rows) {
        CB_rev->addItem(toQString(row));
    }
    CB_rev->setCurrentIndex(0);
}

void TForm1::CB_revChange() {
    // The whole expression, replaced as one step of its undo; the focus stays where it is.
    const Text formula = formulaRightSide(toTextLossy(CB_rev->currentText()));
    applyEdit(*Edit_exp, {formula, formula.size()});
}

void TForm1::createFormulaFormCommand() {
    N_form = new QAction(QStringLiteral("代入数值…(&F)"), this);
    N_form->setObjectName(QStringLiteral("N_form"));
    connect(N_form, &QAction::triggered, this, guarded(this, &TForm1::N_formClick));
    static_cast<Cp936Edit*>(Edit_exp)->addContextCommand(N_form);
    // The formula list's menu is built when it is first asked for, not before the first frame.
    CB_rev->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CB_rev, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        auto* menu =
            CB_rev->findChild<QMenu*>(QStringLiteral("PopMenu_rev"), Qt::FindDirectChildrenOnly);
        if (!menu) {
            menu = new QMenu(CB_rev);
            menu->setObjectName(QStringLiteral("PopMenu_rev"));
            menu->addAction(N_form);
        }
        menu->popup(CB_rev->mapToGlobal(at));
    });
    connect(CB_rev, &QComboBox::currentIndexChanged, this,
            guarded(this, &TForm1::enableFormulaFormCommand));
    enableFormulaFormCommand();
}

void TForm1::enableFormulaFormCommand() {
    N_form->setEnabled(
        FormulaFormWindow::offers(CB_fn_sel->currentIndex(), CB_rev->currentIndex()));
}

Text TForm1::resultShown() const {
    return toTextLossy(Edit_ans->text());
}

void TForm1::N_formClick() {
    if (!formWindow_) {
        formWindow_ =
            std::make_unique<FormulaFormWindow>(static_cast<FormulaFormHost&>(*this), *angleUnit_);
        emit sideWindowBuilt(formWindow_.get());
    }
    formWindow_->openFor(CB_fn_sel->currentIndex(), CB_rev->currentIndex());
}

std::optional<ChosenSectionValues> TForm1::chosenSectionValues() const {
    const std::optional<SectionFamily> family = sectionFamilyAt(CB_type->currentIndex());
    const int item = CB_spec->currentIndex();
    if (!family || item < 0) {
        return std::nullopt;
    }
    if (*family == SectionFamily::Custom) {
        // The shape calculated last in the section dialog, whichever is chosen in the list now.
        if (!Form3 || !Form3->lastCalculatedShape()) {
            return std::nullopt;
        }
        const TForm3::CalculatedShape& shape = *Form3->lastCalculatedShape();
        const std::vector<Text> shapes = SizeListItems(SectionFamily::Custom);
        if (shape.item < 0 || static_cast<std::size_t>(shape.item) >= shapes.size()) {
            return std::nullopt;
        }
        return ChosenSectionValues{shapes[static_cast<std::size_t>(shape.item)], shape.values};
    }
    if (static_cast<std::size_t>(item) >= sectionTable_.rows.size()) {
        return std::nullopt;
    }
    return ChosenSectionValues{
        toTextLossy(CB_spec->currentText()),
        RolledSteelProperties(*family, sectionTable_.rows[static_cast<std::size_t>(item)],
                              angleUnit_->flagRad())};
}
