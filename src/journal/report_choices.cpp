/*
 * Works out a card's range choices: month names as "year/month", report numbers as decimal texts
 * in index order, and the date pickers' default period. The period keeps the card's first and last
 * report dates and scans every dated report and document only when one of them is 0. The number
 * accessors parse the stored texts back into integers.
 */
#include "journal/report_choices.h"

#include "common/format.h"
#include "common/integer.h"

namespace ej {
namespace {

// The earliest and latest nonzero date of the card's reports and documents.
CardPeriod DatedSpan(const TSDCard& card) {
  CardPeriod span;
  auto take = [&span](DateTime date) {
    if (date.IsZero()) return;
    // A zero FromDate means nothing taken yet, so the first nonzero date always sets it.
    if (span.FromDate.IsZero() || date < span.FromDate) span.FromDate = date;
    if (span.ToDate < date) span.ToDate = date;
  };
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    take(report.Date);
    for (const TReceipt& receipt : report.Receipts) take(receipt.Date);
  });
  return span;
}

}  // namespace

CardPeriod DefaultPeriod(const TSDCard& card) {
  CardPeriod period{card.FirstReportDate, card.LastReportDate};
  // With both dates set the card's own dates stand, even where a dated document falls outside
  // them.
  if (!period.FromDate.IsZero() && !period.ToDate.IsZero()) return period;
  const CardPeriod dated = DatedSpan(card);
  if (period.FromDate.IsZero()) period.FromDate = dated.FromDate;
  if (period.ToDate.IsZero()) period.ToDate = dated.ToDate;
  return period;
}

std::optional<int32_t> ReportChoices::FirstNumber() const {
  if (Numbers.empty()) return std::nullopt;
  return StrToInt(Numbers.front());
}

std::optional<int32_t> ReportChoices::LastNumber() const {
  if (Numbers.empty()) return std::nullopt;
  return StrToInt(Numbers.back());
}

std::optional<int32_t> ReportChoices::LastClosedNumber() const {
  if (!LastClosed) return std::nullopt;
  return StrToInt(Numbers[*LastClosed]);
}

ReportChoices FillReportChoices(const TSDCard& card) {
  ReportChoices choices;
  for (const TYear& year : card.Years) {
    for (const TMonth& month : year.Months) {
      choices.Months.push_back(Format("%s/%s", {year.Name, month.Name}));
    }
  }
  const TReport* open = OpenDay(card);
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    // Each report other than the open day records its index just before it is pushed, so the value
    // ends on the last closed one. With reports 5, 6, 7 and 7 open, it stops at 1, which is "6".
    // With no open day, it ends on the last report.
    if (&report != open) choices.LastClosed = choices.Numbers.size();
    choices.Numbers.push_back(Format("%d", {report.Number}));
  });
  choices.Period = DefaultPeriod(card);
  return choices;
}

}  // namespace ej
