// The section dialog served by a window of its own: whatever stands in for the calculator
// window gets the value to insert, is asked for the section chosen at the moment 计算 is
// clicked, and opens the section table on Ctrl+T. Without one the dialog's commands do nothing.

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "catalogs.h"
#include "qt_text.h"
#include "section_dialog_host.h"
#include "section_table.h"
#include "tform3.h"
#include "window_fixture.h"

using engcalc::u;

namespace {

class StandInHost : public engcalc::SectionDialogHost {
public:
    void insertIntoExpression(const engcalc::Text& value) override {
        inserted.push_back(engcalc::toQString(value));
    }
    engcalc::SectionChoice chosenSection() const override { return chosen; }
    void openSectionTable() override { ++tablesOpened; }

    QStringList inserted;
    engcalc::SectionChoice chosen;
    int tablesOpened = 0;
};

} // namespace

class SectionDialogHostTest : public WindowFixture {
    Q_OBJECT

private:
    std::unique_ptr<TForm3> dialog_;
    StandInHost host_;

    void prepareRolled(engcalc::SectionFamily family, int size) {
        engcalc::SectionWorkingTable table;
        table.copyCatalog(family);
        dialog_->PrepareSectionDialog(family, size, table.rows[static_cast<std::size_t>(size)], 0);
    }

    void prepareCustom(int shape) {
        host_.chosen = {static_cast<int>(engcalc::SectionFamily::Custom), shape};
        dialog_->PrepareSectionDialog(engcalc::SectionFamily::Custom, shape, {}, 0);
    }

private slots:
    void init() {
        host_ = StandInHost();
        dialog_ = std::make_unique<TForm3>();
        dialog_->setHost(&host_);
    }

    void cleanup() { dialog_.reset(); }

    void insertHandsTheLineValueToTheHost() {
        prepareRolled(engcalc::SectionFamily::UnequalAngle, 0);
        const QStringList shown = lines(form3(dialog_.get()).LB_dat);
        QVERIFY(shown.size() > 2);
        for (int row : {0, 2}) {
            clickLine(form3(dialog_.get()).LB_dat, row);
            QVERIFY(form3(dialog_.get()).B_ins->isEnabled());
            QTest::mouseClick(form3(dialog_.get()).B_ins, Qt::LeftButton);
        }
        // Each value as its line shows it after the colon.
        QCOMPARE(host_.inserted.size(), 2);
        QCOMPARE(host_.inserted[0], shown[0].section(u("："), 1).trimmed());
        QCOMPARE(host_.inserted[1], shown[2].section(u("："), 1).trimmed());
        QVERIFY(host_.inserted[0] != host_.inserted[1]);
    }

    void calculateAsksForTheShapeChosenNow() {
        prepareCustom(0);
        form3(dialog_.get()).E_para1->setText(QStringLiteral("100"));
        form3(dialog_.get()).E_para2->setText(QStringLiteral("10"));
        QTest::mouseClick(form3(dialog_.get()).B_calc, Qt::LeftButton);
        const QStringList first = lines(form3(dialog_.get()).LB_dat);
        QCOMPARE(first.value(0), u("  截面积_(mm^2)：2.8274334E+03"));
        // Another shape chosen in the host since the dialog was prepared: the same two fields
        // now describe that shape.
        host_.chosen.item = 1;
        QTest::mouseClick(form3(dialog_.get()).B_calc, Qt::LeftButton);
        const QStringList second = lines(form3(dialog_.get()).LB_dat);
        QVERIFY(!second.isEmpty());
        QVERIFY(second != first);
        host_.chosen.item = 0;
        QTest::mouseClick(form3(dialog_.get()).B_calc, Qt::LeftButton);
        QCOMPARE(lines(form3(dialog_.get()).LB_dat), first);
    }

    void ctrlTAsksTheHostForTheTable() {
        prepareRolled(engcalc::SectionFamily::IBeam, 0);
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
        QTest::keyClick(form3(dialog_.get()).LB_dat, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(host_.tablesOpened, 1);
    }

    void withoutAHostTheCommandsDoNothing() {
        dialog_->setHost(nullptr);
        prepareRolled(engcalc::SectionFamily::UnequalAngle, 0);
        clickLine(form3(dialog_.get()).LB_dat, 0);
        QTest::mouseClick(form3(dialog_.get()).B_ins, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
        QTest::keyClick(form3(dialog_.get()).LB_dat, Qt::Key_T, Qt::ControlModifier);
        prepareCustom(0);
        form3(dialog_.get()).E_para1->setText(QStringLiteral("100"));
        form3(dialog_.get()).E_para2->setText(QStringLiteral("10"));
        QTest::mouseClick(form3(dialog_.get()).B_calc, Qt::LeftButton);
        QVERIFY(lines(form3(dialog_.get()).LB_dat).isEmpty());
        QVERIFY(host_.inserted.isEmpty());
        QCOMPARE(host_.tablesOpened, 0);
    }
};

QTEST_MAIN(SectionDialogHostTest)
#include "section_dialog_host_test.moc"
