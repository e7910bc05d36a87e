// The found-entry model over the core's list, without widgets.
#include "app/found_entries_model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace ej::app {

class FoundEntriesModelTest : public QObject {
  Q_OBJECT

 private:
  // Each entry gets a running index 0, 1, 2, and so on, which lets the test tell by ReportIndex
  // which entry View returns.
  static FoundList Entries(const std::vector<std::string>& texts) {
    FoundList list;
    int32_t index = 0;
    for (const std::string& text : texts) list.Offer(TReportView(0, 0, 0, 0, 0, index++, text));
    return list;
  }

 private slots:
  void showsTheEntriesDecodedAndResetsOnEachSearch() {
    FoundEntriesModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.SetEntries(Entries({"0012/15.03.2012", "#0078/01032014", "\x8C\x46"}));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(0)).toString(), QString("0012/15.03.2012"));
    // The third entry's bytes are not ASCII. data() must turn them into this Unicode text, not
    // return them raw.
    QCOMPARE(model.data(model.index(2)).toString(), QString::fromUtf8("ŚF"));
    QCOMPARE(std::get<TReportView>(model.View(1)).ReportIndex, 1);
    QVERIFY(!model.data(model.index(0), Qt::DecorationRole).isValid());
    // One modelReset for each SetEntries.
    QCOMPARE(resets.count(), 1);

    model.SetEntries(Entries({"0001/01.01.2014"}));
    QCOMPARE(model.rowCount(), 1);
    model.Clear();
    QCOMPARE(model.rowCount(), 0);
    // Three resets: the two SetEntries calls and the Clear of a non-empty list.
    QCOMPARE(resets.count(), 3);
    model.Clear();
    QCOMPARE(resets.count(), 3);  // nothing to clear, nothing to redraw
  }

  void holdsABusyCardsResultWithoutCopyingIt() {
    std::vector<std::string> texts;
    // There are 300,000 entries, from 1000000/001 to 1299999/001, so row 299999 must read 1000000
    // + 299999.
    for (int i = 0; i < 300000; ++i) texts.push_back(std::to_string(1000000 + i) + "/001");
    FoundEntriesModel model;
    model.SetEntries(Entries(texts));
    QCOMPARE(model.rowCount(), 300000);
    QCOMPARE(model.data(model.index(299999)).toString(), QString("1299999/001"));
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::FoundEntriesModelTest)
#include "found_entries_model_test.moc"
