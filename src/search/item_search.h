// The item panel's "Search items": its inputs, the one operation the dispatch table picks for
// them, and what the window shows afterwards. The window and the command line both call
// RunItemSearch, so both show the same entries and lines.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "search/found_list.h"
#include "search/search_context.h"

namespace ej {

// The six criterion radio buttons.
enum class ItemCriterion { kItemName, kVat, kItemVat, kCancelled, kNonFiscal, kReports };

// The two name modes: the name equals the text, or contains it.
enum class NameMode { kFullName, kConstName };

// The result pages of the window that an item search fills.
inline constexpr int kFoundListPage = 2;
inline constexpr int kListingPage = 3;

struct ItemSearchInputs {
  ItemCriterion Criterion = ItemCriterion::kVat;
  NameMode Mode = NameMode::kFullName;
  bool Listing = false;  // the listing switch ("Excise goods")
  char VatLetter = 'A';
  std::string NameText;    // Windows-1250, as typed into the upper-case name field
  bool ByNumbers = false;  // report numbers instead of a period
  DateTime FromDate;
  DateTime ToDate;
  int32_t FromNumber = 0;
  int32_t ToNumber = 0;
};

struct ItemSearchResult {
  int Page = kFoundListPage;              // the result page to show
  FoundList Entries;                      // page 2: the found entries
  std::vector<std::string> ListingLines;  // page 3: the item listing
};

// The page the inputs lead to: the listing page for a name search with the listing switch.
int ItemSearchPage(const ItemSearchInputs& inputs);

// Runs the one operation of the dispatch table that applies. Nothing (nullopt) when no register
// is selected. Throws JournalError with the context's message for an inverted range.
std::optional<ItemSearchResult> RunItemSearch(const SearchContext& context,
                                              const ItemSearchInputs& inputs);

}  // namespace ej
