/*
 * Shows found documents through TableModel. Only the Kind column gets text of its own, from
 * kindNames_.
 */
#include "app/found_documents_model.h"

namespace ej::app {
namespace {

constexpr size_t kKindColumn = 4;

}  // namespace

FoundDocumentsModel::FoundDocumentsModel(QObject* parent)
    : TableModel(parent), kindNames_({"receipt", "cancelled", "non-fiscal", "report"}) {
  setObjectName("mdlFound");
  SetHeaders({"Register", "Card", "Date", "Time", "Kind", "Document", "Total"});
}

void FoundDocumentsModel::SetKindNames(const QStringList& names) {
  // A list of any other length is ignored, so Shown's index by kind stays within the four names.
  if (names.size() != kindNames_.size()) return;
  kindNames_ = names;
  Redraw();
}

QString FoundDocumentsModel::Shown(size_t sourceRow, size_t column) const {
  if (column == kKindColumn) return kindNames_[static_cast<int>(Table()->Document(sourceRow).Kind)];
  return TableModel::Shown(sourceRow, column);
}

}  // namespace ej::app
