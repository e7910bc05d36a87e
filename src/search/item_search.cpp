/*
 * Turns the item panel's inputs into a search and its result into a table. RunItemSearch first
 * needs a selected register. It then chooses between the item listing, the report list and a
 * receipt scan with a document test built from the criterion. ItemSearchTable later picks the
 * table by the result's kind; for a listing it walks the card again from the same inputs rather
 * than reading the stored lines.
 */
#include "search/item_search.h"

#include "common/cp1250.h"
#include "search/document_find.h"
#include "search/found_documents_table.h"
#include "search/item_listing.h"
#include "search/receipt_scans.h"
#include "search/report_list.h"

namespace ej {
namespace {

bool IsListing(const ItemSearchInputs& in) {
  // The listing switch counts only for a name search; with any other criterion it is ignored.
  return in.Criterion == ItemCriterion::kItemName && in.Listing;
}

// The receipt criteria's tests; a name and VAT search always matches the name exactly.
DocumentTest TestOf(const ItemSearchInputs& in) {
  switch (in.Criterion) {
    case ItemCriterion::kItemName:
      return DocumentTest::Name(in.NameText, in.Mode);
    case ItemCriterion::kItemVat:
      // The name mode is not passed, so this criterion ignores it.
      return DocumentTest::NameAndVat(in.VatLetter, in.NameText);
    case ItemCriterion::kNonFiscal:
      return DocumentTest::NonFiscal();
    case ItemCriterion::kCancelled:
      return DocumentTest::Cancelled();
    case ItemCriterion::kVat:
    // kReports never gets here from RunItemSearch, which sends it to FindReports; it falls through
    // to the VAT test with kVat.
    case ItemCriterion::kReports:
      break;
  }
  return DocumentTest::Vat(in.VatLetter);
}

// A search by report numbers needs both; a card without reports has none.
bool HasRange(const ItemSearchInputs& inputs) {
  // A search by period always has a range.
  return !inputs.ByNumbers || (inputs.FromNumber && inputs.ToNumber);
}

// REQUIRES: HasRange(inputs).
SearchRange RangeOf(const ItemSearchInputs& inputs) {
  return inputs.ByNumbers ? SearchRange::Numbers(*inputs.FromNumber, *inputs.ToNumber)
                          : SearchRange::Period(inputs.FromDate, inputs.ToDate);
}

}  // namespace

std::optional<std::string> ItemNameText(std::string_view typed) {
  // Text with any character outside Windows-1250 gives nothing rather than a lossy conversion.
  const std::optional<std::string> text = Utf8ToCp1250Exactly(typed);
  if (!text) return std::nullopt;
  return Cp1250Upper(*text);
}

ItemResultKind ItemResultKindOf(const ItemSearchInputs& inputs) {
  return IsListing(inputs) ? ItemResultKind::kListing : ItemResultKind::kFoundEntries;
}

std::optional<ItemSearchResult> RunItemSearch(const SearchContext& context,
                                              const ItemSearchInputs& inputs) {
  if (context.Selector.SelectedEcr() == nullptr) return std::nullopt;
  ItemSearchResult result;
  // The kind is set before the range check, so a number search without numbers still returns an
  // empty result of the right kind.
  result.Kind = ItemResultKindOf(inputs);
  if (!HasRange(inputs)) return result;
  const SearchRange range = RangeOf(inputs);
  if (IsListing(inputs)) {
    result.ListingLines = ListItems(context, range, inputs.NameText, inputs.Mode);
  } else if (inputs.Criterion == ItemCriterion::kReports) {
    FindReports(context, range, result.Entries);
  } else {
    FindReceipts(context, range, TestOf(inputs), result.Entries);
  }
  return result;
}

std::shared_ptr<const TableSource> ItemSearchTable(const SearchContext& context,
                                                   const ItemSearchInputs& inputs,
                                                   const ItemSearchResult& result) {
  // The listing table is rebuilt from the inputs by a second walk over the card, not parsed from
  // result.ListingLines.
  if (result.Kind == ItemResultKind::kListing) return ListingTable(context, inputs);
  return FoundEntriesTable(context.Selector, result.Entries);
}

std::shared_ptr<const TableSource> FoundEntriesTable(const CardSelector& selector,
                                                     const FoundList& entries) {
  return std::make_shared<FoundDocumentsTable>(selector, FoundDocumentsOf(selector, entries));
}

std::shared_ptr<const TableSource> ListingTable(const SearchContext& context,
                                                const ItemSearchInputs& inputs) {
  // Without a range nothing was listed: an empty name lists nothing.
  if (!HasRange(inputs)) {
    // Numbers(0, 0) passes the range check, and the empty name matches nothing, so the table keeps
    // its columns but has no rows.
    return ListedItemsTable(context, SearchRange::Numbers(0, 0), "", inputs.Mode);
  }
  return ListedItemsTable(context, RangeOf(inputs), inputs.NameText, inputs.Mode);
}

}  // namespace ej
