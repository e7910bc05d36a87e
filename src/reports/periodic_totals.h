// The figures of one part of a periodic report: sales and VAT per letter over a range of report
// numbers, the letter table of the range's first report with marks for rates changed inside the
// range, the day-event counters and the receipt counts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/amount.h"
#include "common/date_time.h"
#include "journal/card.h"
#include "reports/report_context.h"

namespace ej {

struct LetterTotals {
  Amount Sales;
  Amount Vat;
  bool Present = false;      // the report numbered From has a rate entry for the letter
  bool Exempt = false;       // one of those entries is exempt
  bool RateChanged = false;  // the first rate-change report of the range gives another rate
};

struct TPeriodTotals {
  std::array<LetterTotals, 7> Letters{};  // A to G
  Amount VatTotal;
  Amount GrandTotal;  // all sales: they hold their VAT
  uint8_t RamResets = 0;
  uint8_t GoodsDbChangeReports = 0;  // reports with goods-database changes
  int32_t FiscalReceiptCount = 0;    // not cancelled
  int32_t CancelledReceiptCount = 0;
  Amount CancelledReceiptValue;
  std::string CurrencyText;  // of the report numbered From
};

struct ReceiptCounts {
  int32_t FiscalReceiptCount = 0;
  int32_t CancelledReceiptCount = 0;
  Amount CancelledReceiptValue;
};

// Sums the reports numbered From to To. Throws JournalError with IncorrectPeriodMsg when ToDate
// is before FromDate, and "Integer overflow" when a counter passes 255.
TPeriodTotals SumPeriod(const ReportContext& context, int32_t fromNumber, int32_t toNumber,
                        DateTime fromDate, DateTime toDate);

// Fiscal receipts of the reports numbered From to To: the sales, and the cancelled ones with the
// sum of their totals (DocumentTotal: each one's sale lines to the grosz). Non-fiscal documents
// count in neither.
ReceiptCounts CountReceipts(const TSDCard& card, int32_t fromNumber, int32_t toNumber);

// The same counts of one day file, added to `counts`.
void AddReceiptCounts(const TReport& report, ReceiptCounts& counts);

// Marks every non-exempt letter of the report numbered From whose rate differs in the report
// numbered ChangeNumber (the last report in index order with each number).
void MarkChangedRates(const TSDCard& card, int32_t fromNumber, int32_t changeNumber,
                      TPeriodTotals& totals);

// The last non-exempt rate entry of the report for the letter, if any.
std::optional<Amount> RateInReport(const TReport& report, char letter);

}  // namespace ej
