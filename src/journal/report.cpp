/*
 * Builds a document's found-list text from its number line, adding "/" and its ddMMyyyy date when
 * IdWithDate is set.
 */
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

}  // namespace ej
