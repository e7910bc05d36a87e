// A result table with its bar: the table view over a TableModel, sorted by a click on a column
// head, and buttons that copy the rows (the selected ones, or all) for a spreadsheet and save the
// table in the order shown as CSV or as an Excel workbook (where the build can write one).
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "app/table_model.h"

class QTableView;

namespace ej::app {

class TablePane : public QWidget {
  Q_OBJECT

 public:
  // `name` names the parts for the captions and the tests: tv<name>, pnl<name>Bar,
  // btnCopy<name>, btnSave<name>Csv, btnSave<name>Xlsx. `widest` holds a column's widest text, to
  // size it without measuring every row.
  TablePane(TableModel* model, const QString& name, const std::vector<QString>& widest,
            QWidget* parent = nullptr);

  QTableView* View() const { return view_; }
  // The table shown in the source's order, with nothing chosen.
  void ShowInSourceOrder();
  // Each column as wide as its widest possible text or its head; measured without `widest`.
  void FitColumns();

 signals:
  // A row was made current, by the mouse or the keys: its row in the model's source.
  void rowChosen(size_t sourceRow);

 private:
  // The source's rows in the order shown.
  std::vector<size_t> RowsShown() const;
  void CopyClick();
  void SaveCsvClick();
  void SaveXlsxClick();

  TableModel* model_;
  QTableView* view_;
  std::vector<QString> widest_;
  QString lastCsvName_;
  QString lastXlsxName_;
};

}  // namespace ej::app
