// The window driven as a user drives it, through its named controls: its modes and keys, the
// card selector and what a change of card or folder clears, the search row's shape, and the
// error boxes. On the small report folder of app/search_card_test_support.h.
#include "app/main_window.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/captions.h"
#include "app/result_area.h"
#include "app/search_card_test_support.h"
#include "common/version.h"
#include "files/ini_file.h"

namespace ej::app {

using testing::Control;
using testing::MemoLines;
using testing::RecordedBoxes;

// Every test slot gets a fresh window: QtTest calls init before each test function, and before
// each data row of a data-driven one, and calls cleanup after it, so no card, folder or caption
// change carries from one test into the next.
class MainWindowTest : public testing::SearchCardWindowTest {
  Q_OBJECT

 private slots:
  void init() { OpenOnTheFolder(); }
  void cleanup() { Close(); }

  // Checks the state right after opening: settings mode is checked, only the settings panel is
  // shown, no result pages exist yet, and the folder field holds the fixture folder's full path.
  void startsInSettingsModeWithTheFolderShown() {
    const QString version = QString::fromStdString(VersionText());
    QCOMPARE(window_->windowTitle(), "Merkal Trelvio " + version);
    QCOMPARE(ApplicationTitle(), "Merkal TVX " + version);
    QVERIFY(C<QToolButton>("btnSettings")->isChecked());
    QVERIFY(C("pnlSettings")->isVisible());
    QVERIFY(!C("pnlReports")->isVisible());
    QVERIFY(!Pages()->isVisible());
    QCOMPARE(C<QLineEdit>("eRptFolder")->text(), QString::fromStdString(folder_->Path().string()));
    // The Exit caption is padded with 13 spaces before the word and 8 after, so the text must
    // match character for character.
    QCOMPARE(C<QToolButton>("btnExit")->text(), QString(13, ' ') + "Exit" + QString(8, ' '));
    // Both bounds are lower limits, so a larger window still passes.
    QVERIFY(window_->width() >= 980 && window_->height() >= 730);
    QVERIFY2(!QFontInfo(C("btnSearchItems")->font()).fixedPitch(),
             "captions in a proportional font (scripts/setup.sh installs one)");
  }

  // Entering item mode from settings reads the folder and fills every list for the last card,
  // which is "002" in this folder, not the first one.
  void enteringItemModeLoadsTheFolderAndTheLastCard() {
    Click("btnByItems");
    QVERIFY(!C("pnlSettings")->isVisible());
    QVERIFY(C("pnlReports")->isVisible());
    QVERIFY(ItemPanel()->isVisible());
    QVERIFY(!C("pnlByReports")->isVisible());
    QCOMPARE(ComboTexts("cbEcrID"), QStringList({"ABC 12345678", "XYZ 00000001"}));
    QCOMPARE(ComboTexts("cbSDID"), QStringList({"001", "002"}));
    QCOMPARE(C<QComboBox>("cbSDID")->currentText(), QString("002"));
    const QStringList labels = {"lblFromNum", "lblToNum", "lblTotalRpt", "lblFromDate",
                                "lblToDate"};
    QStringList shown;
    for (const QString& label : labels) {
      shown << Control<QLabel>(Frame(), label.toLatin1().constData())->text();
    }
    // The five labels are read in this order: first number, last number, count, first date, last
    // date; "3" is the count of reports 0005 to 0007.
    QCOMPARE(shown, QStringList({"0005", "0007", "3", "28.02.2014", ""}));
    // The open day has no report date; the period still runs to its last document.
    QCOMPARE(C<QDateEdit>("dtpFromDate")->date(), QDate(2014, 2, 28));
    QCOMPARE(C<QDateEdit>("dtpToDate")->date(), QDate(2014, 3, 2));
    QVERIFY(C<QDateEdit>("dtpToDate")->isVisible());
    QCOMPARE(C<QDateEdit>("dtpToDateReport")->date(), QDate(2014, 3, 2));
    QCOMPARE(ComboTexts("cbFromRptNumItems"), QStringList({"5", "6", "7"}));
    QCOMPARE(C<QComboBox>("cbFromRptNumItems")->currentText(), QString("5"));
    QCOMPARE(C<QComboBox>("cbToRptNumItems")->currentText(), QString("7"));
    // A periodic report needs closed days: the report panel's range ends at the last one.
    QCOMPARE(ComboTexts("cbToReportNum"), QStringList({"5", "6", "7"}));
    QCOMPARE(C<QComboBox>("cbToReportNum")->currentText(), QString("6"));
    QCOMPARE(ComboTexts("cbByMonth"), QStringList({"2014/02", "2014/03"}));
    // The month list opens on its first month, while the number lists open on the whole range.
    QCOMPARE(C<QComboBox>("cbByMonth")->currentText(), QString("2014/02"));
  }

