// The window driven as a user drives it, through its named controls, on a small report folder:
// register ABC 12345678 with card 001 (report 5) and card 002 (reports 5 and 6 and the open day 7,
// see testing/search_card.h), and register XYZ 00000001 with card 010 (no months, no reports).
#include "app/main_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/captions.h"
#include "app/card_selector_frame.h"
#include "app/result_area.h"
#include "app/window_test_support.h"
#include "common/cp1250.h"
#include "common/version.h"
#include "files/ini_file.h"
#include "testing/search_card.h"

namespace ej::app {

using testing::Control;
using testing::ListTexts;
using testing::MemoLines;
using testing::RecordedBoxes;
using testing::Type;

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<ej::testing::TempFolder> folder_;
  ej::testing::TempFolder home_;  // the settings the folder button saves
  std::unique_ptr<MainWindow> window_;

  void Open() {
    window_ = std::make_unique<MainWindow>(QString::fromStdString(folder_->Path().string()),
                                           WindowSeams{home_.Path(), {}});
    window_->SetClock([] { return DateTime::FromDateAndTime(2026, 12, 12, 9, 5); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  template <typename Widget = QWidget>
  Widget* C(const char* name) {
    return Control<Widget>(window_.get(), name);
  }
  // As a user clicks: on a control laid out on the screen.
  // Buttons by mouse; radio buttons and check boxes as the keyboard's space bar or a click on
  // their caption does (QTest's clicks on them may read as double clicks).
  void Click(const char* name) {
    QCoreApplication::processEvents();
    auto* button = C<QAbstractButton>(name);
    if (qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)) {
      if (button->isEnabled()) button->click();
    } else {
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }
  QWidget* Frame() { return window_->CardSelector(); }
  QWidget* ItemPanel() { return C("pnlByItems"); }
  QStackedWidget* Pages() { return C<QStackedWidget>("pcResult"); }
  QListView* Entries() { return C<QListView>("lbReceipts"); }
  JournalTextView* Memo(const char* panel) {
    return Control<JournalTextView>(C(panel), "memResult");
  }
  QStringList EntryTexts() { return ListTexts(Entries()); }
  QStringList ComboTexts(const char* name) {
    QStringList texts;
    auto* list = C<QComboBox>(name);
    for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    return texts;
  }
  void SearchItems() { Click("btnSearchItems"); }
  void SearchReports() { Click("btnSearchReports"); }
  void SelectEntry(int row) { Entries()->setCurrentIndex(Entries()->model()->index(row, 0)); }
  void SetPeriod(const QDate& from, const QDate& to) {
    C<QDateEdit>("dtpFromDate")->setDate(from);
    C<QDateEdit>("dtpToDate")->setDate(to);
  }

 private slots:
  void init() {
    folder_ = std::make_unique<ej::testing::TempFolder>();
    folder_->Write("ABC12345678.001/2014/02/28/0005.day", ej::testing::Report5());
    folder_->Write("ABC12345678.002/2014/02/28/0005.day", ej::testing::Report5());
    folder_->Write("ABC12345678.002/2014/03/01/0006.day", ej::testing::Report6());
    folder_->Write("ABC12345678.002/2014/03/02/0007.day", ej::testing::Report7());
    folder_->Write("ABC12345678.002/Historia.dat",
                   Utf8ToCp1250("HISTORIA NOŚNIKA\r\nDO RAPORTU: -\r\n"));
    folder_->MakeFolder("XYZ00000001.010/2014");
    Open();
  }

  void cleanup() {
    window_.reset();
    folder_.reset();
  }

  void startsInSettingsModeWithTheFolderShown() {
    const QString version = QString::fromStdString(VersionText());
    QCOMPARE(window_->windowTitle(), "Merkal Trelvio " + version);
    QCOMPARE(ApplicationTitle(), "Merkal TVX " + version);
    QVERIFY(C<QToolButton>("btnSettings")->isChecked());
    QVERIFY(C("pnlSettings")->isVisible());
    QVERIFY(!C("pnlReports")->isVisible());
    QVERIFY(!Pages()->isVisible());
    QCOMPARE(C<QLineEdit>("eRptFolder")->text(), QString::fromStdString(folder_->Path().string()));
    QCOMPARE(C<QToolButton>("btnExit")->text(), QString(13, ' ') + "Exit" + QString(8, ' '));
    QVERIFY(window_->width() >= 980 && window_->height() >= 730);
    QVERIFY2(!QFontInfo(C("btnSearchItems")->font()).fixedPitch(),
             "captions in a proportional font (scripts/setup.sh installs one)");
  }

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
    QCOMPARE(C<QComboBox>("cbByMonth")->currentText(), QString("2014/02"));
  }

  void aCardWithoutDatesHidesThePickersAndEmptiesTheLists() {
    Click("btnByItems");
    C<QComboBox>("cbEcrID")->setCurrentIndex(1);
    QCOMPARE(ComboTexts("cbSDID"), QStringList({"010"}));
    QVERIFY(!C<QDateEdit>("dtpFromDate")->isVisible());
    QVERIFY(!C<QDateEdit>("dtpToDate")->isVisible());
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
    QVERIFY(Pages()->isVisible());
    Click("btnByReport");
    Click("rbByNumber");
    SearchReports();
    QCOMPARE(boxes.Texts(), QStringList({QString::fromUtf8("BRAK\u00A0RAPORTÓW")}));
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kReport));
    QCOMPARE(MemoLines(Memo("frmResult")), QStringList());
  }

