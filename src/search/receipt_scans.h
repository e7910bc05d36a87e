// The receipt scans of the item search: every document of the selected card that passes a
// criterion and the range goes into the found-entry list, once per distinct ReceiptId text, in
// walk order (years, months, days, day files, documents of a file).
//
// Period variants test the document's own date; report-range variants test the number of the
// report that holds the document. The item criteria admit only fiscal receipts that are not
// cancelled. Each scan checks its range first (JournalError with the context's message, list
// untouched), then empties the list; no selected card gives an empty list.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/date_time.h"
#include "search/found_list.h"
#include "search/search_context.h"

namespace ej {

// A receipt with an item of that VAT letter.
void FindVATReceiptsInPeriod(const SearchContext& context, char letter, FoundList& list,
                             DateTime from, DateTime to);
void FindVATReceiptsInReportRange(const SearchContext& context, char letter, int32_t from,
                                  int32_t to, FoundList& list);

// A receipt with an item whose name equals the text (letter case significant).
void FindNamedReceiptsInPeriod(const SearchContext& context, std::string_view name, FoundList& list,
                               DateTime from, DateTime to);
void FindNamedReceiptsInReportRange(const SearchContext& context, std::string_view name,
                                    int32_t from, int32_t to, FoundList& list);

// A receipt with an item whose name contains the text; an empty text matches nothing.
void FindNamePartReceiptsInPeriod(const SearchContext& context, std::string_view name,
                                  FoundList& list, DateTime from, DateTime to);
void FindNamePartReceiptsInReportRange(const SearchContext& context, std::string_view name,
                                       int32_t from, int32_t to, FoundList& list);

// A receipt with one item that has both the name and the VAT letter.
void FindNamedVATReceiptsInPeriod(const SearchContext& context, char letter, std::string_view name,
                                  DateTime from, DateTime to, FoundList& list);
void FindNamedVATReceiptsInReportRange(const SearchContext& context, char letter,
                                       std::string_view name, int32_t from, int32_t to,
                                       FoundList& list);

// Non-fiscal documents.
void FindNonFiscalInPeriod(const SearchContext& context, FoundList& list, DateTime from,
                           DateTime to);
void FindNonFiscalInReportRange(const SearchContext& context, int32_t from, int32_t to,
                                FoundList& list);

// Cancelled receipts.
void FindCancelledInPeriod(const SearchContext& context, FoundList& list, DateTime from,
                           DateTime to);
void FindCancelledInReportRange(const SearchContext& context, int32_t from, int32_t to,
                                FoundList& list);

}  // namespace ej
