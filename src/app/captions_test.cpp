// The caption translation: every default without Strings.ini, and the file's rules.
#include "app/captions.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "app/main_window.h"
#include "app/window_test_support.h"
#include "common/cp1250.h"
#include "files/ini_file.h"
#include "testing/search_card.h"

namespace ej::app {

using testing::Control;

// Each slot builds its own window, so captions set by one slot never reach another.
class CaptionsTest : public QObject {
  Q_OBJECT

 private:
  // The shown text of a control: a group box's title, a label's or button's text.
  static QString Shown(const QObject* control) {
    // A group box is tried first, then a label; anything else is taken to be a button.
    if (const auto* box = qobject_cast<const QGroupBox*>(control)) return box->title();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return qobject_cast<const QAbstractButton*>(control)->text();
  }

  static QString Shown(const MainWindow& window, const char* container, const char* name) {
    // A null container searches from the window itself. Names such as btnPrint and btnSave repeat
    // across panels (frmResult, frmResultByItems), so the container picks which one is meant.
    const QObject* root = container ? Control<QObject>(&window, container) : &window;
    return Shown(Control<QObject>(root, name));
  }

  static void Translate(MainWindow& window, const std::string& strings) {
    ej::testing::TempFolder folder;
    // The text is written to the file byte for byte. Tests with non-ASCII text pass it through
    // Utf8ToCp1250 first, so the file holds CP1250 bytes.
    window.UseCaptions(IniFile(folder.Write("Strings.ini", strings)));
  }

 private slots:
  // The window is built with an empty folder string and no Strings.ini is read. The default Exit
  // caption is 13 blanks, "Exit" and 8 blanks: 25 characters. Leading and trailing blanks in group
  // box titles are part of the expected text.
  void withoutStringsIniEveryTextIsTheDefault() {
    MainWindow window(QString(""));
    const struct {
      const char* container;
      const char* control;
      QString text;
    } captions[] = {
        {nullptr, "lblRptPath", "Reports folder:"},
        {"pnlByItems", "lblFromDate", "From date:"},
        {"pnlByItems", "lblToDate", "To date:"},
        {nullptr, "rbItemName", "by item name"},
        {nullptr, "rbVAT", "by VAT rate"},
        {nullptr, "btnSearchItems", "Search items"},
        {nullptr, "rbItemVAT", "by the item name and VAT rate"},
        {nullptr, "btnSettings", "Settings"},
        {nullptr, "btnByItems", "by items"},
        {nullptr, "btnByReport", "by reports"},
        {nullptr, "gbTypeData", "  Type report "},
        {nullptr, "btnExit", QString(13, ' ') + "Exit" + QString(8, ' ')},
        {nullptr, "btnSearchReports", "Search reports"},
        {nullptr, "gbTypeReport", "  Type "},
        {nullptr, "lblFromDateReport", "From:"},
        {nullptr, "lblToDateReport", "To:"},
        {nullptr, "lblFromNumReport", "From:"},
        {nullptr, "lblToNumReport", "To:"},
        {nullptr, "rbByMonth", "by month:"},
        {nullptr, "rbByPeriod", "by period:"},
        {nullptr, "rbByNumber", "by number:"},
        {nullptr, "rbShort", "Short"},
        {nullptr, "rbFull", "Full"},
        {nullptr, "rbCancelled", "Cancelled receipts"},
        {nullptr, "rbNoFiscalReceipts", "Non-fiscal documents"},
        {nullptr, "rbByRptNUmItems", "by report number:"},
        {nullptr, "lblFromRptNumItems", "From number:"},
        {nullptr, "lblToRptNumItems", "To number:"},
        {nullptr, "rbByPeriodItems", "by period:"},
        {nullptr, "rbReports", "Reports"},
        {nullptr, "gbItemsSearch", " Item search"},
        {nullptr, "chExcise", "Excise goods"},
        {nullptr, "rbFullName", "Full name"},
        {nullptr, "rbConstName", "Name contains"},
        {"frmSelectECR_Items", "lblECRID", "ECR ID:"},
        {"frmSelectECR_Items", "lblSDID", "SD card number:"},
        {"frmSelectECR_Items", "gbInfoRpt", "  Reports "},
        {"frmSelectECR_Items", "lblFromNumStr", "From number:"},
        {"frmSelectECR_Items", "lblToNumStr", "To number:"},
        {"frmSelectECR_Items", "lblFromDateStr", "From date:"},
        {"frmSelectECR_Items", "lblToDateStr", "To date:"},
        {"frmSelectECR_Items", "lblTotalRptStr", "Total reports:"},
    };
    for (const auto& c : captions) QCOMPARE(Shown(window, c.container, c.control), c.text);
    const struct {
      const char* container;
      const char* control;
      QString hint;
    } hints[] = {
        {"frmSelectECR_Items", "btnLoad", "Load"}, {"frmSelectECR_Items", "btnInfo", "Info"},
        {"frmResult", "btnPrint", "Print"},        {"frmResult", "btnSave", "Save As..."},
        {"frmResultByItems", "btnPrint", "Print"}, {"frmResultByItems", "btnSave", "Save As..."},
        {"frmResultListing", "btnPrint", ""},      {"frmResultListing", "btnSave", ""},
    };
    // The frmResultListing buttons have no built-in hint, so their expected tooltip is empty.
    for (const auto& h : hints) {
      const QObject* panel = Control<QObject>(&window, h.container);
      QCOMPARE(Control<QWidget>(panel, h.control)->toolTip(), h.hint);
    }
    // A missing file gives the built-in messages, the same as a file that lacks the keys.
    const RangeMessages messages = TranslateCaptions(window, IniFile("no such file"));
    QCOMPARE(messages.IncorrectPeriodMsg, std::string("Incorrect period!"));
    QCOMPARE(messages.IncorrectNumRptMsg, std::string("Incorrect numbers of reports!"));
  }