  // The second register holds a single card, "010", with no dated reports. Choosing it must hide
  // the date pickers and empty every number and month list, not leave the first card's values in
  // them.
  void aCardWithoutDatesHidesThePickersAndEmptiesTheLists() {
    Click("btnByItems");
    C<QComboBox>("cbEcrID")->setCurrentIndex(1);
    QCOMPARE(ComboTexts("cbSDID"), QStringList({"010"}));
    QVERIFY(!C<QDateEdit>("dtpFromDate")->isVisible());
    QVERIFY(!C<QDateEdit>("dtpToDate")->isVisible());
    // The hidden picker is reset to this fixed value, not left at the first card's 28.02.2014.
    QCOMPARE(C<QDateEdit>("dtpFromDate")->date(), QDate(1899, 12, 30));
    QCOMPARE(ComboTexts("cbFromRptNumItems"), QStringList());
    QCOMPARE(ComboTexts("cbByMonth"), QStringList());
    QCOMPARE(Control<QLabel>(Frame(), "lblTotalRpt")->text(), QString("0"));
    // No report numbers: a search by numbers finds nothing and says nothing.
    RecordedBoxes boxes;
    Click("rbByRptNUmItems");
    SearchItems();
    QVERIFY(boxes.boxes.empty());
    QCOMPARE(EntryTexts(), QStringList());
    // The search by numbers still shows the result area, even with no entries and no box.
    QVERIFY(Pages()->isVisible());
    Click("btnByReport");
    Click("rbByNumber");
    SearchReports();
    QCOMPARE(boxes.Texts(), QStringList({QString::fromUtf8("BRAK\u00A0RAPORTÓW")}));
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kReport));
    QCOMPARE(MemoLines(Memo("frmResult")), QStringList());
  }

  // A report folder that is not there, or holds no register: entering a search mode says so,
  // nothing of the card shown before stays, and the searches are disabled.
  void aFolderWithoutRegistersIsSaidSoAndClearsThePreviousCard_data() {
    QTest::addColumn<QString>("folder");  // under the test's folder
    QTest::addColumn<QString>("message");
    QTest::newRow("no register") << "empty"
                                 << "No register in the report folder %1 (each card is a folder "
                                    "named after its register and card, like ABC12345678.001)";
    QTest::newRow("missing: the folder button empties it") << "gone"
                                                           << "No report folder chosen.";
  }

  void aFolderWithoutRegistersIsSaidSoAndClearsThePreviousCard() {
    QFETCH(QString, folder);
    QFETCH(QString, message);
    // "empty" gets a subfolder that is not a card, so it exists but holds no register; "gone" is
    // never created.
    folder_->MakeFolder("empty/notacard");
    folder = QString::fromStdString((folder_->Path() / folder.toStdString()).string());
    // Only the no-register message carries %1, filled with the full path that was typed.
    if (message.contains("%1")) message = message.arg(folder);
    Click("btnByItems");
    // A search on the sample card first, so that there are results and labels from a previous card
    // that must be cleared.
    SearchItems();
    QCOMPARE(Control<QLabel>(Frame(), "lblToNum")->text(), QString("0007"));
    // The boxes are recorded only from here, so the one expected box comes from re-entering item
    // mode with the new folder.
    RecordedBoxes boxes;
    Click("btnSettings");
    C<QLineEdit>("eRptFolder")->setText(folder);
    Click("BitBtn1");
    Click("btnByItems");
    QCOMPARE(boxes.Texts(), QStringList({message}));
    QCOMPARE(ComboTexts("cbEcrID"), QStringList());
    QCOMPARE(ComboTexts("cbSDID"), QStringList());
    // Each label is empty rather than "0", unlike the card without dates above, because here no
    // card is selected at all.
    for (const char* label :
         {"lblFromNum", "lblToNum", "lblTotalRpt", "lblFromDate", "lblToDate"}) {
      QCOMPARE(Control<QLabel>(Frame(), label)->text(), QString());
    }
    for (const char* list : {"cbFromRptNumItems", "cbToRptNumItems", "cbByMonth"}) {
      QCOMPARE(ComboTexts(list), QStringList());
    }
    QVERIFY(!C<QDateEdit>("dtpFromDate")->isVisible());
    QVERIFY(!Pages()->isVisible());
    QVERIFY(!C("btnSearchItems")->isEnabled());
    QTest::keyClick(window_.get(), Qt::Key_Return, Qt::ControlModifier);
    Click("btnByReport");
    QVERIFY(!C("btnSearchReports")->isEnabled());
    QCOMPARE(ComboTexts("cbFromReportNum"), QStringList());
    QVERIFY(!Pages()->isVisible());
    QCOMPARE(boxes.boxes.size(), size_t(1));
  }

  // The search row has one height in every mode, before its first search (the result area
  // hidden) as after it: the natural height of the highest mode, so that no mode squeezes its
  // controls and switching modes moves nothing. At the minimum size and a large one, whatever
  // the captions.
  void theSearchRowKeepsItsShape_data() {
    QTest::addColumn<QString>("captions");
    QTest::addColumn<QSize>("size");
    for (const QString& captions : {QString(), QString(EJ_DOCS_FOLDER "/Strings.pl.ini")}) {
      for (const QSize& size : {QSize(), QSize(1400, 1000)}) {
        const QString row = QString("%1 %2")
                                .arg(captions.isEmpty() ? "built-in" : "Polish")
                                .arg(size.isValid() ? "1400x1000" : "minimum");
        QTest::newRow(qPrintable(row)) << captions << size;
      }
    }
  }

  void theSearchRowKeepsItsShape() {
    QFETCH(QString, captions);
    QFETCH(QSize, size);
    if (!captions.isEmpty()) window_->UseCaptions(IniFile(captions.toStdString()));
    window_->resize(size.isValid() ? size : window_->minimumSize());
    auto* row = C("pnlReports");
    int highest = 0;
    QList<int> heights;
    // Each look processes pending events so the layout has settled, then checks that the row is at
    // least its size hint. It keeps the largest hint seen across all looks and records the actual
    // height, and checks that every shown panel is at least as wide as its minimum size hint.
    auto look = [&](const QString& when) {
      QCoreApplication::processEvents();
      QVERIFY2(row->height() >= row->sizeHint().height(),
               qPrintable(QString("%1: height %2, natural %3")
                              .arg(when)
                              .arg(row->height())
                              .arg(row->sizeHint().height())));
      highest = std::max(highest, row->sizeHint().height());
      heights << row->height();
      for (const char* name : {"pnlByItems", "pnlByReports", "pnlFind"}) {
        const QWidget* panel = C(name);
        QVERIFY2(!panel->isVisible() || panel->width() >= panel->minimumSizeHint().width(),
                 qPrintable(QString("%1: %2 is %3 wide, needs %4")
                                .arg(when, name)
                                .arg(panel->width())
                                .arg(panel->minimumSizeHint().width())));
      }
    };
    // Each mode is paired with its own search button. The loop visits all three before and after a
    // search, giving six recorded heights.
    const std::pair<const char*, const char*> modes[] = {{"btnFind", "btnFindDocuments"},
                                                         {"btnByItems", "btnSearchItems"},
                                                         {"btnByReport", "btnSearchReports"}};
    for (const auto& [mode, search] : modes) {
      Click(mode);
      QVERIFY(!Pages()->isVisible());
      look(QString("%1 before a search").arg(mode));
      Click(search);
      // The search may end after the click returns, so the test waits until the window reports
      // that it is no longer searching.
      QTRY_VERIFY(!window_->Searching());
      QVERIFY(Pages()->isVisible());
      look(QString("%1 after a search").arg(mode));
      QVERIFY2(Pages()->height() > window_->height() / 2, "the result takes the space below");
    }
    // All six heights must equal the first: switching modes or showing results must not move the
    // row.
    QCOMPARE(heights, QList<int>(heights.size(), heights.front()));
    // Two pixels of slack. For example, if the largest hint seen is 96, a row height of 96 to 98
    // passes, and 99 fails.
    QVERIFY2(
        heights.front() <= highest + 2,
        qPrintable(QString("height %1, the highest mode's %2").arg(heights.front()).arg(highest)));
  }

  // The keys the README promises, with the built-in captions and with the Polish caption file
  // (setting a button's caption must not take its key away).
  void theDocumentedKeys_data() {
    QTest::addColumn<QString>("captions");
    QTest::newRow("built-in captions") << QString();
    QTest::newRow("Polish captions") << QString(EJ_DOCS_FOLDER "/Strings.pl.ini");
  }

  void theDocumentedKeys() {
    QFETCH(QString, captions);
    if (!captions.isEmpty()) window_->UseCaptions(IniFile(captions.toStdString()));
    // Shortcuts act only in the active window, so the test waits for activation before sending any
    // key.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // The key is sent to the focused control when one is given, which shows that Ctrl+key works
    // whatever has the focus, and to the window otherwise.
    auto key = [this](int key, QWidget* focus = nullptr) {
      if (focus != nullptr) focus->setFocus();
      QTest::keyClick(focus != nullptr ? focus : window_.get(), Qt::Key(key), Qt::ControlModifier);
    };
    key(Qt::Key_2);
    QVERIFY(C<QToolButton>("btnByItems")->isChecked());
    QVERIFY(ItemPanel()->isVisible());
    key(Qt::Key_Return, C("cbSDID"));
    QVERIFY2(Pages()->isVisible(), "Ctrl+Enter searches wherever the focus is");
    QCOMPARE(EntryTexts().size(), 4);
    Click("rbCancelled");
    // Key_Enter is the keypad key, separate from Key_Return; both must search. The cancelled
    // criterion narrows the four entries to one.
    key(Qt::Key_Enter, C("eItemName"));
    QCOMPARE(EntryTexts(), QStringList({"0077/01032014"}));
    key(Qt::Key_3);
    QVERIFY(C<QToolButton>("btnByReport")->isChecked());
    QVERIFY(!Pages()->isVisible());
    key(Qt::Key_Return, C("cbFromReportNum"));
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kReport));
    QVERIFY(!MemoLines(Memo("frmResult")).isEmpty());
    key(Qt::Key_4);
    QVERIFY(C<QToolButton>("btnFind")->isChecked());
    key(Qt::Key_Return, C("eFindText"));
    // The Find and statistics searches may still be running after the key, hence the waits.
    QTRY_VERIFY(!window_->Searching());
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kFoundDocuments));
    key(Qt::Key_5);
    QVERIFY(C<QToolButton>("btnStats")->isChecked());
    key(Qt::Key_Return, C("cbStatsView"));
    QTRY_VERIFY(!window_->Searching());
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kStatistics));
    key(Qt::Key_1);
    QVERIFY(C<QToolButton>("btnSettings")->isChecked());
    QVERIFY(C("pnlSettings")->isVisible());
    key(Qt::Key_Return);
    QVERIFY2(!Pages()->isVisible(), "no search in settings mode");
    // Ctrl+Q closes the window, which is seen as it no longer being visible.
    key(Qt::Key_Q);
    QVERIFY(!window_->isVisible());
  }

  // A change of card clears every result of the old one, whichever mode shows it and whichever
  // mode was entered first.
  void aCardChangeClearsEveryResult() {
    // Each pass starts from settings, so the mode entered first from settings differs: item mode
    // in one pass, report mode in the other.
    for (const char* first : {"btnByItems", "btnByReport"}) {
      Click("btnSettings");
      Click(first);
      Click("btnByItems");
      SearchItems();
      SelectEntry(0);
      Click("btnByReport");
      SearchReports();
      QVERIFY(!MemoLines(Memo("frmResult")).isEmpty());
      C<QComboBox>("cbSDID")->setCurrentIndex(0);
      QVERIFY2(!Pages()->isVisible(), first);
      QVERIFY2(MemoLines(Memo("frmResult")).isEmpty(), first);
      QVERIFY2(EntryTexts().isEmpty(), first);
      QVERIFY2(MemoLines(Memo("frmResultByItems")).isEmpty(), first);
      // Switching back to the second card restores the starting card for the next pass.
      C<QComboBox>("cbSDID")->setCurrentIndex(1);
    }
  }

  // Entering a mode shows the choices worked out when the card was chosen: the card's model is
  // not walked again.
  void enteringAModeShowsTheChoicesOfTheCardChoice() {
    Click("btnByItems");
    // The chosen card's model loses its years after item mode has filled the lists. If entering
    // another mode walked the model again, the number and month lists would come out empty.
    window_->CardSelector()->Selector().Registry()[0]->Cards[1]->Years.clear();
    Click("btnByReport");
    QCOMPARE(ComboTexts("cbFromReportNum"), QStringList({"5", "6", "7"}));
    QCOMPARE(ComboTexts("cbByMonth"), QStringList({"2014/02", "2014/03"}));
    Click("btnByItems");
    QCOMPARE(ComboTexts("cbToRptNumItems"), QStringList({"5", "6", "7"}));
  }

  void onlyAModeEnteredFromSettingsRescansTheFolder() {
    Click("btnByItems");
    folder_->MakeFolder("DEF00000002.001");
    SearchItems();
    Click("btnByItems");
    QVERIFY2(!Pages()->isVisible(), "pressing the mode again clears and hides the results");
    QCOMPARE(EntryTexts(), QStringList());
    Click("btnByReport");
    QCOMPARE(C<QComboBox>("cbEcrID")->count(), 2);
    Click("btnSettings");
    QVERIFY(!C("pnlReports")->isVisible());
    QVERIFY(C("pnlSettings")->isVisible());
    Click("btnByReport");
    // The new register is listed between the two existing ones, in sorted order.
    QCOMPARE(ComboTexts("cbEcrID"), QStringList({"ABC 12345678", "DEF 00000002", "XYZ 00000001"}));
  }

  // A day file that cannot be read names itself in the error box; the window still enters the
  // mode, and another card can be chosen.
  void aBrokenDayFileIsReportedAndAnotherCardCanBeChosen() {
    folder_->Write("ABC12345678.003/2014/01/02/0001.day",
                   ej::testing::DayText(ej::testing::FiscalReceipt({"CHLEB 1x3.00      3.00 X"},
                                                                   ej::testing::Total())));
    RecordedBoxes boxes;
    Click("btnByItems");
    QCOMPARE(boxes.boxes.size(), size_t(1));
    const QString file = QString::fromStdString(
        (folder_->Path() / "ABC12345678.003" / "2014" / "01" / "02" / "0001.day").string());
    // The message is followed by a blank line, then the file's full path and the line number where
    // reading failed.
    QCOMPARE(boxes.boxes[0].text, "Incorrect VAT rate!\n\nin " + file + ", line 5.");
    QVERIFY(C("pnlReports")->isVisible());
    QCOMPARE(C<QComboBox>("cbSDID")->currentText(), QString("003"));
    // Index 1 is card 002, whose files read fully, so its labels and its four entries match those
    // of the other tests.
    C<QComboBox>("cbSDID")->setCurrentIndex(1);
    QCOMPARE(Control<QLabel>(Frame(), "lblToNum")->text(), QString("0007"));
    SearchItems();
    QCOMPARE(EntryTexts().size(), 4);
  }

  // The rows pin the rule by character order: '!' (0x21), '(' (0x28) and '.' (0x2E) itself are at
  // or below the full stop and stay as they are, while a letter or digit sorts above it and gains
  // one.
  void errorBoxesEndWithAFullStopUnlessTheySortBelowIt_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("an exclamation mark") << "Incorrect period!"
                                         << "Incorrect period!";
    QTest::newRow("a letter") << "Bad value"
                              << "Bad value.";
    QTest::newRow("a digit") << "Number 12"
                             << "Number 12.";
    QTest::newRow("a full stop") << "Done."
                                 << "Done.";
    QTest::newRow("a bracket, which sorts below it") << "x ("
                                                     << "x (";
  }
  // The box is shown directly, without any search, so the only recorded text is the one passed in,
  // after the full-stop rule.
  void errorBoxesEndWithAFullStopUnlessTheySortBelowIt() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    RecordedBoxes boxes;
    ShowErrorBox(window_.get(), text);
    QCOMPARE(boxes.Texts(), QStringList({shown}));
  }
};

}  // namespace ej::app

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ej::app::MainWindowTest)
#include "main_window_test.moc"
