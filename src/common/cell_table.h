// A table held as its cells: for results of a few thousand rows worked out at once (statistics).
#pragma once

#include <utility>
#include <vector>

#include "common/table.h"

namespace ej {

class CellTable : public TableSource {
 public:
  explicit CellTable(std::vector<Column> columns) : columns_(std::move(columns)) {}

  // REQUIRES: one cell per column.
  void AddRow(std::vector<Cell> cells) { rows_.push_back(std::move(cells)); }

  const std::vector<Column>& Columns() const override { return columns_; }
  size_t RowCount() const override { return rows_.size(); }
  Cell At(size_t row, size_t column) const override { return rows_[row][column]; }

 private:
  std::vector<Column> columns_;
  std::vector<std::vector<Cell>> rows_;
};

}  // namespace ej
