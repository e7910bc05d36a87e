/*
 * Builds the listing lines of a periodic report from the card's daily reports. The full form
 * writes the starting rates between dash rules, then for each report numbered in the range, in
 * card order, a rate-change block when it programmed rates, its body and a blank line. The short
 * form writes the rates of the reports numbered From and the change blocks of the later ones.
 */
#include "reports/report_listing.h"

#include "common/cp1250.h"
#include "common/format.h"
#include "common/text.h"
#include "journal/markers.h"
#include "journal/vat_rates.h"
#include "reports/card_lookup.h"
#include "reports/report_text.h"

namespace ej {
namespace {

constexpr std::string_view kNewRates = "NOWE STAWKI PTU";

// "OD RAPORTU 0012" left in 32 columns, the report date right in 10.
std::string RateChangeLine(const TReport& report) {
  // %.4d pads the number to four digits and %-32.32s pads or cuts the left part to 32 columns:
  // report 6 gives "OD RAPORTU 0006", 17 blanks, then the 10-column date, 42 columns in all.
  return Format("%-32.32s%10.10s", {Format("OD RAPORTU %.4d", {report.Number}),
                                    FormatDateTime("dd-MM-yyyy", report.Date)});
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// The rate lines of the last report in index order numbered `number`; none without one.
std::vector<std::string> StartingRates(const TSDCard& card, int32_t number) {
  // Without a report of that number the full listing shows only its two dash rules.
  const std::optional<ReportPosition> position = LocateReport(card, number);
  return position ? VatRateLines(ReportAt(card, *position)) : std::vector<std::string>();
}

}  // namespace

void AppendReportBody(const TReport& report, std::vector<std::string>& lines) {
  const ReportLines& text = report.Lines;
  if (text.size() < 6) return;
  bool started = false;
  bool inControl = false;
  int controlCount = 0;
  bool skipping = false;
  int skipCount = 0;
  for (size_t i = 0; i + 5 < text.size(); ++i) {
    const std::string_view line = text[i];
    if (!started) {
      started = Trim(line) == kDashes40;
      continue;
    }
    if (!inControl) inControl = Trim(line) == marker::kControlNumber.view();
    // The marker line counts 1, so at 3 the block goes in before the second line after the marker,
    // which is still written below; the count is local, so each report starts afresh.
    if (inControl) ++controlCount;
    if (controlCount == 3) {
      lines.push_back(CenterText(marker::kSha1.view()));
      lines.emplace_back(report.Sha1Line);
      inControl = false;
      controlCount = 0;
    }
    // A memory-fill line starts skipping: it and the next line are dropped, then skipping ends.
    if (!skipping) skipping = line.substr(0, 26) == marker::kMemoryFill.view();
    if (!skipping) {
      lines.emplace_back(line);
    } else if (++skipCount == 2) {
      skipping = false;
      skipCount = 0;
    }
  }
}

void AppendFullListing(const TSDCard& card, int32_t fromNumber, int32_t toNumber,
                       std::vector<std::string>& lines) {
  lines.push_back(DashRule());
  Append(lines, StartingRates(card, fromNumber));
  lines.push_back(DashRule());
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    if (report.Number < fromNumber || report.Number > toNumber) return;
    if (report.VatRatesProgrammed) {
      lines.push_back(CenterText(kNewRates));
      lines.push_back(RateChangeLine(report));
      lines.push_back(DashRule());
      Append(lines, VatRateLines(report));
    }
    AppendReportBody(report, lines);
    lines.emplace_back();
  });
}

void AppendShortListing(const TSDCard& card, int32_t fromNumber, int32_t toNumber,
                        std::vector<std::string>& lines) {
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    // Unlike the full form, which takes the last report so numbered, each report numbered From
    // adds its rate lines here.
    if (report.Number != fromNumber) return;
    lines.push_back(DashRule());
    Append(lines, VatRateLines(report));
  });
  if (fromNumber == toNumber) return;
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    // From itself is left out, so its own rate programming shows only as the starting rates.
    if (report.Number <= fromNumber || report.Number > toNumber || !report.VatRatesProgrammed) {
      return;
    }
    lines.push_back(DashRule());
    lines.push_back(CenterText(kNewRates));
    lines.push_back(RateChangeLine(report));
    Append(lines, VatRateLines(report));
  });
}

}  // namespace ej
