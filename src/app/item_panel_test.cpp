// The item panel driven as a user drives it: which inputs each criterion and range enables, what
// each search finds and where it shows it, the found entries by mouse and keyboard, the name
// field, and the error boxes of ranges the wrong way round.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "app/result_area.h"
#include "app/search_card_test_support.h"

namespace ej::app {

using testing::Control;
using testing::MemoLines;
using testing::RecordedBoxes;
using testing::Type;

// init and cleanup open a window on the fixture folder before each test and close it afterwards,
// so no test sees another test's clicks or results.
class ItemPanelTest : public testing::SearchCardWindowTest {
  Q_OBJECT

 private slots:
  void init() { OpenOnTheFolder(); }
  void cleanup() { Close(); }

  // Each row names a criterion radio button and says whether the name field, the VAT box and the
  // three listing inputs are then enabled; of these rows only "name" enables the listing inputs.
  void criterionEnablesItsInputs_data() {
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("vat");
    QTest::addColumn<bool>("listing");
    QTest::newRow("name") << "rbItemName" << true << false << true;
    QTest::newRow("VAT") << "rbVAT" << false << true << false;
    QTest::newRow("name and VAT") << "rbItemVAT" << true << true << false;
    QTest::newRow("cancelled") << "rbCancelled" << false << false << false;
    QTest::newRow("non-fiscal") << "rbNoFiscalReceipts" << false << false << false;
    QTest::newRow("reports") << "rbReports" << false << false << false;
  }
  void criterionEnablesItsInputs() {
    QFETCH(QString, criterion);
    QFETCH(bool, name);
    QFETCH(bool, vat);
    QFETCH(bool, listing);
    Click("btnByItems");
    // Choosing the name criterion and ticking chExcise first puts every input into a known
    // enabled, ticked state, so any change comes from the row's own click.
    Click("rbItemName");
    Click("chExcise");
    Click(qPrintable(criterion));
    QCOMPARE(C("eItemName")->isEnabled(), name);
    QCOMPARE(C("cbVAT")->isEnabled(), vat);
    for (const char* input : {"chExcise", "rbFullName", "rbConstName"}) {
      QCOMPARE(C(input)->isEnabled(), listing);
    }
    QVERIFY2(C<QCheckBox>("chExcise")->isChecked(), "disabling keeps the tick");
  }

  // Each row names a range kind and says whether the report-number inputs, rather than the date
  // inputs, are enabled.
  void rangeEnablesItsInputs_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("numbers");
    QTest::newRow("numbers") << "rbByRptNUmItems" << true;
    QTest::newRow("period") << "rbByPeriodItems" << false;
  }
  void rangeEnablesItsInputs() {
    QFETCH(QString, range);
    QFETCH(bool, numbers);
    Click("btnByItems");
    // Clicks the other range kind first, so the row's click is a real switch and not a second
    // click on a button already selected.
    Click(numbers ? "rbByPeriodItems" : "rbByRptNUmItems");
    Click(qPrintable(range));
    for (const char* name :
         {"lblFromRptNumItems", "lblToRptNumItems", "cbFromRptNumItems", "cbToRptNumItems"}) {
      QCOMPARE(C(name)->isEnabled(), numbers);
    }
    for (const char* name : {"dtpFromDate", "dtpToDate"}) QCOMPARE(C(name)->isEnabled(), !numbers);
    // lblFromDate is looked up inside ItemPanel() rather than by name alone.
    QCOMPARE(Control<QWidget>(ItemPanel(), "lblFromDate")->isEnabled(), !numbers);
  }

