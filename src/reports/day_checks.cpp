#include "reports/day_checks.h"

#include <array>

#include "common/text.h"
#include "common/wide_math.h"
#include "journal/document_rules.h"
#include "journal/markers.h"
#include "journal/vat_rates.h"

namespace ej {
namespace {

constexpr std::string_view kReceiptTotal = "receipt-total";
constexpr std::string_view kDayTotals = "day-totals";
constexpr std::string_view kDayVat = "day-vat";

Amount Difference(Amount a, Amount b) { return a < b ? b - a : a - b; }

// "receipt 000347/003 (printout 385)"; a receipt without a number line by its printout alone.
std::string ReceiptName(const TReport& report, const TReceipt& receipt) {
  const std::string printout = "printout " + std::to_string(receipt.HeaderNumber);
  if (receipt.ReceiptId.Size == 0) return "the receipt of " + printout;
  return "receipt " + report.ReceiptIdOf(receipt) + " (" + printout + ")";
}

// Whether a discount or markup of the whole receipt stands after its item block: spread over the
// sale lines, each line's share of it is rounded to the grosz.
bool HasReceiptAdjustment(const TReport& report, const TReceipt& receipt) {
  bool afterItems = false;
  bool found = false;
  ForEachLine(report.LinesOf(receipt), [&](std::string_view line) {
    const std::string_view trimmed = Trim(line);
    if (!afterItems) {
      afterItems = IsDashLine(trimmed);
    } else if (trimmed.starts_with(marker::kDiscount.view()) ||
               trimmed.starts_with(marker::kMarkup.view())) {
      found = true;
    }
  });
  return found;
}

// How far a receipt's sale lines may be from its total: half a grosz, and half a grosz more per
// sale line when a receipt discount or markup was spread over them.
Amount ReceiptAllowance(const TReport& report, const TReceipt& receipt) {
  if (!HasReceiptAdjustment(report, receipt)) return kHalfGrosz;
  const auto lines = static_cast<int64_t>(receipt.Items.Count);
  return Amount::FromRaw(kHalfGrosz.Raw() * (1 + lines));
}

// Whether the daily report has the sales lines the day checks compare with.
bool HasSalesLines(const TReport& report) {
  for (size_t i = 0; i < report.Lines.size(); ++i) {
    const std::string_view line = report.Lines[i];
    if (line.starts_with(marker::kTaxedSales.view()) ||
        line.starts_with(marker::kExemptSales.view())) {
      return true;
    }
  }
  return false;
}

const TVAT* RateOf(const TReport& report, char letter) {
  for (const TVAT& rate : report.VatRates) {
    if (rate.Letter == letter) return &rate;
  }
  return nullptr;
}

// Sales times rate / (100 + rate): the VAT a gross amount holds.
Amount VatIn(Amount sales, Amount rate) {
  const std::optional<int64_t> raw =
      MulDivRounded(sales.Raw(), rate.Raw(), 100 * Amount::kScale + rate.Raw());
  return Amount::FromRaw(raw.value_or(0));
}

std::string LetterName(char letter) { return std::string("VAT letter ") + letter; }

}  // namespace

std::string AuditAmount(Amount amount) {
  std::string text = FormatAmount(amount, 4);
  while (text.ends_with('0') && text.size() - text.find('.') > 3) text.pop_back();
  return text;
}

void CheckReceiptTotals(const TReport& report, std::vector<DayFinding>& findings) {
  for (const TReceipt& receipt : report.Receipts) {
    if (!IsSale(receipt)) continue;
    // The sale lines against what was paid: the printed total, not the total every table shows.
    const std::optional<Amount> printed = PrintedTotal(receipt);
    if (!printed) {
      findings.push_back({Severity::kNotice, kReceiptTotal,
                          ReceiptName(report, receipt) + " has no total line: not checked"});
      continue;
    }
    Amount sum;
    WithinReport(report, [&] { sum = SaleLinesSum(report, receipt); });
    // Most receipts match to half a grosz; only the others are read for a receipt adjustment.
    const Amount difference = Difference(sum, *printed);
    if (difference <= kHalfGrosz || difference <= ReceiptAllowance(report, receipt)) continue;
    findings.push_back({Severity::kError, kReceiptTotal,
                        ReceiptName(report, receipt) + ": its sale lines add up to " +
                            AuditAmount(sum) + ", its total line reads " + AuditAmount(*printed)});
  }
}

void CheckDayTotals(const TReport& report, std::vector<DayFinding>& findings) {
  if (report.Date.IsZero()) return;
  if (!HasSalesLines(report)) {
    findings.push_back({Severity::kNotice, kDayTotals,
                        "the daily report has no sales lines: the day's totals are not checked"});
    return;
  }
  std::array<Amount, 7> sold{};
  int64_t receipts = 0;
  WithinReport(report, [&] {
    for (const TReceipt& receipt : report.Receipts) {
      if (!IsSale(receipt)) continue;
      ++receipts;
      for (const TItem& item : report.ItemsOf(receipt)) {
        const int letter = VatLetterIndex(item.VatLetter);
        if (letter >= 0) sold[static_cast<size_t>(letter)] += item.Amount;
      }
    }
  });
  const Amount allowed = Amount::FromRaw(kHalfGrosz.Raw() * receipts);
  for (size_t i = 0; i < kVatLetters.size(); ++i) {
    if (Difference(sold[i], report.Sales[i]) <= allowed) continue;
    findings.push_back({Severity::kError, kDayTotals,
                        LetterName(kVatLetters[i]) + ": the day's receipts add up to " +
                            AuditAmount(sold[i]) + ", the daily report's sales to " +
                            AuditAmount(report.Sales[i]) + " (allowed difference " +
                            AuditAmount(allowed) + " for " + std::to_string(receipts) +
                            " receipts)"});
  }
}

void CheckDayVat(const TReport& report, std::vector<DayFinding>& findings) {
  if (report.Date.IsZero() || !HasSalesLines(report)) return;
  for (size_t i = 0; i < kVatLetters.size(); ++i) {
    const char letter = kVatLetters[i];
    const Amount sales = report.Sales[i];
    const Amount vat = report.Vat[i];
    const TVAT* rate = RateOf(report, letter);
    if (rate == nullptr) {
      if (sales.IsZero() && vat.IsZero()) continue;
      findings.push_back({Severity::kNotice, kDayVat,
                          LetterName(letter) + " has sales of " + AuditAmount(sales) +
                              " and VAT of " + AuditAmount(vat) +
                              " but no rate line: its VAT is not checked"});
      continue;
    }
    const Amount expected = rate->Exempt ? Amount() : VatIn(sales, rate->Rate);
    if (Difference(vat, expected) <= kOneGrosz) continue;
    findings.push_back({Severity::kError, kDayVat,
                        LetterName(letter) + " (" + VatRateText(report, letter) +
                            "): the daily report's VAT is " + AuditAmount(vat) + "; its sales of " +
                            AuditAmount(sales) + " give " + AuditAmount(expected)});
  }
}

}  // namespace ej