  void theFilesRules() {
    MainWindow window(QString(""));
    // The section name is in capitals here and in mixed case in the last test, so both spellings
    // must be accepted. The rbFull control is read from the key rbLong, so the file's own rbFull
    // line has no effect.
    Translate(window, Utf8ToCp1250("[FMMAIN_SD_REPORT_VIEW]\r\n"
                                   "btnExit=\r\n"
                                   "rbLong=Pełny\r\n"
                                   "rbFull=ignored\r\n"
                                   "gbTypeReport=\" Type \"\r\n"
                                   "gbItemsSearch=  Szukanie towaru  \r\n"
                                   "rbVAT=według stawki VAT\r\n"
                                   "[frmSelectECR_Items]\r\n"
                                   "btnLoad=Wczytaj\r\n"
                                   "[frmResult]\r\n"
                                   "btnSave=Zapisz jako...\r\n"));
    // A key with an empty value does not fall back to the default. It is still padded, to 26
    // blanks.
    QCOMPARE(Shown(window, nullptr, "btnExit"), QString(26, ' '));
    QCOMPARE(Shown(window, nullptr, "rbFull"), QString::fromUtf8("Pełny"));
    // The quoted value " Type " is expected to show as "  Type  ". The unquoted one below loses
    // its outer blanks and shows with one leading blank.
    QCOMPARE(Shown(window, nullptr, "gbTypeReport"), QString("  Type  "));
    QCOMPARE(Shown(window, nullptr, "gbItemsSearch"), QString(" Szukanie towaru"));
    QCOMPARE(Shown(window, nullptr, "rbVAT"), QString::fromUtf8("według stawki VAT"));
    QCOMPARE(Control<QWidget>(&window, "btnLoad")->toolTip(), QString("Wczytaj"));
    // The single btnSave key in [frmResult] sets the hint of both result panels' Save buttons.
    for (const char* panel : {"frmResult", "frmResultByItems"}) {
      QCOMPARE(Control<QWidget>(Control<QObject>(&window, panel), "btnSave")->toolTip(),
               QString("Zapisz jako..."));
    }
    QCOMPARE(Shown(window, nullptr, "btnExit").size(), 26);
    // A caption already 30 characters long gets no blanks.
    QCOMPARE(PaddedExitCaption(QString(30, 'x')), QString(30, 'x'));
  }

  // The shipped example holds every built-in text; the Polish one replaces them.
  void theShippedCaptionFiles() {
    MainWindow window(QString(""));
    // Each captioned control gives "name=text" and each widget gives "name?tooltip". Both lists
    // are built from the same window, so their order matches.
    auto texts = [&window] {
      QStringList shown;
      for (const QObject* control : window.findChildren<QObject*>()) {
        if (qobject_cast<const QGroupBox*>(control) || qobject_cast<const QLabel*>(control) ||
            qobject_cast<const QAbstractButton*>(control)) {
          shown << control->objectName() + "=" + Shown(control);
        }
        if (const auto* widget = qobject_cast<const QWidget*>(control)) {
          shown << control->objectName() + "?" + widget->toolTip();
        }
      }
      return shown;
    };
    const QStringList builtIn = texts();
    // Reading the shipped example must change nothing, which means it holds exactly the built-in
    // texts.
    TranslateCaptions(window, IniFile(EJ_DOCS_FOLDER "/Strings.ini"));
    QCOMPARE(texts(), builtIn);
    const RangeMessages polish =
        TranslateCaptions(window, IniFile(EJ_DOCS_FOLDER "/Strings.pl.ini"));
    QCOMPARE(Shown(window, nullptr, "btnSearchItems"), QString::fromUtf8("Szukaj towarów"));
    QCOMPARE(Shown(window, nullptr, "rbFull"), QString::fromUtf8("Pełny"));
    QCOMPARE(Shown(window, nullptr, "gbTypeData"), QString::fromUtf8(" Rodzaj raportu "));
    // The returned messages keep the file's CP1250 bytes, so the expected Polish text is converted
    // before comparing.
    QCOMPARE(polish.IncorrectPeriodMsg, Utf8ToCp1250("Nieprawidłowy okres!"));
    QVERIFY(texts() != builtIn);
  }

  // A translated message is what the searches raise; one ending in a letter gets its ".".
  void aTranslatedMessageEndingInALetterGetsAFullStop() {
    // The journal holds one report of register ABC12345678, card 001, dated 2014-02-28.
    ej::testing::TempFolder journal;
    journal.Write("ABC12345678.001/2014/02/28/0005.day", ej::testing::Report5());
    MainWindow window(QString::fromStdString(journal.Path().string()));
    // "Zły okres" ends in a letter, so the searches are expected to show it as "Zły okres.".
    Translate(window, Utf8ToCp1250("[fmMain_SD_REPORT_VIEW]\r\nIncorrectPeriod=Zły okres\r\n"));
    window.show();
    testing::RecordedBoxes boxes;
    // Entering the by-items mode loads the journal folder before the date is set and the search is
    // run.
    Control<QAbstractButton>(&window, "btnByItems")->click();
    // The test expects this from-date to make the search raise the period message, which becomes
    // the only recorded box.
    Control<QDateEdit>(&window, "dtpFromDate")->setDate(QDate(2014, 3, 1));
    Control<QAbstractButton>(&window, "btnSearchItems")->click();
    QCOMPARE(boxes.Texts(), QStringList({QString::fromUtf8("Zły okres.")}));
  }
};

}  // namespace ej::app

// QTEST_MAIN gives the executable a main that runs each private slot as a test.
QTEST_MAIN(ej::app::CaptionsTest)
#include "captions_test.moc"
