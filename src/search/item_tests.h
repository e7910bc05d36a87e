// The tests that admit a sale line or a document in the item searches. Names and letters are
// compared byte for byte, letter case significant.
//
// A sale-line test is told of each report before its lines (StartReport): a name test decides
// there once per distinct name of the report and then only looks up the line's name number.
#pragma once

#include <string_view>
#include <vector>

#include "common/text.h"
#include "journal/receipt.h"
#include "journal/report.h"

namespace ej {

// Sale lines only count on fiscal receipts that were not cancelled.
inline bool IsSale(const TReceipt& receipt) { return !receipt.NonFiscal && !receipt.Cancelled; }

class VatTest {
 public:
  explicit VatTest(char letter) : letter_(letter) {}
  void StartReport(const TReport&) {}
  bool operator()(const TItem& item) const { return item.VatLetter == letter_; }

 private:
  char letter_;
};

// Admits the sale lines whose name NameMatches admits, and, given a letter, whose VAT letter is
// that one.
template <typename NameMatches>
class NameTest {
 public:
  explicit NameTest(NameMatches matches, char letter = 0) : matches_(matches), letter_(letter) {}
  void StartReport(const TReport& report) {
    admitted_.resize(report.ItemNames.size());
    for (size_t i = 0; i < admitted_.size(); ++i) admitted_[i] = matches_(report.ItemNames[i]);
  }
  bool operator()(const TItem& item) const {
    return (letter_ == 0 || item.VatLetter == letter_) && admitted_[item.NameIndex] != 0;
  }

 private:
  NameMatches matches_;
  char letter_;
  std::vector<char> admitted_;  // per name of the current report
};

inline auto ExactName(std::string_view name) {
  return [name](std::string_view itemName) { return itemName == name; };
}

// The text occurs in the name at least once; an empty text matches nothing.
inline auto NamePart(std::string_view name) {
  return [name](std::string_view itemName) { return ContainsText(itemName, name); };
}

inline auto NamedTest(std::string_view name) { return NameTest(ExactName(name)); }
inline auto NamePartTest(std::string_view name) { return NameTest(NamePart(name)); }
inline auto NamedVatTest(char letter, std::string_view name) {
  return NameTest(ExactName(name), letter);
}

}  // namespace ej
