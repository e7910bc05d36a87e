#include "search/item_search.h"

#include "search/item_listing.h"
#include "search/receipt_scans.h"
#include "search/report_list.h"

namespace ej {
namespace {

bool IsListing(const ItemSearchInputs& in) {
  return in.Criterion == ItemCriterion::kItemName && in.Listing;
}

std::vector<std::string> RunListing(const SearchContext& context, const ItemSearchInputs& in) {
  const bool full = in.Mode == NameMode::kFullName;
  if (in.ByNumbers) {
    return full ? ListNamedItemsInReportRange(context, in.NameText, in.FromNumber, in.ToNumber)
                : ListNamePartItemsInReportRange(context, in.NameText, in.FromNumber,
                                                 in.ToNumber);
  }
  return full ? ListNamedItemsInPeriod(context, in.NameText, in.FromDate, in.ToDate)
              : ListNamePartItemsInPeriod(context, in.NameText, in.FromDate, in.ToDate);
}

void RunNameScan(const SearchContext& context, const ItemSearchInputs& in, FoundList& list) {
  const bool full = in.Mode == NameMode::kFullName;
  if (in.ByNumbers) {
    if (full) {
      FindNamedReceiptsInReportRange(context, in.NameText, in.FromNumber, in.ToNumber, list);
    } else {
      FindNamePartReceiptsInReportRange(context, in.NameText, in.FromNumber, in.ToNumber, list);
    }
  } else if (full) {
    FindNamedReceiptsInPeriod(context, in.NameText, list, in.FromDate, in.ToDate);
  } else {
    FindNamePartReceiptsInPeriod(context, in.NameText, list, in.FromDate, in.ToDate);
  }
}

void RunScan(const SearchContext& context, const ItemSearchInputs& in, FoundList& list) {
  const bool n = in.ByNumbers;
  const int32_t from = in.FromNumber;
  const int32_t to = in.ToNumber;
  switch (in.Criterion) {
    case ItemCriterion::kItemName:
      RunNameScan(context, in, list);
      break;
    case ItemCriterion::kVat:
      n ? FindVATReceiptsInReportRange(context, in.VatLetter, from, to, list)
        : FindVATReceiptsInPeriod(context, in.VatLetter, list, in.FromDate, in.ToDate);
      break;
    case ItemCriterion::kItemVat:
      n ? FindNamedVATReceiptsInReportRange(context, in.VatLetter, in.NameText, from, to, list)
        : FindNamedVATReceiptsInPeriod(context, in.VatLetter, in.NameText, in.FromDate,
                                       in.ToDate, list);
      break;
    case ItemCriterion::kNonFiscal:
      n ? FindNonFiscalInReportRange(context, from, to, list)
        : FindNonFiscalInPeriod(context, list, in.FromDate, in.ToDate);
      break;
    case ItemCriterion::kCancelled:
      n ? FindCancelledInReportRange(context, from, to, list)
        : FindCancelledInPeriod(context, list, in.FromDate, in.ToDate);
      break;
    case ItemCriterion::kReports:
      n ? FindReportsInReportRange(context, from, to, list)
        : FindReportsInPeriod(context, list, in.FromDate, in.ToDate);
      break;
  }
}

}  // namespace

int ItemSearchPage(const ItemSearchInputs& inputs) {
  return IsListing(inputs) ? kListingPage : kFoundListPage;
}

std::optional<ItemSearchResult> RunItemSearch(const SearchContext& context,
                                              const ItemSearchInputs& inputs) {
  if (context.Selector.SelectedEcr() == nullptr) return std::nullopt;
  ItemSearchResult result;
  result.Page = ItemSearchPage(inputs);
  if (IsListing(inputs)) {
    result.ListingLines = RunListing(context, inputs);
  } else {
    RunScan(context, inputs, result.Entries);
  }
  return result;
}

}  // namespace ej
