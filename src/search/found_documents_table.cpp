/*
 * Shows a search's found documents as a table of seven columns: register, card, date, time, kind,
 * id and total. At takes the entry of the row and fills the requested column, using the selector's
 * names for the register and the card.
 */
#include "search/found_documents_table.h"

namespace ej {
namespace {

// Column numbers follow the order of the list that Columns returns.
enum FoundColumn { kRegister, kCard, kDate, kTime, kKind, kId, kTotal };

}  // namespace

FoundDocumentsTable::FoundDocumentsTable(const CardSelector& selector, FoundDocuments found)
    : found_(std::move(found)), names_(selector) {}

const std::vector<Column>& FoundDocumentsTable::Columns() const {
  static const std::vector<Column> kColumns = {
      {"register", CellKind::kText}, {"card", CellKind::kText}, {"date", CellKind::kDate},
      {"time", CellKind::kTime},     {"kind", CellKind::kText}, {"id", CellKind::kText},
      {"total", CellKind::kAmount},
  };
  return kColumns;
}

Cell FoundDocumentsTable::At(size_t row, size_t column) const {
  const FoundDocument& found = found_.Entries[row];
  switch (column) {
    case kRegister:
      return Cell::OfText(names_.EcrId(found.Ecr));
    case kCard:
      return Cell::OfText(names_.CardNumber(found.Ecr, found.Card));
    case kDate:
      // A zero date, a missing time and a missing total show as empty cells; daily reports have no
      // time and no total.
      return found.Date.IsZero() ? Cell::None() : Cell::OfDate(found.Date);
    case kTime:
      return found.Time == kNoTime ? Cell::None() : Cell::OfTime(found.Time);
    case kKind:
      return Cell::OfText(std::string(kDocumentKindNames.NameOf(found.Kind)));
    case kId:
      return Cell::OfText(std::string(found_.IdOf(found)));
    case kTotal:
      return found.Total ? Cell::OfAmount(*found.Total) : Cell::None();
    default:
      return Cell::None();
  }
}

}  // namespace ej
