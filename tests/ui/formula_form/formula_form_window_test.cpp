// The formula form 代入数值 driven through its real widgets, opened from the main window.

#include <QTest>

#include "window_fixture.h"

class FormulaFormWindowTest : public WindowFixture {
    Q_OBJECT
};

QTEST_MAIN(FormulaFormWindowTest)
#include "formula_form_window_test.moc"
