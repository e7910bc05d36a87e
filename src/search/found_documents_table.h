// The found documents as a table, one row each: register (as `cards` prints it), card number,
// date, time, kind, the text a found list shows for it, and total.
#pragma once

#include <string>
#include <vector>

#include "common/table.h"
#include "journal/card_names.h"
#include "search/document_find.h"

namespace ej {

class FoundDocumentsTable : public TableSource {
 public:
  // Takes the documents; the register and card names are read from the selector's registry now.
  FoundDocumentsTable(const CardSelector& selector, FoundDocuments found);

  const std::vector<Column>& Columns() const override;
  size_t RowCount() const override { return found_.Entries.size(); }
  Cell At(size_t row, size_t column) const override;

  // REQUIRES: row < RowCount().
  const FoundDocument& Document(size_t row) const { return found_.Entries[row]; }

 private:
  FoundDocuments found_;
  CardNames names_;
};

}  // namespace ej
