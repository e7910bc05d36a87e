// The documents a search found, as a table model: each cell as the command line writes it, the
// kind in the window's words. A busy shop's search finds 300,000 documents: rows are decoded only
// when the view asks.
#pragma once

#include <QStringList>
#include <memory>

#include "app/table_model.h"
#include "search/found_documents_table.h"

namespace ej::app {

class FoundDocumentsModel : public TableModel {
  Q_OBJECT
  // The names of the four kinds, which the caption translation sets.
  Q_PROPERTY(QStringList kindNames READ KindNames WRITE SetKindNames)

 public:
  explicit FoundDocumentsModel(QObject* parent = nullptr);

  void SetTable(std::shared_ptr<const FoundDocumentsTable> table) { SetSource(std::move(table)); }
  // Nothing before the first search.
  const FoundDocumentsTable* Table() const {
    return static_cast<const FoundDocumentsTable*>(Source());
  }

  QStringList KindNames() const { return kindNames_; }
  void SetKindNames(const QStringList& names);

 protected:
  QString Shown(size_t sourceRow, size_t column) const override;

 private:
  QStringList kindNames_;
};

}  // namespace ej::app
