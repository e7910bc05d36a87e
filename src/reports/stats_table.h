// The figures of a statistics view as a table, which ejcli stats prints and the window shows
// beneath the chart. Columns, in order:
// - day (yyyy-mm-dd) or month (yyyy-mm): receipts, cancelled, cancelled_value, sales_A .. sales_G,
//   vat_A .. vat_G, sales, vat;
// - weekday (1 Monday .. 7 Sunday), hour (0 .. 23) or cashier: receipts, total;
// - item: name, quantity, amount.
// The columns change with the view, so a text table names them in a header line.
#pragma once

#include <memory>
#include <vector>

#include "common/table.h"
#include "reports/sales_statistics.h"

namespace ej {

class StatsTable : public TableSource {
 public:
  explicit StatsTable(std::shared_ptr<const SalesFigures> figures);

  const SalesFigures& Figures() const { return *figures_; }

  const std::vector<Column>& Columns() const override { return columns_; }
  size_t RowCount() const override;
  Cell At(size_t row, size_t column) const override;
  bool ColumnsVary() const override { return true; }

 private:
  Cell PeriodCell(const PeriodFigures& period, size_t column) const;

  std::shared_ptr<const SalesFigures> figures_;
  std::vector<Column> columns_;
};

}  // namespace ej
