/*
 * Shows a shared core table through a map, order_, from each shown row to its source row; the
 * source itself never changes order. SetSource resets the map to the source's order. sort rebuilds
 * it from keys taken once per row, then moves the views' persistent indexes so the selection stays
 * on its rows. Cells are drawn through the virtual Shown, so a subclass changes a cell's text and
 * the sorting of text columns together.
 */
#include "app/table_model.h"

#include <algorithm>
#include <numeric>

#include "app/display_text.h"
#include "output/table_writers.h"

namespace ej::app {
namespace {

// What a row is sorted by.
struct SortKey {
  bool Empty = true;
  int64_t Number = 0;
  QString Text;
};

// Within one column only one field differs: text keys all have Number 0 and numeric keys an empty
// Text.
bool Before(const SortKey& a, const SortKey& b) {
  if (a.Number != b.Number) return a.Number < b.Number;
  return a.Text < b.Text;
}

int64_t NumberOf(CellKind kind, const Cell& cell) {
  switch (kind) {
    case CellKind::kDate:
    case CellKind::kIsoDate:
      // Dates compare as day counts, amounts and quantities as their raw integers.
      return cell.Date.Days();
    case CellKind::kTime:
      return cell.Time;
    case CellKind::kAmount:
    case CellKind::kQuantity:
      return cell.Value.Raw();
    case CellKind::kInteger:
      return cell.Integer;
    case CellKind::kText:
      break;
  }
  return 0;
}

}  // namespace

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

void TableModel::SetSource(std::shared_ptr<const TableSource> source) {
  beginResetModel();
  source_ = std::move(source);
  // No source gives no rows.
  order_.resize(source_ ? source_->RowCount() : 0);
  std::iota(order_.begin(), order_.end(), size_t{0});
  endResetModel();
}

void TableModel::SetHeaders(const QStringList& headers) {
  headers_ = headers;
  if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void TableModel::Redraw() {
  beginResetModel();
  // A reset with nothing swapped makes views ask for every cell again; it also drops their
  // selection.
  endResetModel();
}

int TableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int TableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  // Without a source the heads alone set the width.
  return source_ ? static_cast<int>(source_->Columns().size()) : static_cast<int>(headers_.size());
}

QString TableModel::Shown(size_t sourceRow, size_t column) const {
  return ToDisplay(CellText(source_->Columns()[column], source_->At(sourceRow, column)));
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (!source_ || !index.isValid() || index.row() >= rowCount() ||
      index.column() >= columnCount()) {
    return {};
  }
  const auto column = static_cast<size_t>(index.column());
  switch (role) {
    case Qt::DisplayRole:
      // The shown row is mapped to its source row first.
      return Shown(SourceRow(index.row()), column);
    case Qt::TextAlignmentRole: {
      const CellKind kind = source_->Columns()[column].Kind;
      const bool number =
          kind == CellKind::kAmount || kind == CellKind::kQuantity || kind == CellKind::kInteger;
      return number ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    default:
      return {};
  }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columnCount()) {
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  // headers_ names columns by position; past its end a source always exists, since without one
  // columnCount is its length.
  if (section < headers_.size()) return headers_[section];
  return QString::fromStdString(source_->Columns()[static_cast<size_t>(section)].Name);
}

std::vector<size_t> TableModel::SortedRows(size_t column, Qt::SortOrder order) const {
  const Column& kind = source_->Columns()[column];
  std::vector<SortKey> keys(source_->RowCount());
  for (size_t row = 0; row < keys.size(); ++row) {
    const Cell cell = source_->At(row, column);
    if (cell.Empty) continue;
    keys[row].Empty = false;
    if (kind.Kind == CellKind::kText) {
      // Text sorts by the decoded text that is shown, not by the source's bytes.
      keys[row].Text = Shown(row, column);
    } else {
      keys[row].Number = NumberOf(kind.Kind, cell);
    }
  }
  std::vector<size_t> rows(keys.size());
  std::iota(rows.begin(), rows.end(), size_t{0});
  // Empty cells last either way, as spreadsheets sort; stable both ways, so that rows of one
  // value keep the source's order.
  std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
    // When either cell is empty, a goes first only if b is the empty one; two empty cells compare
    // equal.
    if (keys[a].Empty || keys[b].Empty) return !keys[a].Empty && keys[b].Empty;
    // Amounts 10.00, empty, 9.00, 10.00, 0.50 give the rows 4, 2, 0, 3, 1 ascending and 0, 3, 2,
    // 4, 1 descending, the equal rows 0 and 3 keeping their order both ways.
    return order == Qt::AscendingOrder ? Before(keys[a], keys[b]) : Before(keys[b], keys[a]);
  });
  return rows;
}

void TableModel::sort(int column, Qt::SortOrder order) {
  if (!source_ || column >= columnCount()) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // The selection and the current row follow their rows.
  const QModelIndexList before = persistentIndexList();
  std::vector<size_t> sourceRows;
  sourceRows.reserve(static_cast<size_t>(before.size()));
  // Source rows are taken while order_ still holds the old order.
  for (const QModelIndex& index : before) sourceRows.push_back(SourceRow(index.row()));

  if (column < 0) {
    std::iota(order_.begin(), order_.end(), size_t{0});
  } else {
    order_ = SortedRows(static_cast<size_t>(column), order);
  }
  std::vector<int> shownAt(order_.size());
  // shownAt inverts order_: for order_ = 1, 2, 0, source row 0 is now shown at row 2.
  for (size_t row = 0; row < order_.size(); ++row) shownAt[order_[row]] = static_cast<int>(row);
  QModelIndexList after;
  after.reserve(before.size());
  for (qsizetype i = 0; i < before.size(); ++i) {
    after << index(shownAt[sourceRows[static_cast<size_t>(i)]], before[i].column());
  }
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace ej::app
