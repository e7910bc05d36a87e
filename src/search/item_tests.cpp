/*
 * Builds the document tests of the item search and applies them report by report. StartReport
 * caches, for each distinct item name of the report, whether it matches. Admits then either reads
 * a receipt flag or looks for one sale line that passes AdmitsItem.
 */
#include "search/item_tests.h"

#include <algorithm>

#include "common/text.h"

namespace ej {

DocumentTest DocumentTest::Vat(char letter) {
  DocumentTest test(Kind::kSaleLines);
  test.letter_ = letter;
  return test;
}

DocumentTest DocumentTest::Name(std::string_view name, NameMode mode) {
  DocumentTest test(Kind::kSaleLines);
  test.byName_ = true;
  test.mode_ = mode;
  test.name_ = name;
  return test;
}

DocumentTest DocumentTest::NameAndVat(char letter, std::string_view name) {
  // Because this is built on Name with kFullName, the combined test always compares the whole
  // name, whatever mode the caller holds.
  DocumentTest test = Name(name, NameMode::kFullName);
  test.letter_ = letter;
  return test;
}

DocumentTest DocumentTest::NonFiscal() { return DocumentTest(Kind::kNonFiscal); }

DocumentTest DocumentTest::Cancelled() { return DocumentTest(Kind::kCancelled); }

bool DocumentTest::NameMatches(std::string_view itemName) const {
  return mode_ == NameMode::kFullName ? itemName == name_ : ContainsText(itemName, name_);
}

void DocumentTest::StartReport(const TReport& report) {
  // Without a name part AdmitsItem never reads the cache, so it is left unchanged.
  if (!byName_) return;
  nameAdmitted_.resize(report.ItemNames.size());
  for (size_t i = 0; i < nameAdmitted_.size(); ++i) {
    nameAdmitted_[i] = NameMatches(report.ItemNames[i]);
  }
}

bool DocumentTest::Admits(const TReport& report, const TReceipt& receipt) const {
  switch (kind_) {
    case Kind::kNonFiscal:
      return receipt.NonFiscal;
    case Kind::kCancelled:
      return receipt.Cancelled;
    case Kind::kSaleLines:
      break;
  }
  // Only sales reach the item lines. A cancelled or non-fiscal receipt fails here even when its
  // lines would match.
  if (!IsSale(receipt)) return false;
  const std::span<const TItem> items = report.ItemsOf(receipt);
  return std::any_of(items.begin(), items.end(),
                     [this](const TItem& item) { return AdmitsItem(item); });
}

}  // namespace ej