  // Every criterion, the name modes and the listing switch, on card 002 over its whole default
  // period or numbers. A step clicks the control it names, or sets a field: "eItemName=MLEKO",
  // "cbVAT=C".
  void searchShowsWhatItFinds_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("entries");
    // Rows expect the found-entries page, except the exact-name row with chExcise ticked, which
    // expects the listing page and no entries.
    const int found = int(ResultPage::kFoundEntries);
    QTest::newRow("VAT C; the name mode and listing switch play no part")
        << QStringList{"eItemName=MLEKO", "rbConstName", "chExcise", "rbVAT", "cbVAT=C"} << found
        << QStringList{"000001/001", "000003/001"};
    QTest::newRow("exact name") << QStringList{"eItemName=MLEKO"} << found
                                << QStringList{"000001/001", "000004/001", "000006/001"};
    QTest::newRow("name part") << QStringList{"eItemName=MLEKO", "rbConstName"} << found
                               << QStringList{"000001/001", "000002/001", "000004/001",
                                              "000006/001"};
    QTest::newRow("exact-name listing")
        << QStringList{"eItemName=MLEKO", "chExcise"} << int(ResultPage::kListing) << QStringList{};
    // rbConstName is clicked before name and VAT, yet CHLEB with VAT C finds the same two receipts
    // as the VAT-only row.
    QTest::newRow("name and VAT always matches the name exactly")
        << QStringList{"eItemName=CHLEB", "rbConstName", "rbItemVAT", "cbVAT=C"} << found
        << QStringList{"000001/001", "000003/001"};
    QTest::newRow("cancelled") << QStringList{"rbCancelled"} << found
                               << QStringList{"0077/01032014"};
    QTest::newRow("non-fiscal") << QStringList{"rbNoFiscalReceipts"} << found
                                << QStringList{"#0078/01032014"};
    QTest::newRow("reports by period")
        << QStringList{"rbReports"} << found << QStringList{"0005/28.02.2014", "0006/01.03.2014"};
    // Searching by report numbers adds report 0007 to the two reports found over the default
    // period.
    QTest::newRow("reports by numbers")
        << QStringList{"rbReports", "rbByRptNUmItems"} << found
        << QStringList{"0005/28.02.2014", "0006/01.03.2014", "0007"};
  }
  void searchShowsWhatItFinds() {
    QFETCH(QStringList, steps);
    QFETCH(int, page);
    QFETCH(QStringList, entries);
    Click("btnByItems");
    // Sets the period range, the name criterion and the exact-name mode before the row's steps, so
    // a row lists only what differs from this start.
    Click("rbByPeriodItems");
    Click("rbItemName");
    Click("rbFullName");
    for (const QString& step : steps) {
      // A step without '=' names a control to click; "eItemName=..." sets the line edit's text;
      // any other "field=value" sets that combo box's current text, so "cbVAT=C" selects C.
      const QStringList field = step.split('=');
      if (field.size() == 1) {
        Click(qPrintable(step));
      } else if (field[0] == "eItemName") {
        C<QLineEdit>("eItemName")->setText(field[1]);
      } else {
        C<QComboBox>(qPrintable(field[0]))->setCurrentText(field[1]);
      }
    }
    SearchItems();
    QVERIFY(Pages()->isVisible());
    QCOMPARE(Pages()->currentIndex(), page);
    QCOMPARE(EntryTexts(), entries);
    const QStringList listing = MemoLines(Memo("frmResultListing"));
    // The listing memo is filled exactly when the listing page is current, and a filled listing
    // begins with the heading "WYSZUKIWANIE TOWARU".
    QCOMPARE(listing.isEmpty(), page != int(ResultPage::kListing));
    if (!listing.isEmpty()) QCOMPARE(listing.first(), QString("WYSZUKIWANIE TOWARU"));
  }

  // Each set of radio buttons is a group of its own: clicking the selected one again keeps it.
  void clickingTheSelectedChoiceAgainKeepsIt() {
    // A second click on an exclusive radio button leaves it checked, so each pair of clicks shows
    // that its button sits in an exclusive group.
    Click("btnByItems");
    for (const char* name : {"rbItemName", "rbConstName", "rbByRptNUmItems"}) {
      Click(name);
      Click(name);
      QVERIFY2(C<QRadioButton>(name)->isChecked(), name);
    }
    // rbItemName stays checked after the clicks on rbConstName and rbByRptNUmItems, so those
    // buttons are in groups apart from the criterion buttons.
    QVERIFY(C<QRadioButton>("rbItemName")->isChecked());
    Click("btnByReport");
    for (const char* name : {"rbByNumber", "rbShort"}) {
      Click(name);
      Click(name);
      QVERIFY2(C<QRadioButton>(name)->isChecked(), name);
    }
  }

  // A default search finds four entries, and selecting the first fills frmResultByItems. Switching
  // the range kind there and back keeps both the list and the memo, but clicking a criterion
  // empties both.
  void criterionClearsTheResultButRangeKindAndNameModeDoNot() {
    Click("btnByItems");
    SearchItems();
    QCOMPARE(EntryTexts().size(), 4);
    SelectEntry(0);
    Click("rbByRptNUmItems");
    Click("rbByPeriodItems");
    QCOMPARE(EntryTexts().size(), 4);
    QVERIFY(!MemoLines(Memo("frmResultByItems")).isEmpty());
    Click("rbItemName");
    QCOMPARE(EntryTexts(), QStringList());
    QVERIFY(MemoLines(Memo("frmResultByItems")).isEmpty());
  }

  // The first search uses a period from 2 March back to 1 March, which raises one critical box
  // captioned with the application title.
  void invertedRangesShowTheErrorBoxAndLeaveTheResultEmpty() {
    Click("btnByItems");
    RecordedBoxes boxes;
    SetPeriod(QDate(2014, 3, 2), QDate(2014, 3, 1));
    SearchItems();
    QCOMPARE(boxes.boxes.size(), size_t(1));
    QCOMPARE(boxes.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(boxes.boxes[0].caption, ApplicationTitle());
    QCOMPARE(boxes.boxes[0].text, QString("Incorrect period!"));
    QVERIFY2(!Pages()->isVisible(), "a hidden result area stays hidden");
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kFoundEntries));

    // This search, still on the inverted period, also raises a box, which is why the count ends at
    // three. Even so, the page index moves to the listing, because the page follows the listing
    // switch even when the search stops at its box.
    Click("rbItemName");
    Click("chExcise");
    SearchItems();
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kListing));

    // A one-day period is valid, so only report numbers 7 to 6 raise the third box; 6 to 6 then
    // passes without a new box and shows the results.
    SetPeriod(QDate(2014, 3, 1), QDate(2014, 3, 1));
    Click("rbByRptNUmItems");
    C<QComboBox>("cbFromRptNumItems")->setCurrentText("7");
    C<QComboBox>("cbToRptNumItems")->setCurrentText("6");
    SearchItems();
    QCOMPARE(boxes.Texts().last(), QString("Incorrect numbers of reports!"));
    C<QComboBox>("cbFromRptNumItems")->setCurrentText("6");
    SearchItems();
    QCOMPARE(boxes.boxes.size(), size_t(3));
    QVERIFY2(Pages()->isVisible(), "From and To the same report is valid");
  }

  void aFoundEntryShowsItsDocumentByMouseAndKeyboard() {
    Click("btnByItems");
    Click("rbNoFiscalReceipts");
    Click("rbByRptNUmItems");
    // Non-fiscal documents by report numbers; the first entry is receipt #0078, whose lines the
    // click must show.
    SearchItems();
    const QRect first = Entries()->visualRect(Entries()->model()->index(0, 0));
    // Handles pending events before the click is sent to the first entry's rectangle.
    QCoreApplication::processEvents();
    QTest::mouseClick(Entries()->viewport(), Qt::LeftButton, {}, first.center());
    QCOMPARE(MemoLines(Memo("frmResultByItems")),
             QStringList({"       NIP: 111-222-33-44", "01-03-2014                           #0078",
                          "       # N I E F I S K A L N Y #",
                          QString::fromUtf8("WPŁATA DO KASY  100.00"),
                          "       # N I E F I S K A L N Y #", "#1 KASJER 1", "NR UNIK. XYZ"}));

    Click("rbReports");
    SearchItems();
    Entries()->setFocus();
    QCoreApplication::processEvents();
    QTest::keyClick(Entries(), Qt::Key_Down);  // the first entry
    QTest::keyClick(Entries(), Qt::Key_Down);
    QTest::keyClick(Entries(), Qt::Key_Down);
    // Three Down presses end on row 2, the third report found by numbers, and its document fills
    // the memo.
    QCOMPARE(Entries()->currentIndex().row(), 2);
    QCOMPARE(MemoLines(Memo("frmResultByItems")),
             QStringList({"       NIP: 111-222-33-44", "30-12-1899                          000000",
                          "------------ KOPIA  KONTROLNA ------------",
                          "      R A P O R T   F I S K A L N Y       ",
                          "               D O B O W Y                "}));
    // Up shows another document, which the memo displays from its top line with nothing selected.
    QTest::keyClick(Entries(), Qt::Key_Up);
    JournalTextView* memo = Memo("frmResultByItems");
    QCOMPARE(MemoLines(memo).at(2), QString("------------ KOPIA  KONTROLNA ------------"));
    QVERIFY(!memo->HasSelection());
    QCOMPARE(memo->TopLine(), 0);
  }

  // The user copies the card again while the window holds it: the documents shown are the ones
  // read when the card was chosen, and nothing breaks.
  void dayFilesChangedUnderTheWindowDoNotBreakIt() {
    Click("btnByItems");
    Click("rbReports");
    Click("rbByRptNUmItems");
    SearchItems();
    // Both day files are cut to zero bytes after the search; each of the three entries still shows
    // its document, starting with the NIP line.
    for (const char* file :
         {"ABC12345678.002/2014/02/28/0005.day", "ABC12345678.002/2014/03/01/0006.day"}) {
      std::filesystem::resize_file(folder_->Path() / file, 0);
    }
    for (int row = 0; row < 3; ++row) {
      SelectEntry(row);
      QCOMPARE(MemoLines(Memo("frmResultByItems")).at(0), QString("       NIP: 111-222-33-44"));
    }
  }

  void theNameFieldTakesJournalTextInUpperCase() {
    Click("btnByItems");
    Click("rbItemName");
    auto* field = C<QLineEdit>("eItemName");
    field->setFocus();
    // Typed text is upper-cased. The two CJK characters are refused, since the test shows the text
    // unchanged. The field stops at 32 characters: "ŻÓŁTY SER €5" is 12 long, so only 20 of the 40
    // x's are taken.
    Type(field, QString::fromUtf8("żółty ser €5"));
    QCOMPARE(field->text(), QString::fromUtf8("ŻÓŁTY SER €5"));
    Type(field, QString::fromUtf8("日本"));
    QCOMPARE(field->text(), QString::fromUtf8("ŻÓŁTY SER €5"));
    Type(field, QString(40, 'x'));
    QCOMPARE(field->text().size(), 32);
    field->setText("mleko");
    // Enter in the field runs the search; lower-case "mleko" set with setText finds the same three
    // entries as the exact-name MLEKO row.
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY2(Pages()->isVisible(), "Enter in the name field searches");
    QCOMPARE(EntryTexts(), QStringList({"000001/001", "000004/001", "000006/001"}));
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::ItemPanelTest)
#include "item_panel_test.moc"
