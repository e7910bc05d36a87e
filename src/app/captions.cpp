/*
 * Puts the texts of a strings file on the main window's controls. A fixed table gives, for each
 * text, its INI section and key, a default, the object name of its control, the panel to look in
 * and how the text is applied. TranslateCaptions walks the table in order, reads each key with its
 * default, converts it with ToDisplay and hands it to Apply. Apply either stores it in the
 * returned range messages or finds the control by name and sets a property chosen by the row's
 * target. StringsFilePath picks the Strings.ini to read, and PaddedExitCaption centres the Exit
 * text.
 */
#include "app/captions.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include "app/display_text.h"
#include "app/user_folder.h"
#include "files/ini_file.h"

namespace ej::app {
namespace {

// Where a text goes.
enum class Target {
  kCaption,       // the control's visible text
  kFramed,        // a group box caption: " " + text + " "
  kLeadingBlank,  // a group box caption: " " + text
  kExit,          // the Exit caption, padded
  kHint,          // the tool tip
  kHeaders,       // a table's column headers, parted by "|"
  kKindNames,     // the names a table gives the kinds of document, parted by "|"
  kFoundCount,    // the status bar's count of what a search found, "%1" standing for it
  kViewNames,     // the statistics views' names, parted by "|"
  kChartTitles,   // the statistics charts' titles, parted by "|"
  kWeekdays,      // the weekdays' names, Monday first, parted by "|"
  kColumnHeads,   // a table's heads by column name, "name:Head" parted by "|"
  kCheckCount,    // the status bar's count of a check's errors (%1) and notices (%2)
  // The two message targets name no control: Apply stores their texts in the returned
  // RangeMessages instead.
  kPeriodMessage,
  kNumbersMessage,
};

// One row of the table: section and key address the strings file, and defaultText is passed to
// ReadString with them.
struct CaptionRead {
  const char* section;
  const char* key;
  const char* defaultText;
  // Only the two message rows leave this null, and Apply returns before it looks up a control for
  // them.
  const char* control;    // object name of the target (the message rows have none)
  // The container is looked up by name anywhere in the window, and the control is then looked up
  // inside it; if no container has that name, the row is skipped.
  const char* container;  // where to look for it: a panel's object name, or nullptr (the window)
  Target target;
};

// Section names of the strings file; kFrame is also used as the container name of the card
// selector rows, while the rows in the kResult section name their panels directly.
constexpr const char* kMain = "fmMain_SD_REPORT_VIEW";
constexpr const char* kFrame = "frmSelectECR_Items";
constexpr const char* kResult = "frmResult";

// Read in this order, each key once per control it names (the result panels' two hints are read
// for each panel). The item panel's date labels share their names with the
// card selector's value labels, hence their container.
const CaptionRead kReads[] = {
    {kMain, "lblRptPath", "Reports folder:", "lblRptPath", nullptr, Target::kCaption},
    {kMain, "lblFromDate", "From date:", "lblFromDate", "pnlByItems", Target::kCaption},
    {kMain, "lblToDate", "To date:", "lblToDate", "pnlByItems", Target::kCaption},
    {kMain, "rbItemName", "by item name", "rbItemName", nullptr, Target::kCaption},
    {kMain, "rbVAT", "by VAT rate", "rbVAT", nullptr, Target::kCaption},
    {kMain, "btnSearchItems", "Search items", "btnSearchItems", nullptr, Target::kCaption},
    {kMain, "rbItemVAT", "by the item name and VAT rate", "rbItemVAT", nullptr, Target::kCaption},
    {kMain, "btnSettings", "Settings", "btnSettings", nullptr, Target::kCaption},
    {kMain, "btnByItems", "by items", "btnByItems", nullptr, Target::kCaption},
    {kMain, "btnByReport", "by reports", "btnByReport", nullptr, Target::kCaption},
    {kMain, "gbTypeData", " Type report ", "gbTypeData", nullptr, Target::kFramed},
    {kMain, "IncorrectPeriod", "Incorrect period!", nullptr, nullptr, Target::kPeriodMessage},
    {kMain, "IncorrectNumRpt", "Incorrect numbers of reports!", nullptr, nullptr,
     Target::kNumbersMessage},
    {kMain, "btnExit", "     Exit      ", "btnExit", nullptr, Target::kExit},
    {kMain, "btnSearchReports", "Search reports", "btnSearchReports", nullptr, Target::kCaption},
    {kMain, "gbTypeReport", " Type ", "gbTypeReport", nullptr, Target::kFramed},
    {kMain, "lblFromDateReport", "From:", "lblFromDateReport", nullptr, Target::kCaption},
    {kMain, "lblToDateReport", "To:", "lblToDateReport", nullptr, Target::kCaption},
    {kMain, "lblFromNumReport", "From:", "lblFromNumReport", nullptr, Target::kCaption},
    {kMain, "lblToNumReport", "To:", "lblToNumReport", nullptr, Target::kCaption},
    {kMain, "rbByMonth", "by month:", "rbByMonth", nullptr, Target::kCaption},
    {kMain, "rbByPeriod", "by period:", "rbByPeriod", nullptr, Target::kCaption},
    {kMain, "rbByNumber", "by number:", "rbByNumber", nullptr, Target::kCaption},
    {kMain, "rbShort", "Short", "rbShort", nullptr, Target::kCaption},
    {kMain, "rbLong", "Full", "rbFull", nullptr, Target::kCaption},
    {kMain, "rbCancelled", "Cancelled receipts", "rbCancelled", nullptr, Target::kCaption},
    {kMain, "rbNoFiscalReceipts", "Non-fiscal documents", "rbNoFiscalReceipts", nullptr,
     Target::kCaption},
    {kMain, "rbByRptNUmItems", "by report number:", "rbByRptNUmItems", nullptr, Target::kCaption},
    {kMain, "lblFromRptNumItems", "From number:", "lblFromRptNumItems", nullptr, Target::kCaption},
    {kMain, "lblToRptNumItems", "To number:", "lblToRptNumItems", nullptr, Target::kCaption},
    {kMain, "rbByPeriodItems", "by period:", "rbByPeriodItems", nullptr, Target::kCaption},
    {kMain, "rbReports", "Reports", "rbReports", nullptr, Target::kCaption},
    {kMain, "gbItemsSearch", "Item search", "gbItemsSearch", nullptr, Target::kLeadingBlank},
    {kMain, "chExcise", "Excise goods", "chExcise", nullptr, Target::kCaption},
    {kMain, "rbFullName", "Full name", "rbFullName", nullptr, Target::kCaption},
    {kMain, "rbConstName", "Name contains", "rbConstName", nullptr, Target::kCaption},
    {kMain, "btnFind", "Find", "btnFind", nullptr, Target::kCaption},
    {kMain, "gbFindScope", "Scope", "gbFindScope", nullptr, Target::kFramed},
    {kMain, "rbFindCard", "this card", "rbFindCard", nullptr, Target::kCaption},
    {kMain, "rbFindRegister", "this register", "rbFindRegister", nullptr, Target::kCaption},
    {kMain, "rbFindAll", "every register", "rbFindAll", nullptr, Target::kCaption},
    {kMain, "chFindFrom", "From:", "chFindFrom", nullptr, Target::kCaption},
    {kMain, "chFindTo", "To:", "chFindTo", nullptr, Target::kCaption},
    {kMain, "lblFindText", "Text:", "lblFindText", nullptr, Target::kCaption},
    {kMain, "lblFindTotal", "Total:", "lblFindTotal", nullptr, Target::kCaption},
    {kMain, "lblFindTotalMin", "from:", "lblFindTotalMin", nullptr, Target::kCaption},
    {kMain, "lblFindTotalMax", "to:", "lblFindTotalMax", nullptr, Target::kCaption},
    {kMain, "lblFindTime", "Time:", "lblFindTime", nullptr, Target::kCaption},
    {kMain, "lblFindTimeTo", "to:", "lblFindTimeTo", nullptr, Target::kCaption},
    {kMain, "lblFindReceipt", "Receipt:", "lblFindReceipt", nullptr, Target::kCaption},
    {kMain, "lblFindReceiptTo", "to:", "lblFindReceiptTo", nullptr, Target::kCaption},
    {kMain, "lblFindKinds", "Documents:", "lblFindKinds", nullptr, Target::kCaption},
    {kMain, "chFindReceipts", "Receipts", "chFindReceipts", nullptr, Target::kCaption},
    {kMain, "chFindCancelled", "Cancelled", "chFindCancelled", nullptr, Target::kCaption},
    {kMain, "chFindNonFiscal", "Non-fiscal", "chFindNonFiscal", nullptr, Target::kCaption},
    {kMain, "chFindReports", "Reports", "chFindReports", nullptr, Target::kCaption},
    {kMain, "btnFindDocuments", "Find", "btnFindDocuments", nullptr, Target::kCaption},
    {kMain, "btnCancelFind", "Cancel", "btnCancelFind", nullptr, Target::kCaption},
    {kMain, "btnCopyFound", "Copy", "btnCopyFound", nullptr, Target::kCaption},
    {kMain, "btnSaveFoundCsv", "Save as CSV...", "btnSaveFoundCsv", nullptr, Target::kCaption},
    {kMain, "btnSaveFoundXlsx", "Save as Excel...", "btnSaveFoundXlsx", nullptr, Target::kCaption},
    {kMain, "FoundColumns", "Register|Card|Date|Time|Kind|Document|Total", "mdlFound", nullptr,
     Target::kHeaders},
    {kMain, "FoundKinds", "receipt|cancelled|non-fiscal|report", "mdlFound", nullptr,
     Target::kKindNames},
    {kMain, "FoundCount", "Found: %1", "StatusBar1", nullptr, Target::kFoundCount},
    {kMain, "CheckCount", "Errors: %1, notices: %2", "StatusBar1", nullptr, Target::kCheckCount},
    {kMain, "btnStats", "Statistics", "btnStats", nullptr, Target::kCaption},
    {kMain, "gbStatsScope", "Scope", "gbStatsScope", nullptr, Target::kFramed},
    {kMain, "rbStatsCard", "this card", "rbStatsCard", nullptr, Target::kCaption},
    {kMain, "rbStatsRegister", "this register", "rbStatsRegister", nullptr, Target::kCaption},
    {kMain, "rbStatsAll", "every register", "rbStatsAll", nullptr, Target::kCaption},
    {kMain, "chStatsFrom", "From:", "chStatsFrom", nullptr, Target::kCaption},
    {kMain, "chStatsTo", "To:", "chStatsTo", nullptr, Target::kCaption},
    {kMain, "lblStatsView", "View:", "lblStatsView", nullptr, Target::kCaption},
    {kMain, "lblStatsTop", "Items:", "lblStatsTop", nullptr, Target::kCaption},
    {kMain, "btnShowStats", "Show", "btnShowStats", nullptr, Target::kCaption},
    {kMain, "StatsViews",
     "per day|per month|per weekday|per hour of the day|best-selling items|per cashier", "pnlStats",
     nullptr, Target::kViewNames},
    {kMain, "StatsTitles",
     "Sales per day|Sales per month|Sales per weekday|Sales per hour of the day|Best-selling "
     "items|Sales per cashier",
     "frmStats", nullptr, Target::kChartTitles},
    {kMain, "StatsWeekdays", "Mon|Tue|Wed|Thu|Fri|Sat|Sun", "frmStats", nullptr, Target::kWeekdays},
    {kMain, "StatsColumns",
     "day:Day|month:Month|weekday:Weekday|hour:Hour|cashier:Cashier|receipts:Receipts|"
     "cancelled:Cancelled|cancelled_value:Cancelled value|sales_:Sales |vat_:VAT |sales:Sales|"
     "vat:VAT|name:Item|quantity:Quantity|amount:Amount|total:Total",
     "mdlStats", nullptr, Target::kColumnHeads},
    {kMain, "btnSaveChart", "Save chart as PNG...", "btnSaveChart", nullptr, Target::kCaption},
    {kMain, "btnPrintChart", "Print chart...", "btnPrintChart", nullptr, Target::kCaption},
    {kMain, "btnCopyStats", "Copy", "btnCopyStats", nullptr, Target::kCaption},
    {kMain, "btnSaveStatsCsv", "Save as CSV...", "btnSaveStatsCsv", nullptr, Target::kCaption},
    {kMain, "btnSaveStatsXlsx", "Save as Excel...", "btnSaveStatsXlsx", nullptr, Target::kCaption},
    {kFrame, "lblECRID", "ECR ID:", "lblECRID", kFrame, Target::kCaption},
    {kFrame, "lblSDID", "SD card number:", "lblSDID", kFrame, Target::kCaption},
    {kFrame, "gbInfoRpt", " Reports ", "gbInfoRpt", kFrame, Target::kFramed},
    {kFrame, "lblFromNumStr", "From number:", "lblFromNumStr", kFrame, Target::kCaption},
    {kFrame, "lblToNumStr", "To number:", "lblToNumStr", kFrame, Target::kCaption},
    {kFrame, "lblFromDateStr", "From date:", "lblFromDateStr", kFrame, Target::kCaption},
    {kFrame, "lblToDateStr", "To date:", "lblToDateStr", kFrame, Target::kCaption},
    {kFrame, "lblTotalRptStr", "Total reports:", "lblTotalRptStr", kFrame, Target::kCaption},
    {kFrame, "btnLoad", "Load", "btnLoad", kFrame, Target::kHint},
    {kFrame, "btnInfo", "Info", "btnInfo", kFrame, Target::kHint},
    {kFrame, "btnCheck", "Check card", "btnCheck", kFrame, Target::kHint},
    {kFrame, "actCheckCard", "Check this card", "actCheckCard", kFrame, Target::kCaption},
    {kFrame, "actCheckRegister", "Check every card of this register", "actCheckRegister", kFrame,
     Target::kCaption},
    {kFrame, "actCheckAll", "Check every card of every register", "actCheckAll", kFrame,
     Target::kCaption},
    {kFrame, "btnArchive", "Archive cards", "btnArchive", kFrame, Target::kHint},
    {kFrame, "actArchiveCard", "Archive this card...", "actArchiveCard", kFrame, Target::kCaption},
    {kFrame, "actArchiveRegister", "Archive every card of this register...", "actArchiveRegister",
     kFrame, Target::kCaption},
    {kFrame, "actArchiveAll", "Archive every card of every register...", "actArchiveAll", kFrame,
     Target::kCaption},
    {kFrame, "actVerifyArchive", "Verify archive...", "actVerifyArchive", kFrame, Target::kCaption},
    // Both result panels take their hints from the one section, each key read again for the
    // second panel; the listing panel gets none.
    {kResult, "btnPrint", "Print", "btnPrint", "frmResult", Target::kHint},
    {kResult, "btnSave", "Save As...", "btnSave", "frmResult", Target::kHint},
    {kResult, "btnPrint", "Print", "btnPrint", "frmResultByItems", Target::kHint},
    {kResult, "btnSave", "Save As...", "btnSave", "frmResultByItems", Target::kHint},
    // The table buttons of the three panels that show tables: one pair of keys for all three.
    {kResult, "btnSaveCsv", "CSV...", "btnSaveCsv", "frmResult", Target::kCaption},
    {kResult, "btnSaveXlsx", "Excel...", "btnSaveXlsx", "frmResult", Target::kCaption},
    {kResult, "btnSaveCsv", "CSV...", "btnSaveCsv", "frmResultByItems", Target::kCaption},
    {kResult, "btnSaveXlsx", "Excel...", "btnSaveXlsx", "frmResultByItems", Target::kCaption},
    {kResult, "btnSaveCsv", "CSV...", "btnSaveCsv", "frmResultListing", Target::kCaption},
    {kResult, "btnSaveXlsx", "Excel...", "btnSaveXlsx", "frmResultListing", Target::kCaption},
};

// findChild searches the whole subtree and returns the first match. Names used more than once,
// such as lblFromDate or btnPrint, therefore need a container: a row with container
// "frmResultByItems" reaches that panel's btnPrint rather than frmResult's.
QObject* FindTarget(QWidget& window, const CaptionRead& read) {
  QObject* container = &window;
  if (read.container != nullptr) container = window.findChild<QObject*>(read.container);
  // When the container is missing, the result is null rather than a search of the whole window.
  return container == nullptr ? nullptr : container->findChild<QObject*>(read.control);
}

// The property that shows a control's caption: a group box's title, every other's text.
const char* CaptionProperty(const QObject* control) {
  // inherits compares class names along the hierarchy, so subclasses of QGroupBox also get their
  // title set.
  return control->inherits("QGroupBox") ? "title" : "text";
}

// The message rows are handled first, before any lookup, because their rows carry no control name.
void Apply(QWidget& window, const CaptionRead& read, const QString& text, RangeMessages& messages) {
  switch (read.target) {
    case Target::kPeriodMessage:
      // The message is stored through ToJournal rather than as the display text read from the
      // file.
      messages.IncorrectPeriodMsg = ToJournal(text);
      return;
    case Target::kNumbersMessage:
      messages.IncorrectNumRptMsg = ToJournal(text);
      return;
    default:
      break;
  }
  QObject* control = FindTarget(window, read);
  // A control that the window does not hold leaves its text unapplied, and no error is raised.
  if (control == nullptr) return;
  switch (read.target) {
    case Target::kFramed:
      // For example, gbFindScope's default "Scope" becomes " Scope ". A text that already carries
      // its blanks, as " Type report " does, gets one more on each side.
      control->setProperty("title", " " + text + " ");
      break;
    case Target::kLeadingBlank:
      // For example, "Item search" becomes " Item search" on gbItemsSearch.
      control->setProperty("title", " " + text);
      break;
    case Target::kExit:
      control->setProperty("text", PaddedExitCaption(text));
      break;
    case Target::kHint:
      control->setProperty("toolTip", text);
      break;
    case Target::kHeaders:
      // split keeps empty parts, so "a||b" gives three names. A text with too few "|" signs gives
      // a shorter list than the default: for FoundColumns, the default's seven heads.
      control->setProperty("headers", text.split('|'));
      break;
    case Target::kKindNames:
      control->setProperty("kindNames", text.split('|'));
      break;
    case Target::kViewNames:
      control->setProperty("viewNames", text.split('|'));
      break;
    case Target::kChartTitles:
      control->setProperty("chartTitles", text.split('|'));
      break;
    case Target::kWeekdays:
      control->setProperty("weekdayNames", text.split('|'));
      break;
    case Target::kColumnHeads:
      control->setProperty("columnHeads", text.split('|'));
      break;
    case Target::kFoundCount:
      // The text is stored whole as a pattern, with %1 left in place, on the status bar named in
      // the row.
      control->setProperty(kFoundCountProperty, text);
      break;
    case Target::kCheckCount:
      control->setProperty(kCheckCountProperty, text);
      break;
    default:
      // Plain captions go to "title" on a group box and to "text" on any other control.
      control->setProperty(CaptionProperty(control), text);
      break;
  }
}

}  // namespace

// The file beside the program wins whenever it exists. The installed copy, in share/<program base
// name> next to the program's parent folder, is used only when it exists and the one beside the
// program does not. With neither present, the path beside the program is returned anyway.
std::filesystem::path StringsFilePath() {
  const std::filesystem::path program = ToPath(QCoreApplication::applicationDirPath());
  const std::filesystem::path beside = program / "Strings.ini";
  const std::filesystem::path installed =
      program.parent_path() / "share" / ToPath(ProgramBaseName()) / "Strings.ini";
  // One error_code serves both checks; a check that fails gives false instead of throwing, and
  // that counts as no file.
  std::error_code error;
  if (!std::filesystem::is_regular_file(beside, error) &&
      std::filesystem::is_regular_file(installed, error)) {
    return installed;
  }
  return beside;
}

QString PaddedExitCaption(QString text) {
  while (text.size() < 25) text = ' ' + text + ' ';
  return text;
}

// Every row is read and applied in table order, so a key named in several rows is read once for
// each of them. The returned messages are filled only by the two message rows, from the file or
// from their defaults.
RangeMessages TranslateCaptions(QWidget& window, const IniFile& strings) {
  RangeMessages messages;
  for (const CaptionRead& read : kReads) {
    Apply(window, read, ToDisplay(strings.ReadString(read.section, read.key, read.defaultText)),
          messages);
  }
  return messages;
}

}  // namespace ej::app
