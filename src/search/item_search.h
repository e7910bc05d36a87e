// The item panel's "Search items": its inputs, the search they lead to (a receipt scan, the
// report list, or the item listing of a name search with the listing switch), and what the
// window shows afterwards. The window and the command line both call
// RunItemSearch, so both show the same entries and lines.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"
#include "common/table.h"
#include "search/found_list.h"
#include "search/search_context.h"

namespace ej {

// The item name field holds at most this many characters.
inline constexpr size_t kItemNameLength = 32;

// Typed text (UTF-8) as the item name field takes it: upper-cased the journal's way (Polish
// letters included), in Windows-1250. Nothing when a character has no Windows-1250 form.
std::optional<std::string> ItemNameText(std::string_view typed);

// The six criterion radio buttons.
enum class ItemCriterion { kItemName, kVat, kItemVat, kCancelled, kNonFiscal, kReports };

// What an item search gives: found entries (documents or daily reports, each selectable for its
// copy), or the item listing of a name search with the listing switch.
enum class ItemResultKind { kFoundEntries, kListing };

struct ItemSearchInputs {
  ItemCriterion Criterion = ItemCriterion::kVat;
  NameMode Mode = NameMode::kFullName;
  bool Listing = false;  // the listing switch ("Excise goods")
  char VatLetter = 'A';
  std::string NameText;    // Windows-1250, as typed into the upper-case name field
  bool ByNumbers = false;  // report numbers instead of a period
  DateTime FromDate;
  DateTime ToDate;
  // The selected entries of the two number lists; nothing when a list has no selection (a card
  // without reports).
  std::optional<int32_t> FromNumber;
  std::optional<int32_t> ToNumber;
};

struct ItemSearchResult {
  ItemResultKind Kind = ItemResultKind::kFoundEntries;
  FoundList Entries;                      // kFoundEntries: the found entries
  std::vector<std::string> ListingLines;  // kListing: the item listing
};

// The kind of result the inputs lead to: a listing for a name search with the listing switch.
ItemResultKind ItemResultKindOf(const ItemSearchInputs& inputs);

// Runs the search the inputs lead to. Nothing (nullopt) when no register
// is selected. A search by report numbers without numbers (the card has no reports) finds
// nothing. Throws JournalError with the context's message for an inverted range.
std::optional<ItemSearchResult> RunItemSearch(const SearchContext& context,
                                              const ItemSearchInputs& inputs);

// The result as a table: found entries as Find's found documents (register, card, date, time,
// kind, id, total: FoundEntriesTable), an item listing as its sale lines (ListedItemsTable).
std::shared_ptr<const TableSource> ItemSearchTable(const SearchContext& context,
                                                   const ItemSearchInputs& inputs,
                                                   const ItemSearchResult& result);
std::shared_ptr<const TableSource> FoundEntriesTable(const CardSelector& selector,
                                                     const FoundList& entries);
std::shared_ptr<const TableSource> ListingTable(const SearchContext& context,
                                                const ItemSearchInputs& inputs);

}  // namespace ej
