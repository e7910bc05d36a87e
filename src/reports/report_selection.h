// The report panel's selections: one month, a period of report dates or a range of report
// numbers, in full or short form. Each driver reduces its selection to a range of report numbers
// with a first and a last date and hands it to the periodic report. The window and the command
// line both call RunReportSearch, so both show the same text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "journal/card_selector.h"
#include "reports/report_context.h"

namespace ej {

// The first day of the month after the date's month, at 00:00.
DateTime FirstDayOfNextMonth(DateTime date);
// The last day of the date's month, at 00:00.
DateTime LastDayOfMonth(DateTime date);

// The first day of a month text "yyyy/MM". Throws JournalError "'TEXT' is not a valid date" for
// any other text.
DateTime MonthFirstDay(std::string_view monthText);

// "Report 49 is not closed yet (...)": a number range reaches a day without a daily report.
std::string NotClosedMessage(int32_t number);

// The drivers. An empty (blank) month text writes nothing.
void ReportByMonth(const ReportContext& context, std::string_view monthText,
                   std::vector<std::string>& lines);
void FullReportByPeriod(const ReportContext& context, std::vector<std::string>& lines,
                        DateTime fromDate, DateTime toDate);
// Throws JournalError with IncorrectPeriodMsg when To is before From.
void ShortReportByPeriod(const ReportContext& context, std::vector<std::string>& lines,
                         DateTime fromDate, DateTime toDate);
// Throw JournalError with IncorrectNumRptMsg when To is below From. The range is narrowed to the
// numbers of the card's reports within it: none gives "BRAK RAPORTÓW" through the notifier and no
// lines; one whose day is still open (no report date) throws NotClosedMessage.
void FullReportByNumbers(const ReportContext& context, int32_t fromNumber, int32_t toNumber,
                         std::vector<std::string>& lines);
void ShortReportByNumbers(const ReportContext& context, int32_t fromNumber, int32_t toNumber,
                          std::vector<std::string>& lines);

enum class ReportSelection { kByMonth, kByPeriod, kByNumber };

struct ReportSearchInputs {
  ReportSelection Selection = ReportSelection::kByPeriod;
  bool Full = true;  // the short form when false; a month report is always full
  std::string MonthText;
  DateTime FromDate;
  DateTime ToDate;
  // The selected entries of the two number lists; nothing when a list has no selection (a card
  // without reports).
  std::optional<int32_t> FromNumber;
  std::optional<int32_t> ToNumber;
};

// What a report search needs from its caller besides the inputs.
struct ReportEnvironment {
  RangeMessages Messages;
  Clock Now;
  Notifier& Notices;
};

// "Search reports": the driver for the inputs, on the selected card. Nothing (nullopt) when no
// register is selected; no lines when the register has no selected card. A number selection
// without numbers (the card has no reports) tells the notifier "BRAK RAPORTÓW", as an empty
// selection does, and gives no lines.
std::optional<std::vector<std::string>> RunReportSearch(const CardSelector& selector,
                                                        const ReportSearchInputs& inputs,
                                                        const ReportEnvironment& environment);

}  // namespace ej
