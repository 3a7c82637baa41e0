#pragma once
// The formula form "代入数值": a formula of the library with one field per quantity its right
// side names, each in a unit the user chooses; "=" converts them to one coherent set of units,
// evaluates the substituted right side in the calculator (its result field and history) and
// shows the result in a unit of its kind.

#include <QWidget>
#include <map>
#include <optional>
#include <vector>

#include "formula_form.h"
#include "formula_form_host.h"
#include "text.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace engcalc {

class AngleUnitOwner;

class FormulaFormWindow : public QWidget {
    Q_OBJECT
public:
    // The host evaluates in the calculator and names the chosen section; the angle fields
    // follow the calculator's angle unit.
    FormulaFormWindow(FormulaFormHost& host, AngleUnitOwner& angleUnit, QWidget* parent = nullptr);
    ~FormulaFormWindow() override;

    // Whether row `row` of discipline `discipline` of the formula list is a formula the form
    // takes.
    static bool offers(int discipline, int row);
    // Shows the form for that formula and brings it to the front; its fields keep what they
    // hold.
    void openFor(int discipline, int row);

private:
    // The controls, by the names the window gives them (tests find them by those names).
    QLabel* L_name = nullptr;    // the formula's name
    QLabel* L_formula = nullptr; // its left side, "=", its right side
    QLabel* L_note = nullptr;    // what the formula assumes, where it says so
    QLabel* L_fault = nullptr;   // the field that stopped "=" and why
    QPushButton* B_eq = nullptr;
    QPushButton* B_close = nullptr;

    struct QuantityRow;
    struct ResultRow;

    void createControls();
    void createConnections();
    // The rows of the quantities and results of the formula shown, in its order.
    void layOutRows();

    void B_eqClick();
    // The value of the chosen section's property into the row's field.
    void takeProperty(QuantityRow& row, int property);
    // The property the one-click button takes: the first the row's kind offers.
    void offerProperties(QuantityRow& row);
    void angleUnitChanged(int flagRad);
    // The results' symbols and meaning as the chosen result unit makes them: ω, or f in Hz.
    void nameResults();
    void showFault(const Text& fault, QLineEdit* field);
    QuantityRow* rowOf(const Text& name);
    // The unit list of the formula's result, or nothing for a result of one unit.
    QComboBox* resultUnitList(const FormulaTemplate& formula) const;

    FormulaFormHost& host_;
    AngleUnitOwner& angleUnit_;
    QGridLayout* grid_ = nullptr;
    std::vector<QuantityRow> quantities_;
    std::vector<ResultRow> results_;
    QLabel* resultMeaning_ = nullptr;
    QLabel* resultFixedUnit_ = nullptr; // the unit of a result of one unit (t)
    std::map<QuantityKind, QComboBox*> resultUnitLists_;
    int discipline_ = -1;
    int row_ = -1;
};

} // namespace engcalc
