// The Statistics mode driven as a user drives it, on the bundled sample journal: for every view
// the table holds what `ejcli stats` prints, and the chart draws the table's figures; the chart
// saves as a picture and prints.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <sstream>

#include "app/main_window.h"
#include "app/table_model.h"
#include "app/window_test_support.h"
#include "files/ini_file.h"
#include "output/table_writers.h"
#include "testing/temp_folder.h"

namespace ej::app {

using testing::Control;
using testing::ProgramRun;
using testing::RecordedBoxes;
using testing::RunProgram;

// Each test opens the bundled sample journal, switches to Statistics and picks every register. It
// then compares the window's table and chart with what ejcli prints for the same choices.
class StatsModeTest : public testing::WindowTest {
  Q_OBJECT

 private:
  std::unique_ptr<RecordedBoxes> boxes_;
  std::unique_ptr<ej::testing::TempFolder> out_;

  // Runs ejcli stats on the same sample with the extra arguments. A negative status becomes a
  // one-line marker that no table matches, and empty lines are dropped so both sides split alike.
  static QStringList Ejcli(const QStringList& args) {
    const ProgramRun ejcli =
        RunProgram(EJCLI_PATH, QStringList({"stats", EJ_SAMPLE_JOURNAL}) + args);
    if (ejcli.Status < 0) return {"ejcli did not finish"};
    return QString::fromUtf8(ejcli.Out).split('\n', Qt::SkipEmptyParts);
  }

  // The table's figures as ejcli's text lines (the words the window shows them in aside).
  QStringList FigureLines() {
    // A model with no source yet, before any statistics are shown, gives an empty list.
    const TableSource* table = Control<TableModel>(window_.get(), "mdlStats")->Source();
    if (table == nullptr) return {};
    std::ostringstream text;
    // The table is written in ejcli's text form, so the window's captions do not affect a
    // line-by-line comparison.
    WriteTable(*table, text, TableFormat::kText, TextEncoding::kUtf8);
    return QString::fromStdString(text.str()).split('\n', Qt::SkipEmptyParts);
  }

  // What the table shows: its heads, and the cells of one column.
  QStringList ShownHeads() {
    const QAbstractItemModel* model = C<QTableView>("tvStats")->model();
    QStringList heads;
    for (int column = 0; column < model->columnCount(); ++column) {
      heads << model->headerData(column, Qt::Horizontal).toString();
    }
    return heads;
  }
  QStringList ShownColumn(int column) {
    return testing::ColumnTexts(C<QTableView>("tvStats")->model(), column);
  }

  // The bars of the chart: each set's values by its label.
  QMap<QString, QList<qreal>> Bars() {
    QMap<QString, QList<qreal>> bars;
    for (QAbstractSeries* series : C<QChartView>("chvStats")->chart()->series()) {
      // Sets from different series that share a label append into the same list.
      for (QBarSet* set : static_cast<QAbstractBarSeries*>(series)->barSets()) {
        for (int i = 0; i < set->count(); ++i) bars[set->label()] << set->at(i);
      }
    }
    return bars;
  }

  void Show(int view) {
    // The view index follows the order of the names in everyViewAgreesWithEjcli_data, which is
    // also the order of the titles in ChartTexts.
    C<QComboBox>("cbStatsView")->setCurrentIndex(view);
    Click("btnShowStats");
    WaitForWork();
  }

  // The column's values of the ejcli lines.
  static QList<qreal> Column(const QStringList& lines, const QString& name) {
    // The first line is the tab-separated head. Every later line gives one value from the named
    // column, read as a number.
    const int column = static_cast<int>(lines.front().split('\t').indexOf(name));
    QList<qreal> values;
    for (const QString& line : lines.mid(1)) values << line.split('\t').at(column).toDouble();
    return values;
  }

 private slots:
  void init() {
    out_ = std::make_unique<ej::testing::TempFolder>();
    boxes_ = std::make_unique<RecordedBoxes>();
    Open(EJ_SAMPLE_JOURNAL);
    Click("btnStats");
    C<QRadioButton>("rbStatsAll")->click();
  }
  void cleanup() {
    window_.reset();
    boxes_.reset();
    out_.reset();
  }

