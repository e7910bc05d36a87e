// Which documents a receipt scan admits: fiscal receipts (not cancelled) with a sale line of a VAT
// letter, of a name (exactly, or containing the text) or of both at once; non-fiscal documents;
// cancelled receipts. Names and letters are compared byte for byte, letter case significant; an
// empty name part matches nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "journal/document_rules.h"
#include "journal/receipt.h"
#include "journal/report.h"
#include "search/search_context.h"

namespace ej {

// Sale lines only count on sales (IsSale): fiscal receipts that were not cancelled.
class DocumentTest {
 public:
  static DocumentTest Vat(char letter);
  static DocumentTest Name(std::string_view name, NameMode mode);
  // The same sale line has the letter and exactly the name.
  static DocumentTest NameAndVat(char letter, std::string_view name);
  static DocumentTest NonFiscal();
  static DocumentTest Cancelled();

  // Told of each report before its documents: a name is matched once per distinct name of the
  // report, not once per sale line.
  void StartReport(const TReport& report);
  // REQUIRES: StartReport with the document's report.
  bool Admits(const TReport& report, const TReceipt& receipt) const;
  // A sale line of the name and letter (the item listing's test). REQUIRES: StartReport.
  bool AdmitsItem(const TItem& item) const {
    return (letter_ == 0 || item.VatLetter == letter_) &&
           (!byName_ || nameAdmitted_[item.NameIndex] != 0);
  }

 private:
  enum class Kind { kSaleLines, kNonFiscal, kCancelled };
  explicit DocumentTest(Kind kind) : kind_(kind) {}
  bool NameMatches(std::string_view itemName) const;

  Kind kind_;
  char letter_ = 0;  // 0: any letter
  bool byName_ = false;
  NameMode mode_ = NameMode::kFullName;
  std::string name_;
  std::vector<char> nameAdmitted_;  // per name of the current report
};

}  // namespace ej
