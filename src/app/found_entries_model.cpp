/*
 * Lists a FoundList's entries, building each row's display text from the entry's bytes only when
 * data() asks.
 */
#include "app/found_entries_model.h"

#include "app/display_text.h"

namespace ej::app {

void FoundEntriesModel::SetEntries(FoundList entries) {
  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
}

void FoundEntriesModel::Clear() {
  // No reset when the list is already empty, so views are not redrawn for nothing.
  if (entries_.empty()) return;
  beginResetModel();
  entries_.Clear();
  endResetModel();
}

int FoundEntriesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant FoundEntriesModel::data(const QModelIndex& index, int role) const {
  // Other roles, and rows past the end, give an empty QVariant.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
  return ToDisplay(entries_.Text(static_cast<size_t>(index.row())));
}

}  // namespace ej::app