  void itemPanelEnabledStates() {
    Click("btnByItems");
    const struct {
      const char* criterion;
      bool name, vat, listing;
    } cases[] = {
        {"rbItemName", true, false, true},
        {"rbVAT", false, true, false},
        {"rbItemVAT", true, true, false},
        {"rbCancelled", false, false, false},
        {"rbNoFiscalReceipts", false, false, false},
        {"rbReports", false, false, false},
    };
    Click("rbItemName");
    Click("chExcise");
    for (const auto& c : cases) {
      Click(c.criterion);
      QCOMPARE(C("eItemName")->isEnabled(), c.name);
      QCOMPARE(C("cbVAT")->isEnabled(), c.vat);
      for (const char* name : {"chExcise", "rbFullName", "rbConstName"}) {
        QCOMPARE(C(name)->isEnabled(), c.listing);
      }
      QVERIFY2(C<QCheckBox>("chExcise")->isChecked(), "disabling keeps the tick");
    }
    const std::pair<const char*, bool> ranges[] = {{"rbByRptNUmItems", true},
                                                   {"rbByPeriodItems", false}};
    for (const auto& [button, numbers] : ranges) {
      Click(button);
      for (const char* name :
           {"lblFromRptNumItems", "lblToRptNumItems", "cbFromRptNumItems", "cbToRptNumItems"}) {
        QCOMPARE(C(name)->isEnabled(), numbers);
      }
      for (const char* name : {"dtpFromDate", "dtpToDate"})
        QCOMPARE(C(name)->isEnabled(), !numbers);
      QCOMPARE(Control<QWidget>(ItemPanel(), "lblFromDate")->isEnabled(), !numbers);
    }
  }

  void reportPanelEnabledStates() {
    Click("btnByReport");
    QVERIFY(C("pnlByReports")->isVisible());
    QVERIFY(!ItemPanel()->isVisible());
    const struct {
      const char* selection;
      bool period, numbers, month;
    } cases[] = {{"rbByMonth", false, false, true},
                 {"rbByPeriod", true, false, false},
                 {"rbByNumber", false, true, false}};
    Click("rbShort");
    for (const auto& c : cases) {
      Click(c.selection);
      for (const char* name :
           {"lblFromDateReport", "lblToDateReport", "dtpFromDateReport", "dtpToDateReport"}) {
        QCOMPARE(C(name)->isEnabled(), c.period);
      }
      for (const char* name :
           {"lblFromNumReport", "lblToNumReport", "cbFromReportNum", "cbToReportNum"}) {
        QCOMPARE(C(name)->isEnabled(), c.numbers);
      }
      QCOMPARE(C("cbByMonth")->isEnabled(), c.month);
      QCOMPARE(C("rbShort")->isEnabled(), !c.month);
      if (c.month) QVERIFY(C<QRadioButton>("rbFull")->isChecked());
    }
    QVERIFY2(C<QRadioButton>("rbFull")->isChecked(), "a month selection leaves the full form");
  }

