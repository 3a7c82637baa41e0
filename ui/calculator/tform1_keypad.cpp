#include <QLineEdit>
#include <QPushButton>

#include "angle_unit_owner.h"
#include "codec.h"
#include "evaluate_request.h"
#include "pasted_text.h"
#include "qt_text.h"
#include "radio_group.h"
#include "result_display.h"
#include "tform1.h"

// The keypad and the editing handlers: keys insert at the caret of the edit that takes keypad
// input, the function keys wrap the selection in wrap mode, and the options set the state the
// evaluation reads.

using namespace engcalc;

QLineEdit* TForm1::targetEdit() const {
    switch (Int_target) {
    case 1:
        return Edit_x;
    case 2:
        return Edit_y;
    default:
        return Edit_exp;
    }
}

void TForm1::InsertText(const Text& t) {
    QLineEdit* edit = targetEdit();
    writeEdit(*edit, insertOverSelection(readEdit(*edit), t));
}

void TForm1::InsertFunction(const Text& f) {
    writeEdit(*Edit_exp, insertFunction(readEdit(*Edit_exp), f, Flag_wrap != 0));
}

void TForm1::insertOrRefocus(const Text& t) {
    if (Int_target == 1 || Int_target == 2) {
        QLineEdit* edit = targetEdit();
        focusEditAt(*edit, readEdit(*edit).caret);
        return;
    }
    InsertText(t);
}

void TForm1::B_eqClick() {
    evaluateAsTyped(toTextLossy(Edit_exp->text()));
}

std::optional<Text> TForm1::evaluateAsTyped(const Text& expression) {
    const auto result = EvaluateRequest(state_, expression, toTextLossy(Edit_x->text()),
                                        toTextLossy(Edit_y->text()), RG_format->itemIndex() == 1);
    if (!result) {
        return std::nullopt;
    }
    Edit_ans->setText(toQString(result->shown));
    if (result->historyLine) {
        offerHistoryLine(*result->historyLine);
    }
    return result->historyLine;
}

void TForm1::B_caClick() {
    writeEdit(*targetEdit(), {Text(), 0});
}

void TForm1::B_bsClick() {
    QLineEdit* edit = targetEdit();
    writeEdit(*edit, deleteBackward(readEdit(*edit)));
}

void TForm1::B_insClick() {
    if (const auto outcome = insertAnswer(readEdit(*Edit_exp), toTextLossy(Edit_ans->text()))) {
        writeEdit(*Edit_exp, *outcome);
    }
}

void TForm1::B_1Click() {
    InsertText("1");
}
void TForm1::B_2Click() {
    InsertText("2");
}
void TForm1::B_3Click() {
    InsertText("3");
}
void TForm1::B_4Click() {
    InsertText("4");
}
void TForm1::B_5Click() {
    InsertText("5");
}
void TForm1::B_6Click() {
    InsertText("6");
}
void TForm1::B_7Click() {
    InsertText("7");
}
void TForm1::B_8Click() {
    InsertText("8");
}
void TForm1::B_9Click() {
    InsertText("9");
}
void TForm1::B_0Click() {
    InsertText("0");
}
void TForm1::B_ptClick() {
    InsertText(".");
}
void TForm1::B_addClick() {
    InsertText("+");
}
void TForm1::B_subClick() {
    InsertText("-");
}
void TForm1::B_mulClick() {
    InsertText("*");
}
void TForm1::B_divClick() {
    InsertText("/");
}
void TForm1::B_xyClick() {
    InsertText("^");
}
void TForm1::B_lbraClick() {
    InsertText("(");
}
void TForm1::B_rbraClick() {
    InsertText(")");
}
void TForm1::B_EClick() {
    InsertText("E");
}
void TForm1::B_piClick() {
    insertOrRefocus("Pi");
}
void TForm1::B_xClick() {
    insertOrRefocus("x");
}
void TForm1::B_yClick() {
    insertOrRefocus("y");
}
void TForm1::B_sqrtClick() {
    InsertFunction("sqrt()");
}
void TForm1::B_degClick() {
    InsertFunction("deg()");
}
void TForm1::B_radClick() {
    InsertFunction("rad()");
}
void TForm1::B_lgClick() {
    InsertFunction("lg()");
}
void TForm1::B_lnClick() {
    InsertFunction("ln()");
}
void TForm1::B_sinClick() {
    InsertFunction("sin()");
}
void TForm1::B_cosClick() {
    InsertFunction("cos()");
}
void TForm1::B_tanClick() {
    InsertFunction("tan()");
}
void TForm1::B_asinClick() {
    InsertFunction("asin()");
}
void TForm1::B_acosClick() {
    InsertFunction("acos()");
}
void TForm1::B_atanClick() {
    InsertFunction("atan()");
}
void TForm1::B_recClick() {
    InsertFunction("1/()");
}

void TForm1::B_x2Click() {
    writeEdit(*Edit_exp, insertSquare(readEdit(*Edit_exp), Flag_wrap != 0));
}

void TForm1::RG_selClick() {
    Flag_wrap = RG_sel->itemIndex() != 0 ? 1 : 0;
}

void TForm1::RG_angleClick() {
    angleUnit_->set(RG_angle->itemIndex() != 0 ? 1 : 0);
}

void TForm1::RG_formatClick() {
    state_.Flag_sci = RG_format->itemIndex() == 1 ? 1 : 0;
    if (const auto shown = ShownResult(state_.Str_ans, state_.Flag_sci == 1)) {
        Edit_ans->setText(toQString(*shown));
    }
}

void TForm1::Edit_xOnClick() {
    Int_target = 1;
}
void TForm1::Edit_yOnClick() {
    Int_target = 2;
}
void TForm1::Edit_expOnClick() {
    Int_target = 3;
}

void TForm1::pasteRefused(const QLineEdit* edit, PasteFault fault) {
    const char* field = edit == Edit_x ? "变量x" : edit == Edit_y ? "变量y" : "表达式";
    Edit_ans->setText(toQString(pasteRefusal(fault, cp936(field))));
}
