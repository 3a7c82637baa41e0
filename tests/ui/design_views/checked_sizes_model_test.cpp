// The table of checked sizes for any member: its columns follow the checks, a check that does
// not apply shows "-", the governing ratio is bold, 最轻 marks the lightest, the model keeps
// Qt's rules.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QFont>
#include <QTest>

#include "checked_sizes_model.h"
#include "column_check.h"
#include "qt_text.h"

using engcalc::u;

namespace {

engcalc::ColumnResult columns() {
    engcalc::ColumnInput input;
    input.member.family = engcalc::SectionFamily::HBeam;
    input.member.length = 7;
    input.member.designForce = true;
    input.member.N = 450;
    return engcalc::checkColumn(input).value();
}

} // namespace

class CheckedSizesModelTest : public QObject {
    Q_OBJECT
private slots:
    void columnsFollowTheChecksAndTheLightestIsMarked() {
        const engcalc::ColumnResult result = columns();
        engcalc::CheckedSizesModel model(result.sizes.front().checks);
        QAbstractItemModelTester tester(&model);
        std::vector<engcalc::CheckedSize> rows;
        for (const auto& size : result.sizes) {
            rows.push_back(engcalc::checkedSize(size));
        }
        model.setSizes(std::move(rows), result.lightest);
        QCOMPARE(model.rowCount(), static_cast<int>(result.sizes.size()));
        QStringList headers;
        for (int c = 0; c < model.columnCount(); ++c) {
            headers << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        }
        QCOMPARE(headers, (QStringList{u("型号"), u("理论重量\n(kg/m)"), u("N/(φAf)"), u("λ/[λ]"),
                                       u("宽厚比/限值"), u("结果"), u("控制")}));
        QVERIFY(result.lightest);
        const int lightest = static_cast<int>(*result.lightest);
        QCOMPARE(model.headerData(lightest, Qt::Vertical, Qt::DisplayRole).toString(), u("最轻"));
        QCOMPARE(model.index(lightest, model.verdictColumn()).data().toString(), u("通过"));
        // the governing ratio in bold, the others not
        const QString governing = model.index(lightest, model.governingColumn()).data().toString();
        for (int c = 2; c < model.verdictColumn(); ++c) {
            const QVariant font = model.index(lightest, c).data(Qt::FontRole);
            const bool bold = font.isValid() && font.value<QFont>().bold();
            QCOMPARE(
                bold,
                model.index(lightest, c).data(Qt::ToolTipRole).toString().startsWith(governing));
        }
        model.setSizes({}, std::nullopt);
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_MAIN(CheckedSizesModelTest)
#include "checked_sizes_model_test.moc"
