// The found documents of a search over many cards as a table model over the core's table: each
// cell as the command line writes it (the kind in the window's words), and its value for sorting.
// A busy shop's search finds 300,000 documents: rows are decoded only when the view asks.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <memory>

#include "search/found_documents_table.h"

namespace ej::app {

class FoundDocumentsModel : public QAbstractTableModel {
  Q_OBJECT
  // The column headers and the names of the four kinds, which the caption translation sets.
  Q_PROPERTY(QStringList headers READ Headers WRITE SetHeaders)
  Q_PROPERTY(QStringList kindNames READ KindNames WRITE SetKindNames)

 public:
  // The value a column is sorted by.
  static constexpr int kSortRole = Qt::UserRole;

  explicit FoundDocumentsModel(QObject* parent = nullptr);

  void SetTable(std::shared_ptr<const FoundDocumentsTable> table);
  void Clear();
  // Nothing before the first search.
  const FoundDocumentsTable* Table() const { return table_.get(); }

  QStringList Headers() const { return headers_; }
  void SetHeaders(const QStringList& headers);
  QStringList KindNames() const { return kindNames_; }
  void SetKindNames(const QStringList& names);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

 private:
  QString Shown(size_t row, size_t column) const;
  QVariant SortValue(size_t row, size_t column) const;

  std::shared_ptr<const FoundDocumentsTable> table_;
  QStringList headers_;
  QStringList kindNames_;
};

}  // namespace ej::app
