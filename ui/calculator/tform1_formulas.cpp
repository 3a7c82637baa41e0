#include <QComboBox>
#include <QLineEdit>

#include "edit_commands.h"
#include "formula_library.h"
#include "qt_text.h"
#include "tform1.h"

// The formula library: a discipline fills the formula list, and a formula's right side
// replaces the expression.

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
