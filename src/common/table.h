// A result as a table: named columns of one kind each, and rows of cells. Each kind of result
// (found documents, statistics, audit findings) gives its rows through one TableSource; each
// format (text, CSV, JSON, the window's table view) has one writer that takes any source, so a
// new kind of result is written in every format at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/amount.h"
#include "common/date_time.h"

namespace ej {

enum class CellKind {
  kText,      // journal text (Windows-1250)
  kInteger,   // a whole number
  kAmount,    // money, written with two decimals
  kQuantity,  // a quantity, written with up to four decimals
  kDate,      // a journal date: dd.MM.yyyy in text and CSV, as the journal's lists show it
  kIsoDate,   // a date written yyyy-mm-dd in every format: for tables other tools read
  kTime,      // a time of day, HH:MM
};

struct Column {
  std::string Name;
  CellKind Kind;
};

// One value of a row; a cell may be empty (no date, no total...). Only the member of the
// column's kind is read.
struct Cell {
  bool Empty = true;
  std::string Text;
  int64_t Integer = 0;
  Amount Value;       // kAmount, kQuantity
  DateTime Date;      // kDate
  uint16_t Time = 0;  // kTime: minutes after midnight

  static Cell None() { return {}; }
  static Cell OfText(std::string text);
  static Cell OfInteger(int64_t value);
  static Cell OfAmount(Amount value);
  static Cell OfDate(DateTime date);
  static Cell OfTime(uint16_t minutes);
};

class TableSource {
 public:
  virtual ~TableSource() = default;
  virtual const std::vector<Column>& Columns() const = 0;
  virtual size_t RowCount() const = 0;
  // REQUIRES: row < RowCount(), column < Columns().size().
  virtual Cell At(size_t row, size_t column) const = 0;
  // Whether the columns change with the request (the statistics views): then a text table starts
  // with a line of their names. Fixed columns (found documents, audit findings) are the command's
  // own, and its text is the rows alone.
  virtual bool ColumnsVary() const { return false; }
};

// Another table's rows in a given order: some of them, sorted as a view shows them.
class RowOrder : public TableSource {
 public:
  // REQUIRES: every entry of `order` is a row of `rows`, which outlives this.
  RowOrder(const TableSource& rows, std::vector<size_t> order)
      : rows_(rows), order_(std::move(order)) {}
  const std::vector<Column>& Columns() const override { return rows_.Columns(); }
  size_t RowCount() const override { return order_.size(); }
  Cell At(size_t row, size_t column) const override { return rows_.At(order_[row], column); }
  bool ColumnsVary() const override { return rows_.ColumnsVary(); }

 private:
  const TableSource& rows_;
  std::vector<size_t> order_;
};

}  // namespace ej
