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

#include "app/main_window.h"
#include "app/window_test_support.h"
#include "testing/temp_folder.h"

namespace ej::app {

using testing::Control;
using testing::ProgramRun;
using testing::RecordedBoxes;
using testing::RunProgram;

class StatsModeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<RecordedBoxes> boxes_;
  std::unique_ptr<ej::testing::TempFolder> out_;

  template <typename Widget = QWidget>
  Widget* C(const char* name) {
    return Control<Widget>(window_.get(), name);
  }

  static QStringList Ejcli(const QStringList& args) {
    const ProgramRun ejcli =
        RunProgram(EJCLI_PATH, QStringList({"stats", EJ_SAMPLE_JOURNAL}) + args);
    if (ejcli.Status < 0) return {"ejcli did not finish"};
    return QString::fromUtf8(ejcli.Out).split('\n', Qt::SkipEmptyParts);
  }

  // The table's head and rows as ejcli's text lines: the cells parted by TAB.
  QStringList TableLines() {
    const QAbstractItemModel* model = C<QTableView>("tvStats")->model();
    QStringList lines, head;
    for (int column = 0; column < model->columnCount(); ++column) {
      head << model->headerData(column, Qt::Horizontal).toString();
    }
    lines << head.join('\t');
    for (int row = 0; row < model->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < model->columnCount(); ++column) {
        cells << model->index(row, column).data().toString();
      }
      lines << cells.join('\t');
    }
    return lines;
  }

  // The bars of the chart: each set's values by its label.
  QMap<QString, QList<qreal>> Bars() {
    QMap<QString, QList<qreal>> bars;
    for (QAbstractSeries* series : C<QChartView>("chvStats")->chart()->series()) {
      for (QBarSet* set : static_cast<QAbstractBarSeries*>(series)->barSets()) {
        for (int i = 0; i < set->count(); ++i) bars[set->label()] << set->at(i);
      }
    }
    return bars;
  }

  void Show(int view) {
    C<QComboBox>("cbStatsView")->setCurrentIndex(view);
    QTest::mouseClick(C<QPushButton>("btnShowStats"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->Searching(), 60000);
  }

  // The column's values of the ejcli lines.
  static QList<qreal> Column(const QStringList& lines, const QString& name) {
    const int column = static_cast<int>(lines.front().split('\t').indexOf(name));
    QList<qreal> values;
    for (const QString& line : lines.mid(1)) values << line.split('\t').at(column).toDouble();
    return values;
  }

 private slots:
  void init() {
    out_ = std::make_unique<ej::testing::TempFolder>();
    boxes_ = std::make_unique<RecordedBoxes>();
    window_ = std::make_unique<MainWindow>(QString(EJ_SAMPLE_JOURNAL));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTest::mouseClick(C<QToolButton>("btnStats"), Qt::LeftButton);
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
    for (int view = 0; view < 6; ++view) QTest::newRow(names[view]) << view << names[view];
  }
  void everyViewAgreesWithEjcli() {
    QFETCH(int, view);
    QFETCH(QString, by);
    Show(view);
    QStringList args = {"--ecr", "all", "--by", by};
    if (by == "item")
      args << "--top"
           << "10";
    const QStringList printed = Ejcli(args);
    QCOMPARE(TableLines(), printed);
    const QMap<QString, QList<qreal>> bars = Bars();
    if (by == "day" || by == "month") {
      for (const QString& letter : bars.keys()) {
        QCOMPARE(bars[letter], Column(printed, "sales_" + letter));
      }
      QVERIFY(bars.contains("A"));
    } else {
      QCOMPARE(bars.size(), 1);
      QList<qreal> drawn = bars.first();
      QList<qreal> expected = Column(printed, by == "item" ? "amount" : "total");
      if (by == "item") std::reverse(drawn.begin(), drawn.end());  // the best seller on top
      if (by == "hour" || by == "weekday") {
        // Every hour or weekday has its bar, those without a sale at zero.
        const QList<qreal> buckets = Column(printed, by);
        QList<qreal> filled(by == "hour" ? 24 : 7, 0);
        for (qsizetype i = 0; i < buckets.size(); ++i) {
          filled[static_cast<qsizetype>(buckets[i]) - (by == "hour" ? 0 : 1)] = expected[i];
        }
        expected = filled;
      }
      QCOMPARE(drawn, expected);
    }
  }

  void theChartSavesAndPrints() {
    Show(1);
    const QString picture = QString::fromStdString((out_->Path() / "chart.png").string());
    boxes_->saveAnswer = picture;
    C<QToolButton>("btnSaveChart")->click();
    QImage saved(picture);
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.size(), C<QChartView>("chvStats")->size());
    const QString pdf = QString::fromStdString((out_->Path() / "chart.pdf").string());
    boxes_->pdfAnswer = pdf;
    C<QToolButton>("btnPrintChart")->click();
    QFile printed(pdf);
    QVERIFY(printed.open(QIODevice::ReadOnly));
    QCOMPARE(printed.read(5), QByteArray("%PDF-"));
    QVERIFY(boxes_->boxes.empty());
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::StatsModeTest)
#include "stats_mode_test.moc"
