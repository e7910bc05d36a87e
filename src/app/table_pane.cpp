#include "app/table_pane.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/display_text.h"
#include "app/guarded.h"
#include "app/panel_widgets.h"
#include "app/table_saving.h"
#include "output/xlsx_writer.h"

namespace ej::app {
TablePane::TablePane(TableModel* model, const QString& name, const std::vector<QString>& widest,
                     QWidget* parent)
    : QWidget(parent), model_(model), view_(new QTableView), widest_(widest) {
  view_->setObjectName("tv" + name);
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->hide();
  // Rows of one height, known without asking each row: 300,000 of them show at once.
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  view_->setSortingEnabled(true);
  FitColumns();
  connect(model_, &QAbstractItemModel::headerDataChanged, this, &TablePane::FitColumns);

  auto* bar = new QWidget;
  bar->setObjectName("pnl" + name + "Bar");
  QToolButton* copy = BarButton("btnCopy" + name, "Copy", bar);
  QToolButton* saveCsv = BarButton("btnSave" + name + "Csv", "Save as CSV...", bar);
  QToolButton* saveXlsx = BarButton("btnSave" + name + "Xlsx", "Save as Excel...", bar);
  saveXlsx->setVisible(XlsxAvailable());
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(2, 2, 2, 2);
  barLayout->addWidget(copy);
  barLayout->addWidget(saveCsv);
  barLayout->addWidget(saveXlsx);
  barLayout->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar);
  layout->addWidget(view_);

  connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) emit rowChosen(model_->SourceRow(current.row()));
          });
  auto* copyKeys = new QShortcut(QKeySequence::Copy, view_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(copyKeys, &QShortcut::activated, this, [this] { CopyClick(); });
  ConnectGuarded(copy, &QToolButton::clicked, this, [this] { CopyClick(); });
  ConnectGuarded(saveCsv, &QToolButton::clicked, this, [this] { SaveCsvClick(); });
  ConnectGuarded(saveXlsx, &QToolButton::clicked, this, [this] { SaveXlsxClick(); });
}

// Each column as wide as its widest possible text or its head, with room for the sort arrow:
// measuring 300,000 rows would take long. A table without known widths (statistics, a few
// hundred rows) is measured.
void TablePane::FitColumns() {
  if (widest_.empty()) {
    view_->resizeColumnsToContents();
    return;
  }
  const QFontMetrics values = view_->fontMetrics();
  const QFontMetrics heads = view_->horizontalHeader()->fontMetrics();
  for (int column = 0; column < model_->columnCount(); ++column) {
    const QString head = model_->headerData(column, Qt::Horizontal).toString();
    const QString value = static_cast<size_t>(column) < widest_.size()
                              ? widest_[static_cast<size_t>(column)]
                              : QString();
    view_->setColumnWidth(
        column, std::max(values.horizontalAdvance(value) + 16, heads.horizontalAdvance(head) + 28));
  }
}

void TablePane::ShowInSourceOrder() {
  view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  model_->sort(-1);
}

std::vector<size_t> TablePane::RowsShown() const {
  std::vector<size_t> rows(static_cast<size_t>(model_->rowCount()));
  for (size_t row = 0; row < rows.size(); ++row)
    rows[row] = model_->SourceRow(static_cast<int>(row));
  return rows;
}

// The selected rows (all of them when none is) as the table shows them, a header line first,
// the cells parted by TAB: what a spreadsheet takes from the clipboard.
void TablePane::CopyClick() {
  if (model_->Source() == nullptr) return;
  const QItemSelectionModel* selection = view_->selectionModel();
  const bool all = !selection->hasSelection();
  QStringList heads;
  for (int column = 0; column < model_->columnCount(); ++column) {
    heads << model_->headerData(column, Qt::Horizontal).toString();
  }
  QStringList lines = {heads.join('\t')};
  for (int row = 0; row < model_->rowCount(); ++row) {
    if (!all && !selection->isRowSelected(row, QModelIndex())) continue;
    QStringList cells;
    for (int column = 0; column < model_->columnCount(); ++column) {
      cells << model_->index(row, column).data().toString();
    }
    lines << cells.join('\t');
  }
  QApplication::clipboard()->setText(lines.join('\n') + '\n');
}

// The table in the order shown, as the command line writes it with --format csv.
void TablePane::SaveCsvClick() {
  if (model_->Source() == nullptr) return;
  SaveTableAsCsv(this, RowOrder(*model_->Source(), RowsShown()), lastCsvName_);
}

// The table in the order shown, as the command line writes it with --xlsx.
void TablePane::SaveXlsxClick() {
  if (model_->Source() == nullptr) return;
  SaveTableAsXlsx(this, RowOrder(*model_->Source(), RowsShown()), lastXlsxName_);
}

}  // namespace ej::app
