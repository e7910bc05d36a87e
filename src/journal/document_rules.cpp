/*
 * Reads a document's kind from its flags, NonFiscal before Cancelled, and its total from the
 * printed total line when it has one, else from its sale lines rounded to two places.
 */
#include "journal/document_rules.h"

namespace ej {

DocumentKind KindOfDocument(const TReceipt& receipt) {
  if (receipt.NonFiscal) return DocumentKind::kNonFiscal;
  return receipt.Cancelled ? DocumentKind::kCancelled : DocumentKind::kReceipt;
}

std::optional<Amount> PrintedTotal(const TReceipt& receipt) {
  return receipt.HasTotal ? std::optional<Amount>(receipt.Total) : std::nullopt;
}

Amount SaleLinesSum(const TReport& report, const TReceipt& receipt) {
  Amount sum;
  for (const TItem& item : report.ItemsOf(receipt)) sum += item.Amount;
  return sum;
}

std::optional<Amount> DocumentTotal(const TReport& report, const TReceipt& receipt) {
  if (receipt.NonFiscal) return std::nullopt;
  // A cancelled receipt's printed total is passed over even when HasTotal is set; its sale lines
  // are summed instead.
  if (const std::optional<Amount> printed = PrintedTotal(receipt); printed && !receipt.Cancelled) {
    return printed;
  }
  Amount total;
  WithinReport(report, [&] { total = RoundAmount(SaleLinesSum(report, receipt), 2); });
  return total;
}

}  // namespace ej
