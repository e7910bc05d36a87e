#include "reports/report_selection.h"

#include "common/format.h"
#include "common/journal_error.h"
#include "common/text.h"
#include "reports/periodic_report.h"

namespace ej {
namespace {

// The lowest and highest number among the reports dated within the period; 65535 and 0 when
// there is none, which the periodic report answers with "no reports". The lowest is taken from
// the reports found, so that one numbered above 65535 can be the lowest too.
struct NumberSpan {
  int32_t Lowest = 65535;
  int32_t Highest = 0;
  bool Found = false;
};

// The span of the numbers of the reports that `admits` admits.
template <typename Admits>
NumberSpan NumbersOf(const TSDCard& card, Admits&& admits) {
  NumberSpan span;
  std::optional<int32_t> lowest;
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    if (!admits(report)) return;
    if (report.Number > span.Highest) span.Highest = report.Number;
    if (!lowest || report.Number < *lowest) lowest = report.Number;
  });
  span.Lowest = lowest.value_or(65535);
  span.Found = lowest.has_value();
  return span;
}

// A day still open has no report date: it lies in no period, even one that starts on day 0.
NumberSpan NumbersDatedIn(const TSDCard& card, DateTime from, DateTime to) {
  return NumbersOf(card, [from, to](const TReport& report) {
    return !report.Date.IsZero() && from <= report.Date && report.Date <= to;
  });
}

// A periodic report adds up closed days: a range that reaches the card's open day (its last day
// file, without a daily report yet) cannot be reported.
void CheckClosed(const TSDCard& card, int32_t from, int32_t to) {
  const TReport* open = OpenDay(card);
  if (open != nullptr && from <= open->Number && open->Number <= to) {
    throw JournalError(NotClosedMessage(open->Number));
  }
}

// A period the wrong way round is refused in both forms, before a span of no reports could
// answer it with "no reports".
void ReportByPeriod(const ReportContext& context, std::vector<std::string>& lines, DateTime from,
                    DateTime to, TPeriodicMode mode) {
  CheckPeriod(from, to, context.Messages);
  const NumberSpan span = NumbersDatedIn(context.Card, from, to);
  BuildPeriodicReport(context, span.Lowest, span.Highest, from, to, mode, lines);
}

// The range is narrowed to the numbers of the card's reports in it, so that a range reaching
// past the card's ends reports what the card holds, and one holding none says so.
void ReportByNumbers(const ReportContext& context, int32_t from, int32_t to,
                     std::vector<std::string>& lines, TPeriodicMode mode) {
  if (to < from) throw JournalError(context.Messages.IncorrectNumRptMsg);
  const NumberSpan held = NumbersOf(context.Card, [from, to](const TReport& report) {
    return from <= report.Number && report.Number <= to;
  });
  if (!held.Found) {
    context.Notices.Inform(NoReportsMessage());
    return;
  }
  from = held.Lowest;
  to = held.Highest;
  CheckClosed(context.Card, from, to);
  DateTime fromDate;
  DateTime toDate;
  ForEachReport(context.Card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    if (report.Number == from) fromDate = report.Date;
    if (report.Number == to) toDate = report.Date;
  });
  BuildPeriodicReport(context, from, to, fromDate, toDate, mode, lines);
}

bool IsDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

void RunDriver(const ReportContext& context, const ReportSearchInputs& in,
               std::vector<std::string>& lines) {
  switch (in.Selection) {
    case ReportSelection::kByMonth:
      // A month report is always full.
      ReportByMonth(context, in.MonthText, lines);
      break;
    case ReportSelection::kByPeriod:
      if (in.Full) {
        FullReportByPeriod(context, lines, in.FromDate, in.ToDate);
      } else {
        ShortReportByPeriod(context, lines, in.FromDate, in.ToDate);
      }
      break;
    case ReportSelection::kByNumber:
      if (!in.FromNumber || !in.ToNumber) {
        context.Notices.Inform(NoReportsMessage());
      } else if (in.Full) {
        FullReportByNumbers(context, *in.FromNumber, *in.ToNumber, lines);
      } else {
        ShortReportByNumbers(context, *in.FromNumber, *in.ToNumber, lines);
      }
      break;
  }
}

}  // namespace

std::string NotClosedMessage(int32_t number) {
  return Format("Report %d is not closed yet (its day file has no daily report)", {number});
}

DateTime FirstDayOfNextMonth(DateTime date) {
  const int year = date.Year();
  const int month = date.Month();
  return month == 12 ? DateTime::FromDate(year + 1, 1, 1) : DateTime::FromDate(year, month + 1, 1);
}

DateTime LastDayOfMonth(DateTime date) {
  return DateTime::FromDays(FirstDayOfNextMonth(date).Days() - 1);
}

DateTime MonthFirstDay(std::string_view monthText) {
  const bool shaped = monthText.size() == 7 && monthText[4] == '/' &&
                      IsDigits(monthText.substr(0, 4)) && IsDigits(monthText.substr(5));
  const int year = shaped ? std::stoi(std::string(monthText.substr(0, 4))) : 0;
  const int month = shaped ? std::stoi(std::string(monthText.substr(5))) : 0;
  if (!IsValidDate(year, month, 1)) {
    throw JournalError("'" + std::string(monthText) + "' is not a valid date");
  }
  return DateTime::FromDate(year, month, 1);
}

void ReportByMonth(const ReportContext& context, std::string_view monthText,
                   std::vector<std::string>& lines) {
  if (Trim(monthText).empty()) return;
  const DateTime firstDay = MonthFirstDay(monthText);
  const DateTime lastDay = LastDayOfMonth(firstDay);
  const NumberSpan span = NumbersDatedIn(context.Card, firstDay, lastDay);
  BuildPeriodicReport(context, span.Lowest, span.Highest, firstDay, lastDay,
                      TPeriodicMode::pmFullMonth, lines);
}

void FullReportByPeriod(const ReportContext& context, std::vector<std::string>& lines,
                        DateTime fromDate, DateTime toDate) {
  ReportByPeriod(context, lines, fromDate, toDate, TPeriodicMode::pmFullPeriod);
}

void ShortReportByPeriod(const ReportContext& context, std::vector<std::string>& lines,
                         DateTime fromDate, DateTime toDate) {
  ReportByPeriod(context, lines, fromDate, toDate, TPeriodicMode::pmShortPeriod);
}

void FullReportByNumbers(const ReportContext& context, int32_t fromNumber, int32_t toNumber,
                         std::vector<std::string>& lines) {
  ReportByNumbers(context, fromNumber, toNumber, lines, TPeriodicMode::pmFullNumbers);
}

void ShortReportByNumbers(const ReportContext& context, int32_t fromNumber, int32_t toNumber,
                          std::vector<std::string>& lines) {
  ReportByNumbers(context, fromNumber, toNumber, lines, TPeriodicMode::pmShortNumbers);
}

std::optional<std::vector<std::string>> RunReportSearch(const CardSelector& selector,
                                                        const ReportSearchInputs& inputs,
                                                        const ReportEnvironment& environment) {
  const TECR* ecr = selector.SelectedEcr();
  if (ecr == nullptr) return std::nullopt;
  std::vector<std::string> lines;
  const TSDCard* card = selector.SelectedCard();
  if (card == nullptr) return lines;
  const ReportContext context{*card, ecr->EcrId, environment.Messages, environment.Now,
                              environment.Notices};
  RunDriver(context, inputs, lines);
  return lines;
}

}  // namespace ej