  void everyViewAgreesWithEjcli_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("by");
    const char* names[] = {"day", "month", "weekday", "hour", "item", "cashier"};
    // Six rows, each pairing the combo's view index with ejcli's --by name.
    for (int view = 0; view < 6; ++view) QTest::newRow(names[view]) << view << names[view];
  }
  void everyViewAgreesWithEjcli() {
    QFETCH(int, view);
    QFETCH(QString, by);
    Show(view);
    QStringList args = {"--ecr", "all", "--by", by};
    // ejcli is asked for the ten best items to match the window's item table.
    if (by == "item")
      args << "--top"
           << "10";
    const QStringList printed = Ejcli(args);
    QCOMPARE(FigureLines(), printed);
    const QMap<QString, QList<qreal>> bars = Bars();
    if (by == "day" || by == "month") {
      // Only letters that sold something get a bar set, so each drawn letter is checked against
      // its sales_ column, and A must be among them.
      for (const QString& letter : bars.keys()) {
        QCOMPARE(bars[letter], Column(printed, "sales_" + letter));
      }
      QVERIFY(bars.contains("A"));
    } else {
      QCOMPARE(bars.size(), 1);
      QList<qreal> drawn = bars.first();
      QList<qreal> expected = Column(printed, by == "item" ? "amount" : "total");
      // The chart lists items from the bottom up, so reversing puts the best seller first, as
      // ejcli prints them.
      if (by == "item") std::reverse(drawn.begin(), drawn.end());  // the best seller on top
      if (by == "hour" || by == "weekday") {
        // Every hour or weekday has its bar, those without a sale at zero.
        const QList<qreal> buckets = Column(printed, by);
        // Example: if ejcli prints hours 9 and 14 only, filled starts as 24 zeros and takes the
        // two totals at indexes 9 and 14. Weekdays are numbered from 1, so weekday 1 lands at
        // index 0.
        QList<qreal> filled(by == "hour" ? 24 : 7, 0);
        for (qsizetype i = 0; i < buckets.size(); ++i) {
          filled[static_cast<qsizetype>(buckets[i]) - (by == "hour" ? 0 : 1)] = expected[i];
        }
        expected = filled;
      }
      QCOMPARE(drawn, expected);
    }
  }

  // The table speaks the captions' language and names the weekdays as the chart does; its saved
  // file keeps ejcli's columns and numbers.
  void theTableShowsWhatTheChartShows_data() {
    QTest::addColumn<QString>("captions");
    QTest::addColumn<QStringList>("weekdayHeads");
    QTest::addColumn<QString>("salesA");
    QTest::addColumn<QStringList>("weekdays");
    QTest::newRow("built-in captions")
        << QString() << QStringList({"Weekday", "Receipts", "Total"}) << QString("Sales A")
        << QStringList({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"});
    QTest::newRow("Polish captions")
        << QString(EJ_DOCS_FOLDER "/Strings.pl.ini")
        << QStringList({"Dzień tygodnia", "Paragony", "Kwota"}) << QString("Sprzedaż A")
        << QStringList({"pon.", "wt.", "śr.", "czw.", "pt.", "sob.", "niedz."});
  }
  void theTableShowsWhatTheChartShows() {
    QFETCH(QString, captions);
    QFETCH(QStringList, weekdayHeads);
    QFETCH(QString, salesA);
    QFETCH(QStringList, weekdays);
    // An empty captions path keeps the built-in captions.
    if (!captions.isEmpty()) window_->UseCaptions(IniFile(captions.toStdString()));
    Show(2);
    QCOMPARE(ShownHeads(), weekdayHeads);
    QStringList expected;
    for (const QString& line : Ejcli({"--ecr", "all", "--by", "weekday"}).mid(1)) {
      // Each line's first field is a weekday number from 1 to 7, which picks that day's name from
      // the expected list.
      expected << weekdays.at(line.section('\t', 0, 0).toInt() - 1);
    }
    QCOMPARE(ShownColumn(0), expected);
    const QString csv = QString::fromStdString((out_->Path() / "weekdays.csv").string());
    boxes_->saveAnswer = csv;
    C<QToolButton>("btnSaveStatsCsv")->click();
    QFile saved(csv);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Whatever captions are shown, the saved CSV keeps ejcli's lowercase column names, CRLF line
    // ends and numeric weekdays.
    QCOMPARE(saved.readLine(), QByteArray("weekday,receipts,total\r\n"));
    QVERIFY(saved.readLine().startsWith("1,"));

    Show(0);
    QVERIFY2(ShownHeads().contains(salesA), qPrintable(ShownHeads().join(", ")));
    QVERIFY(boxes_->boxes.empty());
  }

  void theChartSavesAndPrints() {
    Show(1);
    const QString picture = QString::fromStdString((out_->Path() / "chart.png").string());
    boxes_->saveAnswer = picture;
    C<QToolButton>("btnSaveChart")->click();
    QImage saved(picture);
    QVERIFY(!saved.isNull());
    // The saved picture has exactly the chart view's size.
    QCOMPARE(saved.size(), C<QChartView>("chvStats")->size());
    const QString pdf = QString::fromStdString((out_->Path() / "chart.pdf").string());
    boxes_->pdfAnswer = pdf;
    C<QToolButton>("btnPrintChart")->click();
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    // The first five bytes carry the PDF signature.
    QCOMPARE(printed.read(5), QByteArray("%PDF-"));
    // No message box appeared while saving or printing.
    QVERIFY(boxes_->boxes.empty());
  }
};

}  // namespace ej::app

// QTEST_MAIN provides the main function that runs each private slot as a test, with init before
// and cleanup after each one.
QTEST_MAIN(ej::app::StatsModeTest)
#include "stats_mode_test.moc"
