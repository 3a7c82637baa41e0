/*
 * Turns the windows' object names into structs of typed control pointers. Each public function
 * keeps one static struct and a guarded pointer to the window it was filled from; remembered()
 * runs the matching lookUp() again only when the window has changed. The lookups go through
 * find(), which ends the program when a name has no match. Since there is one struct per kind of
 * window, asking for a second window of that kind overwrites what an earlier returned reference
 * shows.
 */
#include "window_controls.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtGlobal>

#include "formula_form_window.h"
#include "frozen_column_table_view.h"
#include "history_list_box.h"
#include "radio_group.h"
#include "section_table_window.h"
#include "tform1.h"
#include "tform3.h"

namespace {

// Whether `object` belongs to `window` itself: its parents reach the window without passing
// another window (a menu, a popup of the window, does not count as another).
bool ownedBy(const QObject* object, const QWidget* window) {
    // The walk starts at the parent, so a window never counts as owned by itself. An action
    // reaches the window through its menu, while a control inside a child dialog stops at that
    // dialog and is refused.
    for (const QObject* up = object->parent(); up; up = up->parent()) {
        if (up == window) {
            return true;
        }
        const auto* widget = qobject_cast<const QWidget*>(up);
        if (widget && widget->isWindow() && !qobject_cast<const QMenu*>(widget)) {
            return false;
        }
    }
    return false;
}

// Both the type `T` and the object name must match. findChildren() also descends into child
// windows, where the same name may occur again, so ownedBy() filters the candidates and the first
// one left is taken.
template <class T> void find(const QWidget* window, T*& control, const char* name) {
    control = nullptr;
    for (T* candidate : window->findChildren<T*>(QString::fromLatin1(name))) {
        if (ownedBy(candidate, window)) {
            control = candidate;
            break;
        }
    }
    if (!control) {
        qFatal("%s has no control named %s", qPrintable(window->objectName()), name);
    }
}

// The member's name doubles as the object name searched for, so a struct field has to be spelt as
// the window spells its control. The macro expects locals called `window` and `controls`.
#define FIND(name) find(window, controls.name, #name)

// The braces start every pointer at null; a field added to the struct stays null until it gets its
// own FIND here.
Form1Controls lookUp(const TForm1* window) {
    Form1Controls controls{};
    FIND(Edit_exp), FIND(Edit_ans), FIND(Edit_x), FIND(Edit_y);
    FIND(RG_sel), FIND(RG_angle), FIND(RG_format);
    FIND(B_ca), FIND(B_bs), FIND(B_ins), FIND(B_eq);
    FIND(CB_fn_sel), FIND(CB_rev), FIND(LB_histry), FIND(Panel1), FIND(CB_type), FIND(CB_spec);
    FIND(B_def), FIND(B_table), FIND(M_help);
    FIND(B_sin), FIND(B_add), FIND(B_pi), FIND(B_1), FIND(B_2), FIND(B_3), FIND(B_7);
    FIND(B_x), FIND(B_y);
    FIND(PopMenu), FIND(PopMenu_ans);
    FIND(N1), FIND(N2), FIND(N3), FIND(N4), FIND(N5), FIND(N6), FIND(N7), FIND(N8), FIND(N9);
    FIND(N10);
    return controls;
}

Form3Controls lookUp(const TForm3* window) {
    Form3Controls controls{};
    FIND(L_para1), FIND(L_para2), FIND(L_para3), FIND(L_para4), FIND(L_para5), FIND(L_para6);
    FIND(L_para7);
    FIND(E_para1), FIND(E_para2), FIND(E_para3), FIND(E_para4), FIND(E_para5), FIND(E_para6);
    FIND(E_para7);
    FIND(LB_dat), FIND(B_calc), FIND(B_ins), FIND(B_close);
    FIND(PopMenu_dat), FIND(N_copy), FIND(N_copy_all);
    return controls;
}

SectionTableControls lookUp(const engcalc::SectionTableWindow* window) {
    SectionTableControls controls{};
    FIND(CB_family), FIND(CB_unit), FIND(Edit_search), FIND(Edit_require), FIND(L_require);
    FIND(TV_sizes), FIND(B_export), FIND(B_beam), FIND(B_close);
    return controls;
}

FormulaFormControls lookUp(const engcalc::FormulaFormWindow* window) {
    FormulaFormControls controls{};
    FIND(L_name), FIND(L_formula), FIND(L_fault), FIND(B_eq), FIND(B_close);
    return controls;
}

#undef FIND

// A window deleted and another built at the same address is told apart by the guard, which
// empties when the window goes.
template <class Window, class Controls>
const Controls& remembered(const Window* window, QPointer<const Window>& of, Controls& controls) {
    // An emptied guard also holds null, so without this stop a null window would compare equal to
    // it and the old pointers would be handed out.
    if (!window) {
        qFatal("no window to find controls in");
    }
    if (of.data() != window) {
        controls = lookUp(window);
        of = window;
    }
    return controls;
}

} // namespace

// Form1 is read at each call, so the default follows the window that the current test has built.
const Form1Controls& form1(const TForm1* form) {
    static QPointer<const TForm1> of;
    static Form1Controls controls{};
    return remembered(form ? form : Form1, of, controls);
}

const Form3Controls& form3(const TForm3* form) {
    static QPointer<const TForm3> of;
    static Form3Controls controls{};
    return remembered(form ? form : Form3, of, controls);
}

const SectionTableControls& tableControls(const engcalc::SectionTableWindow* window) {
    static QPointer<const engcalc::SectionTableWindow> of;
    static SectionTableControls controls{};
    return remembered(window, of, controls);
}

const FormulaFormControls& formControls(const engcalc::FormulaFormWindow* window) {
    static QPointer<const engcalc::FormulaFormWindow> of;
    static FormulaFormControls controls{};
    return remembered(window, of, controls);
}
