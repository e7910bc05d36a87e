// The receipt scan of the item search: every document of the selected card that passes the test
// and the range goes into the found-entry list, once per distinct ReceiptId text, in walk order
// (years, months, days, day files, documents of a file).
//
// A period tests the document's own date; a range of report numbers tests the number of the
// report that holds the document. The scan checks its range first (JournalError with the
// context's message, list untouched), then empties the list; no selected card gives an empty
// list.
#pragma once

#include "search/found_list.h"
#include "search/item_tests.h"
#include "search/search_context.h"

namespace ej {

void FindReceipts(const SearchContext& context, const SearchRange& range, DocumentTest test,
                  FoundList& list);

}  // namespace ej
