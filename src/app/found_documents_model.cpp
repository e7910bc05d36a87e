#include "app/found_documents_model.h"

#include "app/display_text.h"
#include "common/table_writers.h"

namespace ej::app {
namespace {

constexpr size_t kKindColumn = 4;

}  // namespace

FoundDocumentsModel::FoundDocumentsModel(QObject* parent)
    : QAbstractTableModel(parent),
      headers_({"Register", "Card", "Date", "Time", "Kind", "Document", "Total"}),
      kindNames_({"receipt", "cancelled", "non-fiscal", "report"}) {
  setObjectName("mdlFound");
}

void FoundDocumentsModel::SetTable(std::shared_ptr<const FoundDocumentsTable> table) {
  beginResetModel();
  table_ = std::move(table);
  endResetModel();
}

void FoundDocumentsModel::Clear() { SetTable(nullptr); }

void FoundDocumentsModel::SetHeaders(const QStringList& headers) {
  if (headers.size() != headers_.size()) return;
  headers_ = headers;
  emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(headers_.size()) - 1);
}

void FoundDocumentsModel::SetKindNames(const QStringList& names) {
  if (names.size() != kindNames_.size()) return;
  beginResetModel();
  kindNames_ = names;
  endResetModel();
}

int FoundDocumentsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !table_ ? 0 : static_cast<int>(table_->RowCount());
}

int FoundDocumentsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QString FoundDocumentsModel::Shown(size_t row, size_t column) const {
  if (column == kKindColumn) {
    return kindNames_[static_cast<int>(table_->Document(row).Kind)];
  }
  return ToDisplay(CellText(table_->Columns()[column], table_->At(row, column)));
}

QVariant FoundDocumentsModel::SortValue(size_t row, size_t column) const {
  const Column& kind = table_->Columns()[column];
  const Cell cell = table_->At(row, column);
  if (cell.Empty) return QVariant();
  switch (kind.Kind) {
    case CellKind::kDate:
      return QVariant::fromValue<qlonglong>(cell.Date.Days());
    case CellKind::kTime:
      return QVariant::fromValue<int>(cell.Time);
    case CellKind::kAmount:
    case CellKind::kQuantity:
      return QVariant::fromValue<qlonglong>(cell.Value.Raw());
    case CellKind::kInteger:
      return QVariant::fromValue<qlonglong>(cell.Integer);
    case CellKind::kText:
      break;
  }
  return Shown(row, column);
}

QVariant FoundDocumentsModel::data(const QModelIndex& index, int role) const {
  if (!table_ || !index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<size_t>(index.row());
  const auto column = static_cast<size_t>(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return Shown(row, column);
    case kSortRole:
      return SortValue(row, column);
    case Qt::TextAlignmentRole:
      return table_->Columns()[column].Kind == CellKind::kAmount
                 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant();
    default:
      return {};
  }
}

QVariant FoundDocumentsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= headers_.size()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  return headers_[section];
}

}  // namespace ej::app