  // Every criterion, the name modes and the listing switch, on card 002 over its whole default
  // period or numbers.
  void itemSearchDispatch() {
    Click("btnByItems");
    auto name = [this](const char* text) {
      Click("rbItemName");
      C<QLineEdit>("eItemName")->setText(text);
    };
    const struct {
      const char* what;
      std::function<void()> choose;
      int page;
      QStringList entries;
    } cases[] = {
        {"VAT C; the name mode and listing switch play no part",
         [&] {
           name("MLEKO");
           Click("rbConstName");
           Click("chExcise");
           Click("rbVAT");
           C<QComboBox>("cbVAT")->setCurrentText("C");
         },
         int(ResultPage::kFoundEntries),
         {"000001/001", "000003/001"}},
        {"exact name",
         [&] { name("MLEKO"); },
         int(ResultPage::kFoundEntries),
         {"000001/001", "000004/001", "000006/001"}},
        {"name part",
         [&] {
           name("MLEKO");
           Click("rbConstName");
         },
         int(ResultPage::kFoundEntries),
         {"000001/001", "000002/001", "000004/001", "000006/001"}},
        {"exact-name listing",
         [&] {
           name("MLEKO");
           Click("chExcise");
         },
         int(ResultPage::kListing),
         {}},
        {"name and VAT always matches the name exactly",
         [&] {
           name("CHLEB");
           Click("rbConstName");
           Click("rbItemVAT");
           C<QComboBox>("cbVAT")->setCurrentText("C");
         },
         int(ResultPage::kFoundEntries),
         {"000001/001", "000003/001"}},
        {"cancelled",
         [&] { Click("rbCancelled"); },
         int(ResultPage::kFoundEntries),
         {"0077/01032014"}},
        {"non-fiscal",
         [&] { Click("rbNoFiscalReceipts"); },
         int(ResultPage::kFoundEntries),
         {"#0078/01032014"}},
        {"reports by period",
         [&] { Click("rbReports"); },
         int(ResultPage::kFoundEntries),
         {"0005/28.02.2014", "0006/01.03.2014"}},
        {"reports by numbers",
         [&] {
           Click("rbReports");
           Click("rbByRptNUmItems");
         },
         int(ResultPage::kFoundEntries),
         {"0005/28.02.2014", "0006/01.03.2014", "0007"}},
    };
    for (const auto& c : cases) {
      Click("btnSettings");
      Click("btnByItems");
      Click("rbByPeriodItems");
      Click("rbItemName");
      if (C<QCheckBox>("chExcise")->isChecked()) Click("chExcise");
      Click("rbFullName");
      c.choose();
      SearchItems();
      QVERIFY2(Pages()->isVisible(), c.what);
      QVERIFY2(Pages()->currentIndex() == c.page, c.what);
      QVERIFY2(EntryTexts() == c.entries, qPrintable(c.what + (": " + EntryTexts().join(' '))));
      const QStringList listing = MemoLines(Memo("frmResultListing"));
      QCOMPARE(listing.isEmpty(), c.page != int(ResultPage::kListing));
      if (!listing.isEmpty()) QCOMPARE(listing.first(), QString("WYSZUKIWANIE TOWARU"));
    }
  }

  // Each set of radio buttons is a group of its own: clicking the selected one again keeps it.
  void clickingTheSelectedChoiceAgainKeepsIt() {
    Click("btnByItems");
    for (const char* name : {"rbItemName", "rbConstName", "rbByRptNUmItems"}) {
      Click(name);
      Click(name);
      QVERIFY2(C<QRadioButton>(name)->isChecked(), name);
    }
    QVERIFY(C<QRadioButton>("rbItemName")->isChecked());
    Click("btnByReport");
    for (const char* name : {"rbByNumber", "rbShort"}) {
      Click(name);
      Click(name);
      QVERIFY2(C<QRadioButton>(name)->isChecked(), name);
    }
  }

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

