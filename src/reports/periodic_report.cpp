/*
 * Writes the periodic report for a range of report numbers. BuildPeriodicReport first scans the
 * card's reports numbered above From and up to To. It remembers the NIP line of the last one it
 * meets and cuts a part before each report that carries a currency change. Each part is then
 * written by AppendPart as a head block, a listing in the chosen mode and a summary from
 * SumPeriod, with two empty lines after each part. A range with no currency change and From below
 * To is written as one part with the caller's dates and no empty lines after it.
 */
#include "reports/periodic_report.h"

#include "common/cp1250.h"
#include "common/text.h"
#include "journal/report.h"
#include "reports/card_lookup.h"
#include "reports/periodic_totals.h"
#include "reports/report_listing.h"
#include "reports/report_text.h"

namespace ej {
namespace {

constexpr Cp1250Literal kNoReports{"BRAK\u00A0RAPORTÓW"};

void AppendListing(const TSDCard& card, int32_t from, int32_t to, TPeriodicMode mode,
                   std::vector<std::string>& lines) {
  // A mode that is neither short nor full writes no listing, but the head block and the summary
  // are still written.
  if (IsShortMode(mode)) {
    AppendShortListing(card, from, to, lines);
  } else if (IsFullMode(mode)) {
    AppendFullListing(card, from, to, lines);
  }
}

// One part: head block, listing and summary.
void AppendPart(const ReportContext& context, const std::string& nipText, int32_t from, int32_t to,
                DateTime fromDate, DateTime toDate, TPeriodicMode mode,
                std::vector<std::string>& lines) {
  AppendReportHeader(nipText, from, to, fromDate, toDate, mode, context.Now(), lines);
  AppendListing(context.Card, from, to, mode, lines);
  // SumPeriod can throw JournalError. The head block and listing of this part are then already in
  // `lines`.
  const TPeriodTotals totals = SumPeriod(context, from, to, fromDate, toDate);
  AppendPeriodSummary(totals, from, to, fromDate, toDate, mode, context.Now(), context.EcrText,
                      lines);
}

}  // namespace

std::string NoReportsMessage() { return std::string(kNoReports.view()); }

void BuildPeriodicReport(const ReportContext& context, int32_t fromNumber, int32_t toNumber,
                         DateTime fromDate, DateTime toDate, TPeriodicMode mode,
                         std::vector<std::string>& lines) {
  const TSDCard& card = context.Card;
  // Any nonzero To counts as having reports. With To 0 and report numbers above 0, the scan below
  // meets nothing, so the notice path is taken.
  bool haveReports = toNumber != 0;
  int32_t partStart = fromNumber;
  DateTime partStartDate = fromDate;
  int32_t partEnd = toNumber;
  std::string nipText;
  std::vector<TCurrencyChangeNew> parts;
  // A currency change splits the range before its report; one on the first report does not.
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    // The report numbered From is skipped. This is why a currency change on the first report does
    // not split the range, and why its NIP line is not read.
    if (report.Number <= fromNumber || report.Number > toNumber) return;
    nipText = std::string(Trim(report.NipLine));
    if (!report.CurrencyChanged) return;
    const int32_t changed = report.Number;
    // partEnd ends at the report before the last change. After any change, partStart is then
    // greater than partEnd, so the part after the last change is always added below.
    partEnd = changed - 1;
    parts.emplace_back(partStart, changed - 1, partStartDate, ReportDateByNumber(card, changed - 1),
                       std::string(report.CurrencyName));
    partStart = changed;
    partStartDate = ReportDateByNumber(card, changed);
    haveReports = true;
  });
  if (!haveReports) {
    context.Notices.Inform(NoReportsMessage());
    return;
  }
  // Example with reports 1 to 6 and changes on 3 and 5: the scan adds the parts 1–2 and 3–4 and
  // leaves partStart 5 with partEnd 4. This adds 5–6, dated by report 5 and report 6. With no
  // change, this holds only when From ≥ To, as for 4 to 4.
  if (partStart >= partEnd) {
    parts.emplace_back(partStart, toNumber, partStartDate, ReportDateByNumber(card, toNumber),
                       std::string());
    // In this branch the NIP text is the one printed in report To, looked up by its number.
    nipText = NipLineByNumber(card, toNumber);
  }
  // Here there is no change and From is below To. One part is written with the caller's own dates,
  // and no empty lines follow it.
  if (parts.empty()) {
    AppendPart(context, nipText, fromNumber, toNumber, fromDate, toDate, mode, lines);
    return;
  }
  for (const TCurrencyChangeNew& part : parts) {
    AppendPart(context, nipText, part.FromNumber, part.ToNumber, part.FromDate, part.ToDate, mode,
               lines);
    // Two empty lines end each part from the split path, including the last one.
    lines.emplace_back();
    lines.emplace_back();
  }
}

}  // namespace ej
