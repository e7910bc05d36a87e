#include "search/item_search.h"

#include "common/cp1250.h"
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
    const int32_t from = *in.FromNumber;
    const int32_t to = *in.ToNumber;
    return full ? ListNamedItemsInReportRange(context, in.NameText, from, to)
                : ListNamePartItemsInReportRange(context, in.NameText, from, to);
  }
  return full ? ListNamedItemsInPeriod(context, in.NameText, in.FromDate, in.ToDate)
              : ListNamePartItemsInPeriod(context, in.NameText, in.FromDate, in.ToDate);
}

void RunNameScan(const SearchContext& context, const ItemSearchInputs& in, FoundList& list) {
  const bool full = in.Mode == NameMode::kFullName;
  if (in.ByNumbers) {
    const int32_t from = *in.FromNumber;
    const int32_t to = *in.ToNumber;
    if (full) {
      FindNamedReceiptsInReportRange(context, in.NameText, from, to, list);
    } else {
      FindNamePartReceiptsInReportRange(context, in.NameText, from, to, list);
    }
  } else if (full) {
    FindNamedReceiptsInPeriod(context, in.NameText, list, in.FromDate, in.ToDate);
  } else {
    FindNamePartReceiptsInPeriod(context, in.NameText, list, in.FromDate, in.ToDate);
  }
}

void RunScan(const SearchContext& context, const ItemSearchInputs& in, FoundList& list) {
  const int32_t from = in.FromNumber.value_or(0);
  const int32_t to = in.ToNumber.value_or(0);
  const DateTime first = in.FromDate;
  const DateTime last = in.ToDate;
  switch (in.Criterion) {
    case ItemCriterion::kItemName:
      RunNameScan(context, in, list);
      break;
    case ItemCriterion::kVat:
      if (in.ByNumbers) {
        FindVATReceiptsInReportRange(context, in.VatLetter, from, to, list);
      } else {
        FindVATReceiptsInPeriod(context, in.VatLetter, list, first, last);
      }
      break;
    case ItemCriterion::kItemVat:
      if (in.ByNumbers) {
        FindNamedVATReceiptsInReportRange(context, in.VatLetter, in.NameText, from, to, list);
      } else {
        FindNamedVATReceiptsInPeriod(context, in.VatLetter, in.NameText, first, last, list);
      }
      break;
    case ItemCriterion::kNonFiscal:
      if (in.ByNumbers) {
        FindNonFiscalInReportRange(context, from, to, list);
      } else {
        FindNonFiscalInPeriod(context, list, first, last);
      }
      break;
    case ItemCriterion::kCancelled:
      if (in.ByNumbers) {
        FindCancelledInReportRange(context, from, to, list);
      } else {
        FindCancelledInPeriod(context, list, first, last);
      }
      break;
    case ItemCriterion::kReports:
      if (in.ByNumbers) {
        FindReportsInReportRange(context, from, to, list);
      } else {
        FindReportsInPeriod(context, list, first, last);
      }
      break;
  }
}

}  // namespace

std::optional<std::string> ItemNameText(std::string_view typed) {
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
  result.Kind = ItemResultKindOf(inputs);
  if (inputs.ByNumbers && (!inputs.FromNumber || !inputs.ToNumber)) return result;
  if (IsListing(inputs)) {
    result.ListingLines = RunListing(context, inputs);
  } else {
    RunScan(context, inputs, result.Entries);
  }
  return result;
}

}  // namespace ej
