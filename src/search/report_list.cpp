/*
 * Fills the found list with one entry per daily report of the selected card that the range admits,
 * and formats each report's entry text.
 */
#include "search/report_list.h"

#include "common/format.h"

namespace ej {

void FindReports(const SearchContext& context, const SearchRange& range, FoundList& list) {
  CheckRange(range, context.Messages);
  list.Clear();
  const ChosenCard scope = ChosenCardOf(context.Selector);
  if (scope.Card == nullptr) return;
  ForEachReport(*scope.Card, [&](const TReport& report, size_t y, size_t m, size_t d, size_t r) {
    const bool admitted =
        range.ByNumbers ? range.AdmitsNumber(report.Number) : range.AdmitsDate(report.Date);
    if (!admitted) return;
    list.Offer(TReportView(scope.EcrIndex, scope.CardIndex, static_cast<int32_t>(y),
                           static_cast<int32_t>(m), static_cast<int32_t>(d),
                           static_cast<int32_t>(r), ReportEntryText(report)));
  });
}

std::string ReportEntryText(const TReport& report) {
  // A day still open has no report date to show.
  if (report.Date.IsZero()) return Format("%.4d", {report.Number});
  return Format("%.4d/%s", {report.Number, FormatDateTime("dd.MM.yyyy", report.Date)});
}

}  // namespace ej
