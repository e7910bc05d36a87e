/*
 * Presents SalesFigures as a table source. The constructor fixes the columns for the figures'
 * view, and RowCount and At read from the one list of the figures that the view fills. Day and
 * month rows have 20 columns: the bucket, three counts, seven sales amounts, seven VAT amounts and
 * two totals. The other views have three columns.
 */
#include "reports/stats_table.h"

#include <string>

#include "journal/report.h"

namespace ej {
namespace {

// The period columns after the bucket: the counts, then the letters' sales and VAT, then sums.
constexpr size_t kCountColumns = 3;
// Matches the seven slots of PeriodFigures' Sales and Vat arrays.
constexpr size_t kLetterCount = 7;

std::vector<Column> PeriodColumns(StatsView view) {
  std::vector<Column> columns = {view == StatsView::kDay ? Column{"day", CellKind::kIsoDate}
                                                         : Column{"month", CellKind::kText},
                                 {"receipts", CellKind::kInteger},
                                 {"cancelled", CellKind::kInteger},
                                 {"cancelled_value", CellKind::kAmount}};
  // Builds sales_A .. sales_G, then vat_A .. vat_G from kVatLetters, in the order PeriodCell reads
  // them.
  for (const char* what : {"sales_", "vat_"}) {
    for (const char letter : kVatLetters)
      columns.push_back({what + std::string(1, letter), CellKind::kAmount});
  }
  columns.push_back({"sales", CellKind::kAmount});
  columns.push_back({"vat", CellKind::kAmount});
  return columns;
}

std::vector<Column> ColumnsOf(StatsView view) {
  switch (view) {
    case StatsView::kDay:
    case StatsView::kMonth:
      return PeriodColumns(view);
    case StatsView::kWeekday:
    case StatsView::kHour:
      // The bucket column is named after the view: weekday or hour.
      return {{std::string(kStatsViewNames.NameOf(view)), CellKind::kInteger},
              {"receipts", CellKind::kInteger},
              {"total", CellKind::kAmount}};
    case StatsView::kCashier:
      return {{"cashier", CellKind::kText},
              {"receipts", CellKind::kInteger},
              {"total", CellKind::kAmount}};
    case StatsView::kItem:
      return {{"name", CellKind::kText},
              {"quantity", CellKind::kQuantity},
              {"amount", CellKind::kAmount}};
  }
  // Reached only with a value outside the enum, which gets no columns.
  return {};
}

}  // namespace

StatsTable::StatsTable(std::shared_ptr<const SalesFigures> figures)
    : figures_(std::move(figures)), columns_(ColumnsOf(figures_->View)) {}

size_t StatsTable::RowCount() const {
  switch (figures_->View) {
    case StatsView::kDay:
    case StatsView::kMonth:
      return figures_->Periods.size();
    case StatsView::kItem:
      return figures_->Items.size();
    default:
      return figures_->Receipts.size();
  }
}

Cell StatsTable::At(size_t row, size_t column) const {
  switch (figures_->View) {
    case StatsView::kDay:
    case StatsView::kMonth:
      return PeriodCell(figures_->Periods[row], column);
    case StatsView::kItem: {
      const ItemFigures& item = figures_->Items[row];
      if (column == 0) return Cell::OfText(item.Name);
      // Column 1 is the quantity; any later column is the amount.
      return Cell::OfAmount(column == 1 ? item.Quantity : item.Sold);
    }
    default: {
      const ReceiptFigures& receipts = figures_->Receipts[row];
      if (column == 0) {
        return figures_->View == StatsView::kCashier ? Cell::OfText(receipts.Cashier)
                                                     : Cell::OfInteger(receipts.Bucket);
      }
      // Column 1 is the receipt count; any later column is the total.
      return column == 1 ? Cell::OfInteger(receipts.Receipts) : Cell::OfAmount(receipts.Total);
    }
  }
}

Cell StatsTable::PeriodCell(const PeriodFigures& period, size_t column) const {
  if (column == 0) {
    // A month shows as yyyy-MM text made from its first day.
    return figures_->View == StatsView::kDay
               ? Cell::OfDate(period.First)
               : Cell::OfText(FormatDateTime("yyyy-MM", period.First));
  }
  switch (column) {
    case 1:
      return Cell::OfInteger(period.Receipts);
    case 2:
      return Cell::OfInteger(period.Cancelled);
    case 3:
      return Cell::OfAmount(period.CancelledValue);
  }
  // Columns 4 .. 10 read Sales[0 .. 6], 11 .. 17 read Vat, 18 the sales total and 19 the VAT
  // total. E.g. column 12 gives letter = 12 - 4 = 8, which is Vat[1], vat_B.
  const size_t letter = column - 1 - kCountColumns;
  if (letter < kLetterCount) return Cell::OfAmount(period.Sales[letter]);
  if (letter < 2 * kLetterCount) return Cell::OfAmount(period.Vat[letter - kLetterCount]);
  return Cell::OfAmount(letter == 2 * kLetterCount ? period.TotalSales() : period.TotalVat());
}

}  // namespace ej
