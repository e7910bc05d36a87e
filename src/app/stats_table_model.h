// The table of a statistics view as the window shows it, in the caption language: each column
// under its head, and the weekdays by name as the chart beside it shows them. Saved CSV and Excel
// files keep the command line's column names and numbers: they are written from the source.
#pragma once

#include <QHash>
#include <QStringList>
#include <memory>

#include "app/table_model.h"
#include "reports/stats_table.h"

namespace ej::app {

class StatsTableModel : public TableModel {
  Q_OBJECT
  // "name:Head" for each column name of the command line; a name ending in "_" heads the
  // columns of the seven VAT letters ("sales_:Sales " shows sales_A as "Sales A"). A column
  // without a head shows its name. The caption translation sets them.
  Q_PROPERTY(QStringList columnHeads READ ColumnHeads WRITE SetColumnHeads)

 public:
  explicit StatsTableModel(QObject* parent = nullptr);

  QStringList ColumnHeads() const { return columnHeads_; }
  void SetColumnHeads(const QStringList& heads);
  // Monday first, as the chart names them (the statistics result passes the captions' names on).
  void SetWeekdayNames(const QStringList& names);

  // Shows the table of a statistics view.
  void SetTable(std::shared_ptr<const StatsTable> table);

  // Weekdays are names, aligned as text.
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 protected:
  QString Shown(size_t sourceRow, size_t column) const override;

 private:
  QString HeadOf(const QString& name) const;
  bool IsWeekday(size_t column) const { return byWeekday_ && column == 0; }

  QStringList columnHeads_;
  QHash<QString, QString> heads_;
  QStringList weekdays_;
  bool byWeekday_ = false;  // the first column is the weekday's number
};

}  // namespace ej::app
