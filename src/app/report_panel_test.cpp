// The report panel driven as a user drives it: which inputs each selection enables, the periodic
// reports it makes, the messages of selections the wrong way round, and the card's history.
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTest>

#include "app/result_area.h"
#include "app/search_card_test_support.h"

namespace ej::app {

using testing::MemoLines;
using testing::RecordedBoxes;

class ReportPanelTest : public testing::SearchCardWindowTest {
  Q_OBJECT

 private slots:
  // Every test starts from the window opened on the sample folder and closes it afterwards, so no
  // state carries over.
  void init() { OpenOnTheFolder(); }
  void cleanup() { Close(); }

  void selectionEnablesItsInputs_data() {
    QTest::addColumn<QString>("selection");
    QTest::addColumn<bool>("period");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<bool>("month");
    QTest::newRow("month") << "rbByMonth" << false << false << true;
    QTest::newRow("period") << "rbByPeriod" << true << false << false;
    QTest::newRow("numbers") << "rbByNumber" << false << true << false;
  }
  // Each row starts from the numbers selection with the short form checked, so a month row must
  // switch to full and disable short, while the period and numbers rows must keep short checked.
  void selectionEnablesItsInputs() {
    QFETCH(QString, selection);
    QFETCH(bool, period);
    QFETCH(bool, numbers);
    QFETCH(bool, month);
    Click("btnByReport");
    // Opening the report panel hides the item panel in its place.
    QVERIFY(C("pnlByReports")->isVisible());
    QVERIFY(!ItemPanel()->isVisible());
    Click("rbByNumber");
    Click("rbShort");
    Click(qPrintable(selection));
    for (const char* name :
         {"lblFromDateReport", "lblToDateReport", "dtpFromDateReport", "dtpToDateReport"}) {
      QCOMPARE(C(name)->isEnabled(), period);
    }
    for (const char* name :
         {"lblFromNumReport", "lblToNumReport", "cbFromReportNum", "cbToReportNum"}) {
      QCOMPARE(C(name)->isEnabled(), numbers);
    }
    QCOMPARE(C("cbByMonth")->isEnabled(), month);
    QCOMPARE(C("rbShort")->isEnabled(), !month);
    QVERIFY2(C<QRadioButton>(month ? "rbFull" : "rbShort")->isChecked(),
             "a month selection takes the full form; the others keep the form chosen");
  }

  // Runs each kind of report, then the two wrong-way-round selections, checking that their error
  // boxes leave the previous result shown.
  void reportDriversAndTheirMessages() {
    Click("btnByReport");
    RecordedBoxes boxes;
    SearchReports();
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kReport));
    const QStringList period = MemoLines(Memo("frmResult"));
    // The report's third line is its padded title; the second holds a date.
    QCOMPARE(period.at(2), QString("  RAPORT OKRESOWY Z KOPII ELEKTRONICZNEJ  "));
    QCOMPARE(period.at(1), QString("12-12-2026"));

    Click("rbByMonth");
    SearchReports();
    QCOMPARE(MemoLines(Memo("frmResult")).at(2),
             QString::fromUtf8(" RAPORT MIESIĘCZNY Z KOPII ELEKTRONICZNEJ "));

    Click("rbByNumber");
    Click("rbShort");
    // From 6 to 5 is a range the wrong way round, so the search gives one message box and no new
    // result.
    C<QComboBox>("cbFromReportNum")->setCurrentText("6");
    C<QComboBox>("cbToReportNum")->setCurrentText("5");
    const QStringList before = MemoLines(Memo("frmResult"));
    SearchReports();
    QCOMPARE(boxes.Texts(), QStringList({"Incorrect numbers of reports!"}));
    QCOMPARE(MemoLines(Memo("frmResult")), before);

    Click("rbByPeriod");
    C<QDateEdit>("dtpFromDateReport")->setDate(QDate(2014, 3, 2));
    C<QDateEdit>("dtpToDateReport")->setDate(QDate(2014, 3, 1));
    SearchReports();
    QCOMPARE(boxes.Texts().last(), QString("Incorrect period!"));
    // A wrong period is refused in the full form too, with a critical icon.
    Click("rbFull");
    SearchReports();
    QCOMPARE(boxes.boxes.back().icon, QMessageBox::Critical);
    QCOMPARE(boxes.Texts().last(), QString("Incorrect period!"));
    QCOMPARE(MemoLines(Memo("frmResult")), before);  // the previous result stays
  }

  // The info button shows the card's history on the report page, whichever panel is open.
  void theInfoButtonShowsTheCardsHistory() {
    Click("btnByReport");
    Click("btnInfo");
    QVERIFY(Pages()->isVisible());
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kReport));
    QCOMPARE(MemoLines(Memo("frmResult")).mid(0, 3),
             QStringList({QString::fromUtf8("HISTORIA NOŚNIKA"), "DO RAPORTU: -",
                          QString::fromUtf8("              NOŚNIK OTWARTY              ")}));
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::ReportPanelTest)
#include "report_panel_test.moc"
