// A document cut out of a day file: a fiscal receipt or a non-fiscal document, with its sale lines.
#pragma once

#include <cstdint>

#include "common/amount.h"
#include "common/date_time.h"

namespace ej {

// One sale line, after its own adjustment and the receipt's discounts and markups.
struct TItem {
  uint32_t NameIndex = 0;  // the trimmed name's position in its report's ItemNames
  char VatLetter = 0;      // "A" to "G"
  ej::Amount Amount;       // line value
  ej::Amount Quantity;     // as printed
};

// A time of day as minutes after midnight; kNoTime where there is none.
inline constexpr uint16_t kNoTime = 0xFFFF;

// Where a text of a document lies in its report's day file. A busy card holds 400,000
// documents: offsets instead of pointers halve what each costs.
struct TextRange {
  uint32_t Start = 0;
  uint32_t Size = 0;
};

// Where a document's sale lines lie in its report's item store.
struct ItemRange {
  uint32_t First = 0;
  uint32_t Count = 0;
};

// A document's texts and sale lines belong to the report that holds it: TReport::LinesOf,
// ReceiptIdOf and ItemsOf give them.
struct TReceipt {
  TextRange Lines;      // the document's raw lines, from its NIP line on (SplitLines)
  TextRange ReceiptId;  // the receipt ID, or its first part (IdWithDate)
  ItemRange Items;
  DateTime Date;                 // 0 when none was read
  ej::Amount Total;              // the amount ending the total line ("S U M A"), if HasTotal
  int32_t HeaderNumber = 0;      // from the date line; 0 for non-fiscal documents
  int32_t ReceiptNumber = 0;     // before the first "/" of the fiscal receipt ID
  int32_t NumberAfterSlash = 0;  // after the first "/"
  // Minutes after midnight ending the document's last line that ends with a time (TrailingTime).
  uint16_t Time = kNoTime;
  bool NonFiscal : 1 = false;
  bool Cancelled : 1 = false;
  bool IdWithDate : 1 = false;  // the ID is ReceiptId, "/" and Date as ddMMyyyy
  bool HasTotal : 1 = false;    // a fiscal receipt with a total line
};

}  // namespace ej
