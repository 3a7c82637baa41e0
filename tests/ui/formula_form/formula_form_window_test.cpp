// The formula form 代入数值 driven through its real widgets, opened from the main window.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "desktop_palettes.h"
#include "formula_form_window.h"
#include "history_list_box.h"
#include "named_formula.h"
#include "picture_checks.h"
#include "qt_text.h"
#include "qt_translations.h"
#include "radio_group.h"
#include "session_keeper.h"
#include "tform1.h"
#include "tform3.h"
#include "window_controls.h"
#include "window_fixture.h"

using engcalc::u;

using engcalc::FormulaFormWindow;

namespace {

constexpr double pi = std::numbers::pi;

// One quantity as the user gives it: its name, the number typed and the unit chosen (empty:
// the one the form offers first, or a unit the formula's name fixes).
struct Given {
    const char* name;
    const char* number;
    const char* unit = "";
};

// A number from a result line ("w=7.94351 mm") or a history line (after its last "=").
double numberAfterEquals(const QString& line) {
    const QString tail = line.section(QLatin1Char('='), -1).trimmed();
    return tail.section(QLatin1Char(' '), 0, 0).toDouble();
}

bool near(double actual, double expected, double relative) {
    return std::fabs(actual - expected) <= relative * std::max(std::fabs(expected), 1e-300);
}

} // namespace

Q_DECLARE_METATYPE(QList<Given>)

class FormulaFormWindowTest : public WindowFixture {
    Q_OBJECT

private:
    static FormulaFormWindow* form() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* f = qobject_cast<FormulaFormWindow*>(top); f && f->isVisible()) {
                return f;
            }
        }
        return nullptr;
    }
    static QLineEdit* field(const QString& name) {
        return form() ? form()->findChild<QLineEdit*>("Edit_" + name) : nullptr;
    }
    static QComboBox* unitList(const QString& name) {
        return form() ? form()->findChild<QComboBox*>("CB_" + name) : nullptr;
    }
    static QComboBox* resultUnitList() {
        if (!form()) {
            return nullptr;
        }
        for (QComboBox* list : form()->findChildren<QComboBox*>()) {
            if (list->objectName().startsWith(QStringLiteral("CB_result_")) && list->isVisible()) {
                return list;
            }
        }
        return nullptr;
    }
    static QString result(int i = 0) {
        return form()
            ->findChild<QLineEdit*>(i == 0 ? QStringLiteral("Edit_result")
                                           : QStringLiteral("Edit_result2"))
            ->text();
    }

    // The command "代入数值…" of a control's context menu, by its access key.
    static void formCommandFrom(QWidget* control) {
        rightClick(control, control->rect().center());
        if (QTest::currentTestFailed()) {
            return;
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "no context menu opened");
        QTest::keyClick(menu, Qt::Key_F);
        QApplication::processEvents();
        if (menu->isVisible()) {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    }

    // The formula called `name` chosen in the formula lists: its discipline, then the row that
    // shows its name.
    static void chooseFormula(const QString& name) {
        const engcalc::FormulaTemplate* formula = engcalc::findFormulaNamed(name.toStdString());
        QVERIFY2(formula, qPrintable(name));
        if (form1().CB_fn_sel->currentIndex() != formula->discipline) {
            chooseItem(form1().CB_fn_sel, formula->discipline);
        }
        const int row =
            form1().CB_rev->findText(name + u("："), Qt::MatchStartsWith | Qt::MatchCaseSensitive);
        QVERIFY2(row >= 0, qPrintable(name));
        chooseItem(form1().CB_rev, row);
    }

    // A formula chosen in the formula list, then its form opened from the list's menu.
    static void openForm(const QString& name) {
        GESTURE(chooseFormula(name));
        formCommandFrom(form1().CB_rev);
        QVERIFY2(form(), "the formula form did not open");
        QVERIFY(QTest::qWaitForWindowActive(form()));
    }

    static void give(const Given& given) {
        QLineEdit* edit = field(u(given.name));
        QVERIFY2(edit && edit->isVisible(), given.name);
        type(edit, u(given.number));
        if (*given.unit) {
            QComboBox* list = unitList(u(given.name));
            QVERIFY2(list && list->isVisible(), given.name);
            const int item = list->findText(u(given.unit));
            QVERIFY2(item >= 0, given.unit);
            chooseItem(list, item);
        }
    }

    static void chooseResultUnit(const QString& unit) {
        QComboBox* list = resultUnitList();
        QVERIFY2(list, "the result has no unit list");
        const int item = list->findText(unit);
        QVERIFY2(item >= 0, qPrintable(unit));
        chooseItem(list, item);
    }

    // A click on the arrow of a tool button, whose menu runs a loop of its own until it closes:
    // `inMenu` works the menu from inside that loop.
    static void inArrowMenu(QToolButton* button, const std::function<void(QMenu*)>& inMenu) {
        bool reached = false;
        QTimer::singleShot(50, button, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                reached = true;
                inMenu(menu);
                if (menu->isVisible()) {
                    menu->close();
                }
            }
        });
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(button->width() - 3, button->height() / 2));
        QVERIFY2(reached, "the button's menu did not open");
    }

