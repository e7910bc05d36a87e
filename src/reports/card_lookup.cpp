/*
 * Each lookup walks the whole card with ForEachReport. FirstReport keeps the first match and
 * LocateReport the last, which differ when a number is used again. ReportAt indexes straight into
 * the card and expects a position from LocateReport.
 */
#include "reports/card_lookup.h"

#include "common/text.h"

namespace ej {
namespace {

// The first report in index order with that number, or nullptr.
const TReport* FirstReport(const TSDCard& card, int32_t number) {
  const TReport* found = nullptr;
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    // The walk does not stop at a match, so the null check keeps later reports with the same
    // number from replacing the first.
    if (found == nullptr && report.Number == number) found = &report;
  });
  return found;
}

}  // namespace

std::optional<ReportPosition> LocateReport(const TSDCard& card, int32_t number) {
  std::optional<ReportPosition> position;
  ForEachReport(card, [&](const TReport& report, size_t y, size_t m, size_t d, size_t r) {
    // Each match overwrites the one before, so the last in index order wins.
    if (report.Number == number) position = ReportPosition{y, m, d, r};
  });
  return position;
}

const TReport& ReportAt(const TSDCard& card, const ReportPosition& p) {
  return card.Years[p.Year].Months[p.Month].Days[p.Day].Reports[p.Report];
}

DateTime ReportDateByNumber(const TSDCard& card, int32_t number) {
  const TReport* report = FirstReport(card, number);
  return report ? report->Date : DateTime();
}

std::string NipLineByNumber(const TSDCard& card, int32_t number) {
  const TReport* report = FirstReport(card, number);
  return report ? std::string(Trim(report->NipLine)) : std::string();
}

}  // namespace ej
