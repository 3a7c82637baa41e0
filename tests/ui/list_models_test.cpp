// The models behind the history list and the property list, each watched by Qt's model tester
// while its lines change: rows announced where they appear, texts as the lines hold them.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "codec.h"
#include "history_model.h"
#include "property_list_model.h"
#include "qt_text.h"

using engcalc::cp936;
using engcalc::HistoryModel;
using engcalc::PropertyListModel;
using engcalc::Text;

namespace {

QStringList shownRows(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows << model.data(model.index(row, 0)).toString();
    }
    return rows;
}

// Lines as an earlier session kept them, with nothing of what they were computed with.
std::vector<engcalc::HistoryEntry> kept(const std::vector<Text>& lines) {
    std::vector<engcalc::HistoryEntry> entries;
    for (const Text& line : lines) {
        entries.push_back({line, {}});
    }
    return entries;
}

// The first and last row of each insertion the model announced.
QList<QPair<int, int>> announced(const QSignalSpy& spy) {
    QList<QPair<int, int>> ranges;
    for (const QList<QVariant>& signal : spy) {
        ranges.append({signal.at(1).toInt(), signal.at(2).toInt()});
    }
    return ranges;
}

} // namespace

class ListModelsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<HistoryModel> history_;
    std::unique_ptr<QAbstractItemModelTester> tester_;

private slots:
    void init() {
        history_ = std::make_unique<HistoryModel>();
        tester_ = std::make_unique<QAbstractItemModelTester>(
            history_.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    void cleanup() {
        tester_.reset();
        history_.reset();
    }

    void historyOffersJoinAtTheEndOnlyWhenNew() {
        QSignalSpy inserted(history_.get(), &QAbstractItemModel::rowsInserted);
        QVERIFY(history_->offer("x+1=3"));
        QVERIFY(history_->offer(cp936("丄a=1")));
        QVERIFY(!history_->offer("X+1=3"));
        QVERIFY(!history_->offer(cp936("丄A=1")));
        QVERIFY(history_->offer("x+1=4"));
        QCOMPARE(announced(inserted), (QList<QPair<int, int>>{{0, 0}, {1, 1}, {2, 2}}));
        QCOMPARE(shownRows(*history_), (QStringList{"x+1=3", "丄a=1", "x+1=4"}));
        QCOMPARE(history_->rowCount(history_->index(0, 0)), 0);
    }

    void historyRestoreAnnouncesTheLinesThatJoinedAtOnce() {
        history_->offer("a=1");
        QSignalSpy inserted(history_.get(), &QAbstractItemModel::rowsInserted);
        const QStringList joined = history_->restore(kept({"b=2", "A=1", "c=3", "B=2"}));
        QCOMPARE(joined, (QStringList{"b=2", "c=3"}));
        QCOMPARE(announced(inserted), (QList<QPair<int, int>>{{1, 2}}));
        QCOMPARE(shownRows(*history_), (QStringList{"a=1", "b=2", "c=3"}));

        // Nothing new: nothing announced.
        inserted.clear();
        QVERIFY(history_->restore(kept({"C=3"})).isEmpty());
        QVERIFY(inserted.isEmpty());
    }

    void historyPutBackGoesInFrontWithinTheCap() {
        history_->restore(kept({"c=3", "d=4"}));
        QSignalSpy inserted(history_.get(), &QAbstractItemModel::rowsInserted);
        // "D=4" is there already; of the rest only the newest two fit under the cap of four.
        const QStringList back = history_->putBack(kept({"a=1", "b=2", "D=4", "e=5"}), 4);
        QCOMPARE(back, (QStringList{"b=2", "e=5"}));
        QCOMPARE(announced(inserted), (QList<QPair<int, int>>{{0, 1}}));
        QCOMPARE(shownRows(*history_), (QStringList{"b=2", "e=5", "c=3", "d=4"}));
        // A line dropped for the cap may join again later.
        QVERIFY(history_->offer("a=1"));
    }

    void historyRemovalsTakeTheirRowsAway() {
        history_->restore(kept({"a=1", "b=2", "c=3"}));
        QSignalSpy removed(history_.get(), &QAbstractItemModel::rowsRemoved);
        QCOMPARE(history_->removeAt(1), Text("b=2"));
        QCOMPARE(shownRows(*history_), (QStringList{"a=1", "c=3"}));
        // The line removed may join again.
        QVERIFY(history_->offer("B=2"));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, history_->removeAt(3));
        QCOMPARE(history_->rowCount(), 3);

        QCOMPARE(history_->clear(), kept({"a=1", "c=3", "B=2"}));
        QCOMPARE(history_->rowCount(), 0);
        QVERIFY(history_->clear().empty());
        QCOMPARE(removed.size(), 2); // the one line, then all at once; the empty clear is quiet
        QVERIFY(history_->offer("a=1"));
    }

    void historyRowsOutsideTheListHoldNothing() {
        history_->offer("a=1");
        QVERIFY(!history_->data(history_->index(1, 0)).isValid());
        QVERIFY(!history_->data(history_->index(0, 0), Qt::EditRole).isValid());
        QVERIFY(!(history_->flags(history_->index(0, 0)) & Qt::ItemIsEditable));
    }

    void propertyLinesAreReplacedAsAWhole() {
        PropertyListModel model;
        QAbstractItemModelTester watch(&model,
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        const std::vector<Text> first{cp936("Ix_(mm^4)：1.23e+06"), cp936("  H ：100")};
        model.setLines(first);
        QCOMPARE(shownRows(model), (QStringList{"Ix_(mm^4)：1.23e+06", "  H ：100"}));
        QCOMPARE(model.lines(), first);
        model.setLines({"a"});
        QCOMPARE(shownRows(model), QStringList{"a"});
        model.setLines({});
        QCOMPARE(model.rowCount(), 0);
        // Emptying an empty list changes nothing.
        model.setLines({});
        QCOMPARE(reset.size(), 3);
        QVERIFY(!model.data(model.index(0, 0)).isValid());
    }
};

QTEST_GUILESS_MAIN(ListModelsTest)
#include "list_models_test.moc"