private slots:
    // Every formula of the library with its quantities in mixed units; `coherent` worked out by
    // hand in N, mm, MPa, mm⁴, N/mm and t/mm (angles in degrees unless "Rad" is chosen), `shown`
    // the same in the unit chosen for the result. The history takes the coherent value.
    void everyFormulaGivesItsResult_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QList<Given>>("given");
        QTest::addColumn<QString>("resultUnit");
        QTest::addColumn<QList<double>>("coherent");
        QTest::addColumn<QList<double>>("shown");
        const auto row = [](const char* name, const char* formula, QList<Given> given,
                            const char* unit, QList<double> coherent, QList<double> shown) {
            QTest::newRow(name) << u(formula) << given << u(unit) << coherent << shown;
        };
        // c² = 30² + 40² − 2·30·40·cos 60° = 1300 mm²
        row("law_of_cosines", "余弦定理", {{"x", "3", "cm"}, {"y", "0.04", "m"}, {"夹角", "60"}},
            "cm", {std::sqrt(1300.0)}, {std::sqrt(1300.0) / 10});
        row("golden_section", "黄金分割", {}, "", {(std::sqrt(5.0) - 1) / 2},
            {(std::sqrt(5.0) - 1) / 2});
        // x² − 3x + 2 = (x − 1)(x − 2)
        row("quadratic_both_roots", "一元二次方程解", {{"a", "1"}, {"b", "-3"}, {"c", "2"}}, "",
            {2.0, 1.0}, {2.0, 1.0});
        // 20000·3000³/(3·206000·1.1e8)
        row("cantilever_point_deflection", "悬臂梁末端挠度（末端集中载）",
            {{"P", "20", "kN"}, {"L", "3", "m"}, {"E", "206", "GPa"}, {"I", "11000", "cm⁴"}}, "mm",
            {7.943512797881730}, {7.943512797881730});
        // 5000·2000²/(2·200000·2e7) = 0.0025 rad
        row("cantilever_point_rotation", "悬臂梁末端转角（末端集中载）",
            {{"P", "5000", "N"}, {"L", "2000", "mm"}, {"E", "200", "GPa"}, {"I", "2e7", "mm⁴"}},
            "°", {0.0025}, {0.0025 * 180 / pi});
        // 10·4000⁴/(8·206000·5e7)
        row("cantilever_uniform_deflection", "悬臂梁末端挠度（均布载）",
            {{"q", "10", "kN/m"}, {"L", "4", "m"}, {"E", "206000"}, {"I", "5000", "cm⁴"}}, "m",
            {10 * std::pow(4000.0, 4) / (8 * 206000 * 5e7)},
            {10 * std::pow(4000.0, 4) / (8 * 206000 * 5e7) / 1000});
        // 2·1000³/(6·206000·1e8)
        row("cantilever_uniform_rotation", "悬臂梁末端转角（均布载）",
            {{"q", "2", "N/mm"}, {"L", "100", "cm"}, {"E", "206000"}, {"I", "1e-4", "m⁴"}}, "rad",
            {2e9 / (6 * 206000 * 1e8)}, {2e9 / (6 * 206000 * 1e8)});
        // 50000·6000³/(48·206000·2.37e8)
        row("simple_point_deflection", "简支梁跨中挠度（跨中集中载）",
            {{"P", "50", "kN"}, {"L", "6", "m"}, {"E", "206000"}, {"I", "2.37e8"}}, "mm",
            {5e4 * 2.16e11 / (48 * 206000 * 2.37e8)}, {5e4 * 2.16e11 / (48 * 206000 * 2.37e8)});
        // 10000·5000²/(16·210000·1e8)
        row("simple_point_rotation", "简支梁端部转角（跨中集中载）",
            {{"P", "10", "kN"}, {"L", "5", "m"}, {"E", "210", "GPa"}, {"I", "1e8"}}, "°",
            {2.5e11 / (16 * 210000 * 1e8)}, {2.5e11 / (16 * 210000 * 1e8) * 180 / pi});
        // 5·15·6000⁴/(384·206000·3.4e8)
        row("simple_uniform_deflection", "简支梁跨中挠度（均布载）",
            {{"q", "15", "kN/m"}, {"L", "6", "m"}, {"E", "206000"}, {"I", "3.4e8"}}, "mm",
            {75 * 1.296e15 / (384 * 206000 * 3.4e8)}, {75 * 1.296e15 / (384 * 206000 * 3.4e8)});
        // 5·4000³/(24·206000·1e8)
        row("simple_uniform_rotation", "简支梁端部转角（均布载）",
            {{"q", "5", "N/mm"}, {"L", "4000", "mm"}, {"E", "206000"}, {"I", "1e8"}}, "rad",
            {3.2e11 / (24 * 206000 * 1e8)}, {3.2e11 / (24 * 206000 * 1e8)});
        // 40000·6000/8 = 3e7 N·mm = 30 kN·m
        row("fixed_point_moment", "两端固支梁最大弯矩（跨中集中载）",
            {{"P", "40", "kN"}, {"L", "6", "m"}}, "kN·m", {3e7}, {30.0});
        // 100000·8000³/(192·206000·5e8)
        row("fixed_point_deflection", "两端固支梁跨中挠度（跨中集中载）",
            {{"P", "100", "kN"}, {"L", "8", "m"}, {"E", "206000"}, {"I", "5e8"}}, "mm",
            {1e5 * 5.12e11 / (192 * 206000 * 5e8)}, {1e5 * 5.12e11 / (192 * 206000 * 5e8)});
        // 12·5000²/12 = 2.5e7 N·mm
        row("fixed_uniform_moment", "两端固支梁最大弯矩（均布载）",
            {{"q", "12", "kN/m"}, {"L", "5", "m"}}, "N·mm", {2.5e7}, {2.5e7});
        // 20·10000⁴/(384·206000·1e9)
        row("fixed_uniform_deflection", "两端固支梁跨中挠度（均布载）",
            {{"q", "20", "N/mm"}, {"L", "10", "m"}, {"E", "206000"}, {"I", "1e9"}}, "mm",
            {2e17 / (384 * 206000 * 1e9)}, {2e17 / (384 * 206000 * 1e9)});
        // π²·206000·1e7/(k·3000)² for the effective lengths 1, 0.7, 2, 0.5, 1
        const double euler = pi * pi * 206000 * 1e7;
        const QList<Given> column = {{"E", "206000"}, {"I", "1000", "cm⁴"}, {"L", "3", "m"}};
        row("euler_pinned_pinned", "欧拉临界压力（铰支+铰支）", column, "kN", {euler / 9e6},
            {euler / 9e6 / 1000});
        row("euler_fixed_pinned", "欧拉临界压力（固支+铰支）", column, "N",
            {euler / (2100.0 * 2100)}, {euler / (2100.0 * 2100)});
        row("euler_fixed_free", "欧拉临界压力（固支+自由）", column, "kN", {euler / 3.6e7},
            {euler / 3.6e7 / 1000});
        row("euler_fixed_sliding", "欧拉临界压力（固支+竖滑）", column, "kN", {euler / 2.25e6},
            {euler / 2.25e6 / 1000});
        row("euler_fixed_guided", "欧拉临界压力（固支+平滑）", column, "kN", {euler / 9e6},
            {euler / 9e6 / 1000});
        // 50 kg/m = 5e-5 t/mm: 1²·π²·√(206000·1e8/(5e-5·10000⁴)) = π²·√41.2 rad/s
        row("beam_natural_frequency", "简支梁自由振动固有频率",
            {{"k", "1"}, {"E", "206000"}, {"I", "1e8"}, {"自重集度", "50"}, {"L", "10", "m"}}, "Hz",
            {pi * pi * std::sqrt(41.2)}, {pi * pi * std::sqrt(41.2) / (2 * pi)});
        // 100/2·sin 60°
        row("uniaxial_shear", "单向应力状态的剪应力",
            {{"横截面正应力", "100"}, {"与横截面夹角", "30"}}, "MPa", {50 * std::sqrt(3.0) / 2},
            {50 * std::sqrt(3.0) / 2});
        // 200·cos² 30° = 150 MPa
        row("uniaxial_normal", "单向应力状态的正应力",
            {{"横截面正应力", "0.2", "GPa"}, {"与横截面夹角", "30"}}, "MPa", {150.0}, {150.0});
        // 80·cos 30°
        row("pure_shear_shear", "纯剪应力状态的剪应力",
            {{"横截面剪应力", "80"}, {"与横截面夹角", "15"}}, "Pa", {40 * std::sqrt(3.0)},
            {40 * std::sqrt(3.0) * 1e6});
        // −50·sin 90° = −50 MPa
        row("pure_shear_normal", "纯剪应力状态的正应力",
            {{"横截面剪应力", "5e7", "Pa"}, {"与横截面夹角", "45"}}, "GPa", {-50.0}, {-0.05});
        // π/40000·(100² − 50²)·16 t
        row("cylinder_pull", "油缸拉力(mm, MPa, t)",
            {{"缸径", "100"}, {"杆径", "50"}, {"油压", "16"}}, "", {pi / 40000 * 7500 * 16},
            {pi / 40000 * 7500 * 16});
        // π/40000·80²·20 t
        row("cylinder_push", "油缸推力(mm, MPa, t)", {{"缸径", "80"}, {"油压", "20"}}, "",
            {pi / 40000 * 6400 * 20}, {pi / 40000 * 6400 * 20});
    }

    void everyFormulaGivesItsResult() {
        QFETCH(QString, formula);
        QFETCH(QList<Given>, given);
        QFETCH(QString, resultUnit);
        QFETCH(QList<double>, coherent);
        QFETCH(QList<double>, shown);
        GESTURE(openForm(formula));
        for (const Given& g : given) {
            GESTURE(give(g));
        }
        if (!resultUnit.isEmpty() && resultUnitList()) {
            GESTURE(chooseResultUnit(resultUnit));
        }
        const QStringList before = historyLines();
        click(formControls(form()).B_eq);
        QCOMPARE(formControls(form()).L_fault->text(), QString());
        const QStringList after = historyLines();
        QCOMPARE(after.size(), before.size() + coherent.size());
        for (int i = 0; i < coherent.size(); ++i) {
            const QString line = result(i);
            // six significant digits, then the unit
            QVERIFY2(near(numberAfterEquals(line), shown[i], 5e-6), qPrintable(line));
            if (!resultUnit.isEmpty()) {
                QVERIFY2(line.endsWith(QLatin1Char(' ') + resultUnit), qPrintable(line));
            }
            const QString history = after[before.size() + i];
            QVERIFY2(near(numberAfterEquals(history), coherent[i], 1e-12), qPrintable(history));
        }
    }

    void theHistoryLineIsTheSubstitutedExpressionAsIfTyped() {
        openForm(u("悬臂梁末端挠度（末端集中载）"));
        give({"P", "20", "kN"});
        give({"L", "3", "m"});
        give({"I", "1.1e8"});
        QCOMPARE(field(QStringLiteral("E"))->text(), QStringLiteral("206000"));
        // Enter in a field is "="
        press(field(QStringLiteral("I")), Qt::Key_Return);
        QCOMPARE(result(), QStringLiteral("w=7.94351 mm"));
        // 20000·3000³ / (3·206000·110000000) = 7.94351279788173 mm
        const QString line = QStringLiteral("20000*3000^3/(3*206000*110000000)=7.94351279788173");
        QCOMPARE(historyLines(), QStringList{line});
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("7.94351279788173"));
        // The line is one of the calculator's own: "替换表达式" puts its expression back.
        clickLine(form1().LB_histry, 0);
        openHistoryMenu();
        historyCommand(Qt::Key_E);
        QCOMPARE(form1().Edit_exp->text(), line.section(QLatin1Char('='), 0, 0));
        // The same expression typed and "=" pressed gives the same line again.
        evaluate(line.section(QLatin1Char('='), 0, 0));
        QCOMPARE(historyLines().last(), line);
    }

    // The fault names the field, then says what the calculator says of the same text.
    void aWrongOrEmptyFieldIsNamedAndNothingIsAdded_data() {
        QTest::addColumn<QString>("p");
        QTest::newRow("empty") << QString();
        QTest::newRow("two_points") << u("2..5");
        QTest::newRow("unbalanced") << u("(2");
        QTest::newRow("unknown_name") << u("P");
    }

    void aWrongOrEmptyFieldIsNamedAndNothingIsAdded() {
        QFETCH(QString, p);
        QString fault = u("P：请输入数值");
        if (!p.isEmpty()) {
            evaluate(p);
            QVERIFY(form1().Edit_ans->text().startsWith(u("E：")));
            fault = u("P：") + form1().Edit_ans->text();
        }
        evaluate(QStringLiteral("1+1"));
        QCOMPARE(historyLines(), QStringList{QStringLiteral("1+1=2")});
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        type(field(QStringLiteral("P")), p);
        type(field(QStringLiteral("L")), QStringLiteral("3000"));
        type(field(QStringLiteral("I")), QStringLiteral("1e8"));
        click(formControls(form()).B_eq);
        QCOMPARE(formControls(form()).L_fault->text(), fault);
        QCOMPARE(result(), QString());
        QCOMPARE(historyLines(), QStringList{QStringLiteral("1+1=2")});
        QCOMPARE(form1().Edit_ans->text(), QStringLiteral("2"));
        // The field at fault has the caret, to be typed over.
        QCOMPARE(form()->focusWidget(), field(QStringLiteral("P")));
        // Put right, the fault goes.
        type(field(QStringLiteral("P")), QStringLiteral("1000"));
        click(formControls(form()).B_eq);
        QCOMPARE(formControls(form()).L_fault->text(), QString());
        QCOMPARE(historyLines().size(), 2);
    }

    // While the calculator refuses every expression (a variable that is no number), "=" in the
    // form shows no result beside an empty history: it says what the calculator says.
    void aRefusedSubstitutionIsNamedNotShownAsAResult() {
        evaluate(QStringLiteral("1+1"));
        type(form1().Edit_x, QStringLiteral("abc"));
        evaluate(QStringLiteral("2+2"));
        const QString refused = form1().Edit_ans->text();
        QVERIFY2(refused.startsWith(u("E：")), qPrintable(refused));
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        give({"P", "20", "kN"});
        give({"L", "3", "m"});
        give({"I", "1.1e8"});
        click(formControls(form()).B_eq);
        QCOMPARE(formControls(form()).L_fault->text(), refused);
        QCOMPARE(result(), QString());
        QCOMPARE(historyLines(), QStringList{QStringLiteral("1+1=2")});
        // With the variable cleared the same "=" goes through.
        type(form1().Edit_x, QString());
        click(formControls(form()).B_eq);
        QCOMPARE(formControls(form()).L_fault->text(), QString());
        QCOMPARE(result(), QStringLiteral("w=7.94351 mm"));
        QCOMPARE(historyLines().size(), 2);
    }

    // A number beyond the range of reals, written short or as a long run of digits pasted in,
    // is named in its field like any wrong number, and no report box opens.
    void aNumberBeyondTheRangeIsNamed_data() {
        QTest::addColumn<QString>("p");
        QTest::newRow("power") << u("1e400");
        QTest::newRow("negative_power") << u("-1e400");
        QTest::newRow("400_digits") << QString(400, QLatin1Char('9'));
        QTest::newRow("field_full_of_digits") << QString(32767, QLatin1Char('9'));
    }

    void aNumberBeyondTheRangeIsNamed() {
        QFETCH(QString, p);
        evaluate(QStringLiteral("1+1"));
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        type(field(QStringLiteral("L")), QStringLiteral("3000"));
        type(field(QStringLiteral("I")), QStringLiteral("1e8"));
        QGuiApplication::clipboard()->setText(p);
        press(field(QStringLiteral("P")), Qt::Key_A, Qt::ControlModifier);
        press(field(QStringLiteral("P")), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field(QStringLiteral("P"))->text(), p);
        click(formControls(form()).B_eq);
        QCOMPARE(openReports().size(), 0);
        QCOMPARE(formControls(form()).L_fault->text(), u("P：E：数值超出范围"));
        QCOMPARE(result(), QString());
        QCOMPARE(historyLines(), QStringList{QStringLiteral("1+1=2")});
        QCOMPARE(form()->focusWidget(), field(QStringLiteral("P")));
    }

    // A fault quotes what the field holds ("E：无法识别" and the name); a name of thousands of
    // letters is cut at the form's edge, the form keeps its width.
    void aLongNameInTheFaultLeavesTheFormItsWidth() {
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        const int width = form()->width();
        QGuiApplication::clipboard()->setText(QString(5000, QLatin1Char('Q')));
        press(field(QStringLiteral("P")), Qt::Key_A, Qt::ControlModifier);
        press(field(QStringLiteral("P")), Qt::Key_V, Qt::ControlModifier);
        click(formControls(form()).B_eq);
        QVERIFY(formControls(form()).L_fault->text().startsWith(u("P：E：无法识别QQQ")));
        QApplication::processEvents();
        QCOMPARE(form()->width(), width);
        QVERIFY2(form()->minimumSizeHint().width() < 1000,
                 qPrintable(QString::number(form()->minimumSizeHint().width())));
    }

    // The fault quotes the field's text as it was typed, not as the calculator reads it.
    void aFaultQuotesTheFieldAsTyped_data() {
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("fault");
        QTest::newRow("lower_case") << u("abc") << u("P：E：无法识别abc");
        QTest::newRow("a_unit_in_the_number") << u("20kN") << u("P：E：无法识别kN");
        QTest::newRow("in_an_expression") << u("2*Abc") << u("P：E：无法识别Abc");
    }

    void aFaultQuotesTheFieldAsTyped() {
        QFETCH(QString, p);
        QFETCH(QString, fault);
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        type(field(QStringLiteral("P")), p);
        type(field(QStringLiteral("L")), QStringLiteral("3000"));
        type(field(QStringLiteral("I")), QStringLiteral("1e8"));
        click(formControls(form()).B_eq);
        QCOMPARE(formControls(form()).L_fault->text(), fault);
        QCOMPARE(field(QStringLiteral("P"))->text(), p);
    }

    // b² − 4ac < 0: no real root, and the complex pair instead of the calculator's fault; a
    // failed evaluation adds nothing to the history.
    void aQuadraticWithoutRealRootsGivesTheComplexPair_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("says");
        QTest::newRow("pure_imaginary") << u("1") << u("0") << u("1") << u("无实根：x1=1i，x2=-1i");
        QTest::newRow("complex") << u("1") << u("1") << u("1")
                                 << u("无实根：x1=-0.5+0.866025i，x2=-0.5-0.866025i");
        QTest::newRow("no_equation") << u("0") << u("1") << u("1") << u("E：除数不能为0");
    }

    void aQuadraticWithoutRealRootsGivesTheComplexPair() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, says);
        evaluate(QStringLiteral("1+1"));
        GESTURE(openForm(u("一元二次方程解")));
        type(field(QStringLiteral("a")), a);
        type(field(QStringLiteral("b")), b);
        type(field(QStringLiteral("c")), c);
        click(formControls(form()).B_eq);
        QCOMPARE(formControls(form()).L_fault->text(), says);
        QCOMPARE(result(0), QString());
        QCOMPARE(result(1), QString());
        QCOMPARE(historyLines(), QStringList{QStringLiteral("1+1=2")});
    }

    // Tab goes from one value to the next, so digits typed after it land there; the unit
    // lists follow the last value.
    void tabGoesFromValueToValue() {
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        QCOMPARE(form()->focusWidget(), field(QStringLiteral("P")));
        QTest::keyClicks(field(QStringLiteral("P")), QStringLiteral("20"));
        for (const char* next : {"L", "E", "I"}) {
            QTest::keyClick(form()->focusWidget(), Qt::Key_Tab);
            QCOMPARE(form()->focusWidget(), field(u(next)));
            QTest::keyClick(form()->focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(form()->focusWidget(), QStringLiteral("3"));
        }
        QCOMPARE(field(QStringLiteral("P"))->text(), QStringLiteral("20"));
        QCOMPARE(field(QStringLiteral("L"))->text(), QStringLiteral("3"));
        QCOMPARE(field(QStringLiteral("E"))->text(), QStringLiteral("3"));
        QCOMPARE(field(QStringLiteral("I"))->text(), QStringLiteral("3"));
        QTest::keyClick(form()->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form()->focusWidget(), unitList(QStringLiteral("P")));
        QTest::keyClick(form()->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form()->focusWidget(), unitList(QStringLiteral("L")));
        // and back
        QTest::keyClick(form()->focusWidget(), Qt::Key_Backtab);
        QTest::keyClick(form()->focusWidget(), Qt::Key_Backtab);
        QCOMPARE(form()->focusWidget(), field(QStringLiteral("I")));
    }

    // In Hz the natural circular frequency ω is the natural frequency f = ω/2π, and the form
    // says so; what vibrates is given as a mass per length.
    void aFrequencyInHzReadsAsF() {
        GESTURE(openForm(u("简支梁自由振动固有频率")));
        auto* symbol = form()->findChild<QLabel*>(QStringLiteral("L_result"));
        auto* meaning = form()->findChild<QLabel*>(QStringLiteral("L_result_meaning"));
        QVERIFY(symbol && meaning);
        QCOMPARE(symbol->text(), u("ω"));
        QCOMPARE(meaning->text(), u("固有圆频率"));
        const QList<QLabel*> labels = form()->findChildren<QLabel*>();
        const bool massNamed = std::any_of(labels.cbegin(), labels.cend(), [](QLabel* label) {
            return label->isVisible() && label->text() == u("随梁振动的单位长度质量（非重力）");
        });
        QVERIFY(massNamed);
        QVERIFY(!unitList(u("自重集度")));
        give({"k", "1"});
        give({"I", "2.5e8"});
        give({"自重集度", "50"});
        give({"L", "8", "m"});
        chooseResultUnit(QStringLiteral("Hz"));
        QCOMPARE(symbol->text(), u("f"));
        QCOMPARE(meaning->text(), u("固有频率 f=ω/2π"));
        click(formControls(form()).B_eq);
        // ω = π²·√(206000·2.5e8/(5e-5·8000⁴)) = 156.509 rad/s, f = 24.9091 Hz
        QCOMPARE(result(), u("f=24.9091 Hz"));
        chooseResultUnit(QStringLiteral("rad/s"));
        QCOMPARE(symbol->text(), u("ω"));
        QCOMPARE(meaning->text(), u("固有圆频率"));
        click(formControls(form()).B_eq);
        QCOMPARE(result(), u("ω=156.509 rad/s"));
    }

    // The hydraulic rows take 1 t as 10 kN: the form says so and offers kN beside t.
    void aCylindersForceIsAlsoInKilonewtons() {
        GESTURE(openForm(u("油缸拉力(mm, MPa, t)")));
        auto* note = form()->findChild<QLabel*>(QStringLiteral("L_note"));
        QVERIFY(note && note->isVisible());
        QVERIFY2(note->text().contains(u("1 t 按 10 kN 计")), qPrintable(note->text()));
        QVERIFY(resultUnitList());
        QCOMPARE(resultUnitList()->count(), 2);
        QCOMPARE(resultUnitList()->itemText(0), QStringLiteral("t"));
        give({"缸径", "100"});
        give({"杆径", "50"});
        give({"油压", "16"});
        click(formControls(form()).B_eq);
        // π/40000·(100² − 50²)·16 = 9.42478 t
        QCOMPARE(result(), u("F=9.42478 t"));
        chooseResultUnit(QStringLiteral("kN"));
        click(formControls(form()).B_eq);
        QCOMPARE(result(), u("F=94.2478 kN"));
        form()->close();
        // no other formula has the note
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        QVERIFY(!note->isVisible());
    }

    void theFormOpensFromBothMenusAndCtrlF() {
        // from the expression's menu, which keeps its edit commands
        GESTURE(chooseFormula(u("油缸推力(mm, MPa, t)")));
        QCOMPARE(form1().Edit_exp->text(), u("π/40000*缸径^2*油压"));
        rightClick(form1().Edit_exp, form1().Edit_exp->rect().center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList captions;
        for (QAction* action : menu->actions()) {
            captions << action->text().section(QLatin1Char('\t'), 0, 0);
        }
        QVERIFY2(captions.contains(QLineEdit::tr("&Paste")), qPrintable(captions.join('|')));
        QVERIFY2(captions.contains(QLineEdit::tr("Select All")), qPrintable(captions.join('|')));
        QCOMPARE(captions.last(), u("代入数值…(&F)"));
        QTest::keyClick(menu, Qt::Key_F);
        QVERIFY(form());
        QCOMPARE(formControls(form()).L_name->text(), u("油缸推力(mm, MPa, t)"));
        QCOMPARE(formControls(form()).L_formula->text(), u("F=π/40000*缸径^2*油压"));
        QVERIFY(field(u("缸径"))->isVisible());
        QVERIFY(!field(u("杆径"))->isVisible());
        form()->close();

        // by Ctrl+F in the calculator, for the formula chosen now
        GESTURE(chooseFormula(u("欧拉临界压力（固支+铰支）")));
        press(form1().Edit_x, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(form());
        QCOMPARE(formControls(form()).L_name->text(), u("欧拉临界压力（固支+铰支）"));
        QVERIFY(field(QStringLiteral("I"))->isVisible());
        QVERIFY(!field(QStringLiteral("P"))->isVisible());
        form()->close();

        // from the formula list's menu
        formCommandFrom(form1().CB_rev);
        QVERIFY(form());
        QCOMPARE(formControls(form()).L_name->text(), u("欧拉临界压力（固支+铰支）"));
        form()->close();

        // A separator row is no formula: nothing opens.
        chooseItem(form1().CB_rev, 4);
        QCOMPARE(form1().Edit_exp->text(), QString());
        press(form1().Edit_exp, Qt::Key_F, Qt::ControlModifier);
        formCommandFrom(form1().CB_rev);
        QCOMPARE(form(), nullptr);
        QCOMPARE(form1().CB_rev->currentIndex(), 4);
    }

    // However often the angle unit changes, Enter in a field is one "=".
    void enterIsOneEqualsAfterTheAngleUnitChanges() {
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        for (const int unit : {1, 0, 1}) {
            chooseRadio(form1().RG_angle, unit);
        }
        QSignalSpy equals(formControls(form()).B_eq, &QPushButton::clicked);
        give({"P", "20", "kN"});
        give({"L", "3", "m"});
        give({"I", "1.1e8"});
        press(field(QStringLiteral("I")), Qt::Key_Return);
        QCOMPARE(equals.size(), 1);
        QCOMPARE(result(), QStringLiteral("w=7.94351 mm"));
    }

    void theAngleFollowsTheCalculatorsAngleUnit() {
        chooseRadio(form1().RG_angle, 1);
        GESTURE(openForm(u("单向应力状态的剪应力")));
        QComboBox* angle = unitList(u("与横截面夹角"));
        QCOMPARE(angle->currentText(), QStringLiteral("Rad"));
        give({"横截面正应力", "100"});
        // π/6 in radians: 100/2·sin(π/3)
        type(field(u("与横截面夹角")), QStringLiteral("0.523598775598299"));
        click(formControls(form()).B_eq);
        QVERIFY2(near(numberAfterEquals(result()), 25 * std::sqrt(3.0), 5e-6),
                 qPrintable(result()));
        // Chosen in the form, the unit is the calculator's.
        chooseItem(angle, 0);
        QCOMPARE(form1().RG_angle->itemIndex(), 0);
        type(field(u("与横截面夹角")), QStringLiteral("30"));
        click(formControls(form()).B_eq);
        QVERIFY2(near(numberAfterEquals(result()), 25 * std::sqrt(3.0), 5e-6),
                 qPrintable(result()));
    }

    void theSecondMomentIsTakenFromTheChosenSize() {
        // I20a: 2370 cm⁴ about x and 158 cm⁴ about y in the published steel tables
        chooseSection(4, 6);
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        auto* take = form()->findChild<QToolButton*>(QStringLiteral("TB_I"));
        QVERIFY(take && take->isVisible());
        // a click takes Ix, whose moment a beam bending about its strong axis has
        QTest::mouseClick(take, Qt::LeftButton, {}, QPoint(4, take->height() / 2));
        const double ix = field(QStringLiteral("I"))->text().toDouble();
        QCOMPARE(unitList(QStringLiteral("I"))->currentText(), u("mm⁴"));
        QVERIFY2(near(ix, 2370e4, 0.01), qPrintable(field(QStringLiteral("I"))->text()));
        auto* source = form()->findChild<QLabel*>(QStringLiteral("L_source_I"));
        QVERIFY2(source->text().contains(QStringLiteral("Ix")), qPrintable(source->text()));
        QVERIFY2(source->text().contains(QStringLiteral("I200a")), qPrintable(source->text()));
        // what was taken is what is computed with
        give({"P", "1000"});
        give({"L", "1000"});
        click(formControls(form()).B_eq);
        QVERIFY2(near(numberAfterEquals(result()), 1e12 / (3 * 206000 * ix), 5e-6),
                 qPrintable(result()));
        // a number typed over it is the user's own
        type(field(QStringLiteral("I")), QStringLiteral("5"));
        QCOMPARE(source->text(), QString());
        form()->close();

        // a buckling load takes the smallest, about y
        GESTURE(chooseFormula(u("欧拉临界压力（铰支+铰支）")));
        formCommandFrom(form1().CB_rev);
        QVERIFY(form());
        QTest::mouseClick(take, Qt::LeftButton, {}, QPoint(4, take->height() / 2));
        QVERIFY2(near(field(QStringLiteral("I"))->text().toDouble(), 158e4, 0.01),
                 qPrintable(field(QStringLiteral("I"))->text()));
        QVERIFY2(source->text().contains(QStringLiteral("Iy")), qPrintable(source->text()));

        // The arrow offers each second moment the size lists: Ix and Iy.
        QStringList offered;
        GESTURE(inArrowMenu(take, [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                offered << action->text().section(QLatin1Char(' '), 0, 0);
            }
            QTest::keyClick(menu, Qt::Key_Escape);
        }));
        QCOMPARE(offered, (QStringList{QStringLiteral("Ix"), QStringLiteral("Iy")}));
        form()->close();

        // an equal angle 50×5 buckles about its smaller principal axis: 4.64 cm⁴ in the tables
        chooseSection(2, 18);
        formCommandFrom(form1().CB_rev);
        QVERIFY(form());
        QTest::mouseClick(take, Qt::LeftButton, {}, QPoint(4, take->height() / 2));
        QVERIFY2(near(field(QStringLiteral("I"))->text().toDouble(), 4.64e4, 0.01),
                 qPrintable(field(QStringLiteral("I"))->text()));
        QVERIFY2(source->text().contains(QStringLiteral("Iu")), qPrintable(source->text()));
        QVERIFY2(source->text().contains(u("L5_50×5")), qPrintable(source->text()));
        // and the menu, through its keys, takes the larger one
        int count = 0;
        GESTURE(inArrowMenu(take, [&](QMenu* menu) {
            count = static_cast<int>(menu->actions().size());
            for (int i = 0; i < 4; ++i) {
                QTest::keyClick(menu, Qt::Key_Down);
            }
            QTest::keyClick(menu, Qt::Key_Return);
        }));
        QCOMPARE(count, 4);
        // 17.79 cm⁴ in the tables
        QVERIFY2(near(field(QStringLiteral("I"))->text().toDouble(), 17.79e4, 0.01),
                 qPrintable(field(QStringLiteral("I"))->text()));
        QVERIFY2(source->text().contains(QStringLiteral("Iv")), qPrintable(source->text()));
    }

    // The arrow's menu lists the second moments of the size chosen when it opens, without a
    // click on the button first, and follows a size chosen while the form stays open.
    void theArrowMenuOffersTheSizeChosenWhenItOpens() {
        const auto offered = [](QToolButton* take) {
            QStringList names;
            inArrowMenu(take, [&](QMenu* menu) {
                for (QAction* action : menu->actions()) {
                    names << action->text().section(QLatin1Char(' '), 0, 0);
                }
                QTest::keyClick(menu, Qt::Key_Escape);
            });
            return names;
        };
        chooseSection(4, 6); // I20a: Ix and Iy
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        auto* take = form()->findChild<QToolButton*>(QStringLiteral("TB_I"));
        QVERIFY(take && take->isVisible());
        QCOMPARE(offered(take), (QStringList{QStringLiteral("Ix"), QStringLiteral("Iy")}));
        chooseSection(2, 18); // L5_50×5 has its principal axes too
        QCOMPARE(offered(take), (QStringList{QStringLiteral("Ix"), QStringLiteral("Iy"),
                                             QStringLiteral("Iu"), QStringLiteral("Iv")}));
        QCOMPARE(field(QStringLiteral("I"))->text(), QString()); // opening it takes nothing
    }

    // The angle's unit list shows the calculator's angle unit as it changes there, with the
    // form open, and "=" reads the angle in it.
    void theAngleListFollowsTheCalculatorWhileOpen() {
        GESTURE(openForm(u("单向应力状态的剪应力")));
        QComboBox* angle = unitList(u("与横截面夹角"));
        QCOMPARE(angle->currentText(), QStringLiteral("Deg"));
        chooseRadio(form1().RG_angle, 1);
        QCOMPARE(angle->currentText(), QStringLiteral("Rad"));
        chooseRadio(form1().RG_angle, 0);
        QCOMPARE(angle->currentText(), QStringLiteral("Deg"));
        chooseRadio(form1().RG_angle, 1);
        give({"横截面正应力", "100"});
        // π/6 in radians: 100/2·sin(π/3)
        type(field(u("与横截面夹角")), QStringLiteral("0.523598775598299"));
        click(formControls(form()).B_eq);
        QVERIFY2(near(numberAfterEquals(result()), 25 * std::sqrt(3.0), 5e-6),
                 qPrintable(result()));
    }

    void theSecondMomentOfTheLastCalculatedShape() {
        // a round tube 100 across with a 10 wall: I = π/64·(100⁴ − 80⁴) mm⁴
        GESTURE(openForm(u("欧拉临界压力（铰支+铰支）")));
        auto* take = form()->findChild<QToolButton*>(QStringLiteral("TB_I"));
        // Nothing calculated yet: nothing is taken.
        type(field(QStringLiteral("I")), QStringLiteral("7"));
        QTest::mouseClick(take, Qt::LeftButton, {}, QPoint(4, take->height() / 2));
        QCOMPARE(field(QStringLiteral("I"))->text(), QStringLiteral("7"));
        form()->close();
        GESTURE(defineSection(0, 0));
        type(form3().E_para1, QStringLiteral("100"));
        type(form3().E_para2, QStringLiteral("10"));
        click(form3().B_calc);
        QVERIFY(dialogLines().size() > 1);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        formCommandFrom(form1().CB_rev);
        QVERIFY(form());
        QTest::mouseClick(take, Qt::LeftButton, {}, QPoint(4, take->height() / 2));
        QVERIFY2(near(field(QStringLiteral("I"))->text().toDouble(),
                      pi / 64 * (std::pow(100.0, 4) - std::pow(80.0, 4)), 1e-12),
                 qPrintable(field(QStringLiteral("I"))->text()));
        const QString source = form()->findChild<QLabel*>(QStringLiteral("L_source_I"))->text();
        QVERIFY2(source.contains(u("圆管")), qPrintable(source));
        form()->close();

        // the lowercase t 300, 12, 200, 80, 60, 6, 10 buckles about its principal axis u:
        // Iu = 2.4438644E+07 mm⁴, below both Ix (3.05E+07) and Iy (2.92E+07)
        GESTURE(defineSection(0, 5));
        const QList<QLineEdit*> dims = {form3().E_para1, form3().E_para2, form3().E_para3,
                                        form3().E_para4, form3().E_para5, form3().E_para6,
                                        form3().E_para7};
        const QStringList values = {"300", "12", "200", "80", "60", "6", "10"};
        for (int i = 0; i < dims.size(); ++i) {
            type(dims[i], values[i]);
        }
        click(form3().B_calc);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        formCommandFrom(form1().CB_rev);
        QVERIFY(form());
        QTest::mouseClick(take, Qt::LeftButton, {}, QPoint(4, take->height() / 2));
        QVERIFY2(near(field(QStringLiteral("I"))->text().toDouble(), 2.4438644e7, 5e-8),
                 qPrintable(field(QStringLiteral("I"))->text()));
        const QString taken = form()->findChild<QLabel*>(QStringLiteral("L_source_I"))->text();
        QVERIFY2(taken.contains(QStringLiteral("Iu")), qPrintable(taken));
    }

    void fieldsAndUnitsAreKeptAcrossARestart() {
        QTemporaryDir dir;
        const QString history = dir.filePath(QStringLiteral("data/engcalc/history.txt"));
        const QString settings = dir.filePath(QStringLiteral("config/engcalc/engcalc.conf"));
        tearDownWindows();
        GESTURE(setUpKeptWindows(history, settings));
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        give({"P", "12", "kN"});
        give({"E", "210", "GPa"});
        give({"I", "3.5e3", "cm⁴"});
        type(field(QStringLiteral("L")), QString());
        chooseResultUnit(QStringLiteral("m"));
        form()->close();
        GESTURE(openForm(u("两端固支梁最大弯矩（均布载）"))); // a moment, in a unit list of its own
        chooseResultUnit(u("kN·m"));
        // Up and left: it opens beside the calculator, here at the bottom of the screen.
        form()->move(form()->pos() - QPoint(40, 30));
        const QRect place = form()->geometry();
        form()->close();
        tearDownWindows();

        GESTURE(setUpKeptWindows(history, settings));
        GESTURE(openForm(
            u("简支梁跨中挠度（跨中集中载）"))); // another formula naming the same P, E and I
        QCOMPARE(field(QStringLiteral("P"))->text(), QStringLiteral("12"));
        QCOMPARE(unitList(QStringLiteral("P"))->currentText(), QStringLiteral("kN"));
        QCOMPARE(field(QStringLiteral("E"))->text(), QStringLiteral("210"));
        QCOMPARE(unitList(QStringLiteral("E"))->currentText(), QStringLiteral("GPa"));
        QCOMPARE(unitList(QStringLiteral("I"))->currentText(), u("cm⁴"));
        QCOMPARE(field(QStringLiteral("L"))->text(), QString());
        QCOMPARE(resultUnitList()->currentText(), QStringLiteral("m"));
        form()->close();
        GESTURE(openForm(u("两端固支梁最大弯矩（跨中集中载）")));
        QCOMPARE(resultUnitList()->currentText(), u("kN·m"));
        // where it was left
        QCOMPARE(form()->geometry(), place);
    }

    void writesScreenshotsInLightAndDarkPalettes() {
        chooseSection(4, 6);
        GESTURE(openForm(u("悬臂梁末端挠度（末端集中载）")));
        give({"P", "20", "kN"});
        give({"L", "3", "m"});
        auto* take = form()->findChild<QToolButton*>(QStringLiteral("TB_I"));
        QTest::mouseClick(take, Qt::LeftButton, {}, QPoint(4, take->height() / 2));
        click(formControls(form()).B_eq);
        const QString dir = QStringLiteral(ENGCALC_SCREENSHOT_DIR);
        QVERIFY(form()->grab().save(dir + "/formula_form.png"));
        QCOMPARE(picture::blankIn(picture::of(form())), QString());
        const QPalette light = QApplication::palette();
        QApplication::setPalette(gnomeDarkPalette());
        QApplication::processEvents();
        QVERIFY(form()->grab().save(dir + "/formula_form_dark.png"));
        QApplication::setPalette(light);
        QApplication::processEvents();
        form()->close();
        GESTURE(openForm(u("一元二次方程解")));
        give({"a", "1"});
        give({"b", "-3"});
        give({"c", "2"});
        click(formControls(form()).B_eq);
        QVERIFY(form()->grab().save(dir + "/formula_form_quadratic.png"));
        type(field(QStringLiteral("b")), QStringLiteral("3..1"));
        click(formControls(form()).B_eq);
        QVERIFY(form()->grab().save(dir + "/formula_form_fault.png"));
        form()->close();
        // the expression's menu: its edit commands in Chinese as the program loads them, then
        // the form
        engcalc::InstallQtTranslations();
        rightClick(form1().Edit_exp, form1().Edit_exp->rect().center());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(menu->grab().save(dir + "/formula_form_menu.png"));
        QTest::keyClick(menu, Qt::Key_Escape);
    }
};

QTEST_MAIN(FormulaFormWindowTest)
#include "formula_form_window_test.moc"