    Click("rbItemName");
    Click("chExcise");
    SearchItems();
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kListing));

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
    folder_->MakeFolder("empty/notacard");
    folder = QString::fromStdString((folder_->Path() / folder.toStdString()).string());
    message = message.arg(folder);
    Click("btnByItems");
    SearchItems();
    QCOMPARE(Control<QLabel>(Frame(), "lblToNum")->text(), QString("0007"));
    RecordedBoxes boxes;
    Click("btnSettings");
    C<QLineEdit>("eRptFolder")->setText(folder);
    Click("BitBtn1");
    Click("btnByItems");
    QCOMPARE(boxes.Texts(), QStringList({message}));
    QCOMPARE(ComboTexts("cbEcrID"), QStringList());
    QCOMPARE(ComboTexts("cbSDID"), QStringList());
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
    const std::pair<const char*, const char*> modes[] = {{"btnFind", "btnFindDocuments"},
                                                         {"btnByItems", "btnSearchItems"},
                                                         {"btnByReport", "btnSearchReports"}};
    for (const auto& [mode, search] : modes) {
      Click(mode);
      QVERIFY(!Pages()->isVisible());
      look(QString("%1 before a search").arg(mode));
      Click(search);
      QTRY_VERIFY(!window_->Searching());
      QVERIFY(Pages()->isVisible());
      look(QString("%1 after a search").arg(mode));
      QVERIFY2(Pages()->height() > window_->height() / 2, "the result takes the space below");
    }
    QCOMPARE(heights, QList<int>(heights.size(), heights.front()));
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
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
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
    key(Qt::Key_Q);
    QVERIFY(!window_->isVisible());
  }

  void aFoundEntryShowsItsDocumentByMouseAndKeyboard() {
    Click("btnByItems");
    Click("rbNoFiscalReceipts");
    Click("rbByRptNUmItems");
    SearchItems();
    const QRect first = Entries()->visualRect(Entries()->model()->index(0, 0));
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
    QCOMPARE(Entries()->currentIndex().row(), 2);
    QCOMPARE(MemoLines(Memo("frmResultByItems")),
             QStringList({"       NIP: 111-222-33-44", "30-12-1899                          000000",
                          "------------ KOPIA  KONTROLNA ------------",
                          "      R A P O R T   F I S K A L N Y       ",
                          "               D O B O W Y                "}));
    QTest::keyClick(Entries(), Qt::Key_Up);
    JournalTextView* memo = Memo("frmResultByItems");
    QCOMPARE(MemoLines(memo).at(2), QString("------------ KOPIA  KONTROLNA ------------"));
    QVERIFY(!memo->HasSelection());
    QCOMPARE(memo->TopLine(), 0);
  }

  // A change of card clears every result of the old one, whichever mode shows it and whichever
  // mode was entered first.
  void aCardChangeClearsEveryResult() {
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
      C<QComboBox>("cbSDID")->setCurrentIndex(1);
    }
  }

  // Entering a mode shows the choices worked out when the card was chosen: the card's model is
  // not walked again.
  void enteringAModeShowsTheChoicesOfTheCardChoice() {
    Click("btnByItems");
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
    QCOMPARE(ComboTexts("cbEcrID"), QStringList({"ABC 12345678", "DEF 00000002", "XYZ 00000001"}));
  }

  void reportDriversAndTheirMessages() {
    Click("btnByReport");
    RecordedBoxes boxes;
    SearchReports();
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kReport));
    const QStringList period = MemoLines(Memo("frmResult"));
    QCOMPARE(period.at(2), QString("  RAPORT OKRESOWY Z KOPII ELEKTRONICZNEJ  "));
    QCOMPARE(period.at(1), QString("12-12-2026"));

    Click("rbByMonth");
    SearchReports();
    QCOMPARE(MemoLines(Memo("frmResult")).at(2),
             QString::fromUtf8(" RAPORT MIESIĘCZNY Z KOPII ELEKTRONICZNEJ "));

    Click("rbByNumber");
    Click("rbShort");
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
    Click("rbFull");
    SearchReports();
    QCOMPARE(boxes.boxes.back().icon, QMessageBox::Critical);
    QCOMPARE(boxes.Texts().last(), QString("Incorrect period!"));
    QCOMPARE(MemoLines(Memo("frmResult")), before);  // the previous result stays
  }

  void theInfoButtonShowsTheCardsHistory() {
    Click("btnByReport");
    Click("btnInfo");
    QVERIFY(Pages()->isVisible());
    QCOMPARE(Pages()->currentIndex(), int(ResultPage::kReport));
    QCOMPARE(MemoLines(Memo("frmResult")).mid(0, 3),
             QStringList({QString::fromUtf8("HISTORIA NOŚNIKA"), "DO RAPORTU: -",
                          QString::fromUtf8("              NOŚNIK OTWARTY              ")}));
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
    QCOMPARE(boxes.boxes[0].text, "Incorrect VAT rate!\n\nin " + file + ", line 5.");
    QVERIFY(C("pnlReports")->isVisible());
    QCOMPARE(C<QComboBox>("cbSDID")->currentText(), QString("003"));
    C<QComboBox>("cbSDID")->setCurrentIndex(1);
    QCOMPARE(Control<QLabel>(Frame(), "lblToNum")->text(), QString("0007"));
    SearchItems();
    QCOMPARE(EntryTexts().size(), 4);
  }

  // The user copies the card again while the window holds it: the documents shown are the ones
  // read when the card was chosen, and nothing breaks.
  void dayFilesChangedUnderTheWindowDoNotBreakIt() {
    Click("btnByItems");
    Click("rbReports");
    Click("rbByRptNUmItems");
    SearchItems();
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
    Type(field, QString::fromUtf8("żółty ser €5"));
    QCOMPARE(field->text(), QString::fromUtf8("ŻÓŁTY SER €5"));
    Type(field, QString::fromUtf8("日本"));
    QCOMPARE(field->text(), QString::fromUtf8("ŻÓŁTY SER €5"));
    Type(field, QString(40, 'x'));
    QCOMPARE(field->text().size(), 32);
    field->setText("mleko");
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY2(Pages()->isVisible(), "Enter in the name field searches");
    QCOMPARE(EntryTexts(), QStringList({"000001/001", "000004/001", "000006/001"}));
  }

  void errorBoxesEndWithAFullStopUnlessTheySortBelowIt() {
    RecordedBoxes boxes;
    for (const char* text : {"Incorrect period!", "Bad value", "Number 12", "Done.", "x ("}) {
      ShowErrorBox(window_.get(), text);
    }
    QCOMPARE(boxes.Texts(),
             QStringList({"Incorrect period!", "Bad value.", "Number 12.", "Done.", "x ("}));
  }
};

}  // namespace ej::app

QTEST_MAIN(ej::app::MainWindowTest)
#include "main_window_test.moc"
