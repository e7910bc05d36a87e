/*
 * Adds up the daily reports of a number range for the periodic summary. It sums the sales and VAT
 * of each letter, counts RAM resets and reports with goods database changes in 8-bit counters that
 * throw when they overflow, and counts fiscal and cancelled receipts with the value of the
 * cancelled ones. SumPeriod checks the dates first, then reads the range, then takes letter
 * presence, exemption and currency text from the report numbered From. It then flags the letters
 * whose rates differ between that report and the first report in the range that programmed rates.
 * Finally it sets the grand total to the gross sales.
 */
#include "reports/periodic_totals.h"

#include <limits>

#include "common/journal_error.h"
#include "journal/document_rules.h"
#include "journal/report.h"
#include "reports/card_lookup.h"

namespace ej {
namespace {

// The periodic report's counters are 8 bits wide; one more than 255 is an error.
void AddToCounter(uint8_t& counter, int amount) {
  // The sum is computed in int, so it is checked before narrowing. For example 250 + 6 = 256
  // throws and leaves the counter at 250.
  if (counter + amount > std::numeric_limits<uint8_t>::max()) {
    throw JournalError("Integer overflow");
  }
  counter = static_cast<uint8_t>(counter + amount);
}

template <typename Visit>
void ForEachReportInRange(const TSDCard& card, int32_t from, int32_t to, Visit&& visit) {
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    // Both ends are inclusive here, unlike the scan of BuildPeriodicReport, which skips From.
    if (from <= report.Number && report.Number <= to) visit(report);
  });
}

// The letter table and the currency text come from the report(s) numbered From.
void ReadFirstReport(const TSDCard& card, int32_t fromNumber, TPeriodTotals& totals) {
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    // If several reports carry this number, the last one's currency text stays. Present and Exempt
    // are only ever set to true, so they accumulate over those reports.
    if (report.Number != fromNumber) return;
    totals.CurrencyText = report.CurrencyText;
    for (const TVAT& vat : report.VatRates) {
      const int letter = VatLetterIndex(vat.Letter);
      if (letter < 0) continue;
      totals.Letters[letter].Present = true;
      if (vat.Exempt) totals.Letters[letter].Exempt = true;
    }
  });
}

}  // namespace

TPeriodTotals SumPeriod(const ReportContext& context, int32_t fromNumber, int32_t toNumber,
                        DateTime fromDate, DateTime toDate) {
  // A reversed period throws before anything is read.
  if (toDate < fromDate) throw JournalError(context.Messages.IncorrectPeriodMsg);
  TPeriodTotals totals;
  std::optional<int32_t> changeNumber;
  ForEachReportInRange(context.Card, fromNumber, toNumber, [&](const TReport& report) {
    WithinReport(report, [&] {
      for (size_t letter = 0; letter < totals.Letters.size(); ++letter) {
        totals.Letters[letter].Sales += report.Sales[letter];
        totals.Letters[letter].Vat += report.Vat[letter];
      }
    });
    AddToCounter(totals.RamResets, report.RamResets);
    // This counts the reports that have any goods database change, not the changes themselves.
    if (report.GoodsDbChanges != 0) AddToCounter(totals.GoodsDbChangeReports, 1);
    // Only the first report in card order that programmed rates is kept.
    if (!changeNumber && report.VatRatesProgrammed) changeNumber = report.Number;
  });
  // If no report is numbered From, no letter is marked present and the currency text stays at its
  // default.
  ReadFirstReport(context.Card, fromNumber, totals);
  if (changeNumber) MarkChangedRates(context.Card, fromNumber, *changeNumber, totals);
  const ReceiptCounts counts = CountReceipts(context.Card, fromNumber, toNumber);
  totals.FiscalReceiptCount = counts.FiscalReceiptCount;
  totals.CancelledReceiptCount = counts.CancelledReceiptCount;
  totals.CancelledReceiptValue = counts.CancelledReceiptValue;
  // The sales are gross (the VAT is inside them), so the total due is the sales alone, as each
  // daily report's own total due is.
  for (const LetterTotals& letter : totals.Letters) {
    // The grand total is the sum of sales alone. VAT is totalled separately and is not added to
    // it.
    totals.VatTotal += letter.Vat;
    totals.GrandTotal += letter.Sales;
  }
  return totals;
}

ReceiptCounts CountReceipts(const TSDCard& card, int32_t fromNumber, int32_t toNumber) {
  ReceiptCounts counts;
  ForEachReportInRange(card, fromNumber, toNumber,
                       [&](const TReport& report) { AddReceiptCounts(report, counts); });
  return counts;
}

void AddReceiptCounts(const TReport& report, ReceiptCounts& counts) {
  for (const TReceipt& receipt : report.Receipts) {
    // Only fiscal and cancelled receipts are counted; every other kind of document is passed over.
    switch (KindOfDocument(receipt)) {
      case DocumentKind::kReceipt:
        ++counts.FiscalReceiptCount;
        break;
      case DocumentKind::kCancelled:
        // Each cancelled receipt's value as the found lists and the export show it, so that
        // theirs add up to this.
        ++counts.CancelledReceiptCount;
        WithinReport(report,
                     [&] { counts.CancelledReceiptValue += *DocumentTotal(report, receipt); });
        break;
      default:
        break;
    }
  }
}

void MarkChangedRates(const TSDCard& card, int32_t fromNumber, int32_t changeNumber,
                      TPeriodTotals& totals) {
  const auto first = LocateReport(card, fromNumber);
  const auto change = LocateReport(card, changeNumber);
  // If either report is not on the card, no letter is flagged.
  if (!first || !change) return;
  const TReport& changeReport = ReportAt(card, *change);
  for (const TVAT& vat : ReportAt(card, *first).VatRates) {
    // Exempt letters of the first report are never flagged.
    if (vat.Exempt) continue;
    const std::optional<Amount> rate = RateInReport(changeReport, vat.Letter);
    const int letter = VatLetterIndex(vat.Letter);
    // A letter is flagged only when the change report has a non-exempt rate for it that differs. A
    // letter absent from the change report stays unflagged.
    if (rate && *rate != vat.Rate && letter >= 0) totals.Letters[letter].RateChanged = true;
  }
}

std::optional<Amount> RateInReport(const TReport& report, char letter) {
  std::optional<Amount> rate;
  for (const TVAT& vat : report.VatRates) {
    // If a letter appears more than once, the last non-exempt entry wins. Exempt entries never set
    // a rate.
    if (vat.Letter == letter && !vat.Exempt) rate = vat.Rate;
  }
  return rate;
}

}  // namespace ej
