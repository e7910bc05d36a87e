// The found-entry list as an item model over the core's found list: a busy shop's search finds
// hundreds of thousands of entries, so rows are decoded only when the view asks for them.
#pragma once

#include <QAbstractListModel>

#include "search/found_list.h"

namespace ej::app {

class FoundEntriesModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  // Takes the entries of a search, replacing the ones held.
  void SetEntries(FoundList entries);
  void Clear();

  // REQUIRES: 0 <= row < rowCount().
  const FoundView& View(int row) const { return entries_[static_cast<size_t>(row)]; }
  const FoundList& Entries() const { return entries_; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  FoundList entries_;
};

}  // namespace ej::app
