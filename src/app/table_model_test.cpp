// The table model over a core table, without widgets: its cells, its heads, and sorting.
#include "app/table_model.h"

#include <QAbstractItemModelTester>
#include <QTest>

#include "app/window_test_support.h"

namespace ej::app {
namespace {

// Rows of a name and an amount; an amount of -1 is an empty cell.
class Rows : public TableSource {
 public:
  explicit Rows(std::vector<std::pair<std::string, int64_t>> rows) : rows_(std::move(rows)) {}
  const std::vector<Column>& Columns() const override {
    static const std::vector<Column> kColumns = {{"name", CellKind::kText},
                                                 {"total", CellKind::kAmount}};
    return kColumns;
  }
  size_t RowCount() const override { return rows_.size(); }
  Cell At(size_t row, size_t column) const override {
    if (column == 0) return Cell::OfText(rows_[row].first);
    return rows_[row].second < 0 ? Cell::None()
                                 : Cell::OfAmount(Amount::FromRaw(rows_[row].second));
  }

 private:
  std::vector<std::pair<std::string, int64_t>> rows_;
};

}  // namespace

class TableModelTest : public QObject {
  Q_OBJECT

 private:
  static QStringList Column(const TableModel& model, int column) {
    return testing::ColumnTexts(&model, column);
  }

 private slots:
  void showsTheCellsAndTheHeads() {
    TableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    model.SetSource(std::make_shared<Rows>(Rows({{"\x8C\x46", 44600}, {"B", -1}})));
    QCOMPARE(Column(model, 0), QStringList({QString::fromUtf8("ŚF"), "B"}));
    QCOMPARE(Column(model, 1), QStringList({"4.46", ""}));
    QCOMPARE(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(),
             int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("total"));
    model.SetHeaders({"Name"});
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("Name"));
    // A column without a head shows its name.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("total"));
    model.Clear();
    QCOMPARE(model.rowCount(), 0);
  }

  // By value, not by the text (10.00 after 9.00), empty cells last either way, rows of one value
  // in the source's order; a column below 0 gives the source's order back.
  void sortsByValueWithEmptyCellsLast() {
    TableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.SetSource(std::make_shared<Rows>(
        Rows({{"a", 100000}, {"b", -1}, {"c", 90000}, {"d", 100000}, {"e", 5000}})));
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(Column(model, 0), QStringList({"e", "c", "a", "d", "b"}));
    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(Column(model, 0), QStringList({"a", "d", "c", "e", "b"}));
    model.sort(0, Qt::DescendingOrder);
    QCOMPARE(Column(model, 0), QStringList({"e", "d", "c", "b", "a"}));
    QCOMPARE(model.SourceRow(0), size_t{4});
    model.sort(-1);
    QCOMPARE(Column(model, 0), QStringList({"a", "b", "c", "d", "e"}));
  }

  // The current row and the selection are held as persistent indexes: they move with their rows.
  void heldIndexesFollowTheirRows() {
    TableModel model;
    model.SetSource(std::make_shared<Rows>(Rows({{"a", 300}, {"b", 100}, {"c", 200}})));
    const QPersistentModelIndex held = model.index(0, 1);
    model.sort(1, Qt::AscendingOrder);
    QCOMPARE(held.row(), 2);
    QCOMPARE(held.column(), 1);
    QCOMPARE(model.SourceRow(held.row()), size_t{0});
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::TableModelTest)
#include "table_model_test.moc"
