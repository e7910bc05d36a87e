// The tests that admit a sale line or a document in the item searches. Names and letters are
// compared byte for byte, letter case significant.
#pragma once

#include <string_view>

#include "common/text.h"
#include "journal/receipt.h"

namespace ej {

// Sale lines only count on fiscal receipts that were not cancelled.
inline bool IsSale(const TReceipt& receipt) { return !receipt.NonFiscal && !receipt.Cancelled; }

inline auto VatTest(char letter) {
  return [letter](const TItem& item) { return item.VatLetter == letter; };
}

inline auto NameTest(std::string_view name) {
  return [name](const TItem& item) { return item.Name == name; };
}

// The text occurs in the name at least once; an empty text matches nothing.
inline auto NamePartTest(std::string_view name) {
  return [name](const TItem& item) { return ContainsText(item.Name, name); };
}

inline auto NamedVatTest(char letter, std::string_view name) {
  return
      [letter, name](const TItem& item) { return item.VatLetter == letter && item.Name == name; };
}

}  // namespace ej
