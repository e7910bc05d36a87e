/*
 * Adjusts the general table model for statistics: heads come from a "name:Head" list looked up by
 * column name instead of by position. When the table is a weekday view, its first column's numbers
 * show as names, aligned left. SetTable sets the weekday flag from the table's view before handing
 * the table on.
 */
#include "app/stats_table_model.h"

#include "app/stats_chart.h"

namespace ej::app {

StatsTableModel::StatsTableModel(QObject* parent)
    : TableModel(parent), weekdays_(ChartTexts().Weekdays) {
  setObjectName("mdlStats");
  SetColumnHeads({"day:Day", "month:Month", "weekday:Weekday", "hour:Hour", "cashier:Cashier",
                  "receipts:Receipts", "cancelled:Cancelled", "cancelled_value:Cancelled value",
                  "sales_:Sales ", "vat_:VAT ", "sales:Sales", "vat:VAT", "name:Item",
                  "quantity:Quantity", "amount:Amount", "total:Total"});
}

void StatsTableModel::SetColumnHeads(const QStringList& heads) {
  columnHeads_ = heads;
  heads_.clear();
  for (const QString& entry : heads) {
    const qsizetype colon = entry.indexOf(':');
    // Entries without a colon, or with nothing before it, are dropped.
    if (colon > 0) heads_.insert(entry.left(colon), entry.mid(colon + 1));
  }
  // Sent so that views, and the pane fitting its columns, ask for the heads again.
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void StatsTableModel::SetWeekdayNames(const QStringList& names) {
  if (names.size() != weekdays_.size()) return;
  weekdays_ = names;
  // The names are read at display time, so the views must ask again.
  Redraw();
}

QString StatsTableModel::HeadOf(const QString& name) const {
  if (const auto head = heads_.find(name); head != heads_.end()) return *head;
  const QString letterless = name.chopped(1);
  // sales_A, not found as it is, is looked up as sales_ and shows "Sales " followed by A.
  if (name.size() > 1 && letterless.endsWith('_')) {
    if (const auto head = heads_.find(letterless); head != heads_.end()) return *head + name.back();
  }
  return name;
}

QVariant StatsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || Source() == nullptr ||
      section < 0 || section >= columnCount()) {
    return TableModel::headerData(section, orientation, role);
  }
  return HeadOf(QString::fromStdString(Source()->Columns()[static_cast<size_t>(section)].Name));
}

void StatsTableModel::SetTable(std::shared_ptr<const StatsTable> table) {
  // Set before the source, as the reset makes the views read the cells anew.
  byWeekday_ = table->Figures().View == StatsView::kWeekday;
  SetSource(std::move(table));
}

QVariant StatsTableModel::data(const QModelIndex& index, int role) const {
  if (role == Qt::TextAlignmentRole && index.isValid() &&
      IsWeekday(static_cast<size_t>(index.column()))) {
    return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  }
  return TableModel::data(index, role);
}

QString StatsTableModel::Shown(size_t sourceRow, size_t column) const {
  if (IsWeekday(column)) {
    const Cell cell = Source()->At(sourceRow, column);
    // 1 is Monday, shown as weekdays_[0]; other numbers and empty cells show as the base model
    // writes them.
    if (!cell.Empty && cell.Integer >= 1 && cell.Integer <= weekdays_.size()) {
      return weekdays_[static_cast<qsizetype>(cell.Integer - 1)];
    }
  }
  return TableModel::Shown(sourceRow, column);
}

}  // namespace ej::app
