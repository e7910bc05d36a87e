// What a document of a day file is and what it amounts to: the one reading that the searches,
// the statistics, the check of a card, the export and the periodic report all take, so that a
// receipt is the same receipt and a total the same total wherever it is counted.
//
// A register prints two amounts for a receipt that are easy to mistake for each other: the total
// line ("S U M A"), which the customer paid, and the sale lines, whose amounts (after discounts
// and markups, which the model spreads over them) add up to it within a grosz or so. A cancelled
// receipt prints no total line. Each rule below says which amount it takes.
#pragma once

#include <cstdint>
#include <optional>

#include "common/amount.h"
#include "journal/report.h"

namespace ej {

// The four kinds of document a card holds: a day file's documents are receipts, cancelled
// receipts and non-fiscal documents; its daily report is the fourth.
enum class DocumentKind : uint8_t { kReceipt, kCancelled, kNonFiscal, kReport };

// A document of a day file (never kReport).
DocumentKind KindOfDocument(const TReceipt& receipt);

// A sale: a fiscal receipt that is not cancelled. The daily report counts and sums these, and so
// do the item searches, the statistics and the checks of a day.
inline bool IsSale(const TReceipt& receipt) {
  return KindOfDocument(receipt) == DocumentKind::kReceipt;
}

// The amount ending a fiscal receipt's total line: what was paid. Nothing without one.
std::optional<Amount> PrintedTotal(const TReceipt& receipt);

// The exact sum of the document's sale lines as the model holds them. A percentage discount
// spread over the lines can leave parts of a grosz in it. Throws "Integer overflow".
Amount SaleLinesSum(const TReport& report, const TReceipt& receipt);

// The document's total as people read it, and as every search, table and sum shows it: a sale's
// printed total, or, where its total line is missing, its sale lines added up to the grosz; a
// cancelled receipt's sale lines added up to the grosz (it prints no total); nothing for a
// non-fiscal document. Throws "Integer overflow", naming the report's day file.
std::optional<Amount> DocumentTotal(const TReport& report, const TReceipt& receipt);

}  // namespace ej
