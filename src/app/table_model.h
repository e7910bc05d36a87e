// A table of the core (found documents, statistics, audit findings) as a model for a table view:
// each cell as the command line writes it, decoded for display, amounts aligned right. A click
// on a column head sorts the rows by the column's values (dates as dates, amounts as amounts, empty
// cells last), in the model itself: a proxy asking for each value as a QVariant
// took a second for 400,000 rows.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <memory>
#include <vector>

#include "common/table.h"

namespace ej::app {

class TableModel : public QAbstractTableModel {
  Q_OBJECT
  // The column heads, which the caption translation sets; a column without one shows its name.
  Q_PROPERTY(QStringList headers READ Headers WRITE SetHeaders)

 public:
  explicit TableModel(QObject* parent = nullptr);

  // Shown in the source's own order; nullptr empties the table.
  void SetSource(std::shared_ptr<const TableSource> source);
  void Clear() { SetSource(nullptr); }
  // Nothing before the first result.
  const TableSource* Source() const { return source_.get(); }
  // The source's row shown at `row`. REQUIRES: 0 <= row < rowCount().
  size_t SourceRow(int row) const { return order_[static_cast<size_t>(row)]; }

  QStringList Headers() const { return headers_; }
  void SetHeaders(const QStringList& headers);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  // A column below 0 restores the source's order.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 protected:
  // A cell's text as shown; text columns sort by it.
  virtual QString Shown(size_t sourceRow, size_t column) const;
  // Shown again: what Shown() gives has changed.
  void Redraw();

 private:
  std::vector<size_t> SortedRows(size_t column, Qt::SortOrder order) const;

  std::shared_ptr<const TableSource> source_;
  std::vector<size_t> order_;  // the source's rows in the order shown
  QStringList headers_;
};

}  // namespace ej::app
