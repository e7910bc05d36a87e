#include "journal/report.h"

#include "common/format.h"
#include "common/text.h"

namespace ej {

std::string TReport::ReceiptIdOf(const TReceipt& receipt) const {
  const std::string_view id = TextAt(receipt.ReceiptId);
  std::string text(id);
  if (receipt.IdWithDate) text.append("/").append(FormatDateTime("ddMMyyyy", receipt.Date));
  return text;
}

Amount ReceiptTotal(const TReport& report, const TReceipt& receipt) {
  Amount total;
  for (const TItem& item : report.ItemsOf(receipt)) total += item.Amount;
  return total;
}

}  // namespace ej
