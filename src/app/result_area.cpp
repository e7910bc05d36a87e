#include "app/result_area.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListView>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <sstream>

#include "app/dialogs.h"
#include "app/display_text.h"
#include "app/found_documents_model.h"
#include "app/found_entries_model.h"
#include "app/guarded.h"
#include "app/journal_font.h"
#include "app/result_panel.h"
#include "common/file_writer.h"
#include "common/table_writers.h"

namespace ej::app {

ResultArea::ResultArea(QWidget* parent) : QWidget(parent) {
  setObjectName("pnlResultArea");
  pcResult_ = new QStackedWidget(this);
  pcResult_->setObjectName("pcResult");
  auto* TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  frmResult_ = new ResultPanel("frmResult");
  frmResult_->PrintButton()->setToolTip("Print");
  frmResult_->SaveButton()->setToolTip("Save As...");
  frmResultListing_ = new ResultPanel("frmResultListing");
  frmResultListing_->SetPrintLayout(ResultPanel::PrintLayout::kListing);
  pcResult_->addWidget(TabSheet1);
  pcResult_->addWidget(frmResult_);
  pcResult_->addWidget(NewFoundEntriesPage());
  pcResult_->addWidget(frmResultListing_);
  pcResult_->addWidget(NewFoundDocumentsPage());
  pcResult_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pcResult_);
}

QWidget* ResultArea::NewFoundEntriesPage() {
  foundEntries_ = new FoundEntriesModel(this);
  lbReceipts_ = new QListView;
  lbReceipts_->setObjectName("lbReceipts");
  lbReceipts_->setModel(foundEntries_);
  lbReceipts_->setFont(JournalFont());
  lbReceipts_->setUniformItemSizes(true);
  lbReceipts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lbReceipts_->setSelectionMode(QAbstractItemView::SingleSelection);
  frmResultByItems_ = new ResultPanel("frmResultByItems");
  frmResultByItems_->PrintButton()->setToolTip("Print");
  frmResultByItems_->SaveButton()->setToolTip("Save As...");
  auto* TabSheet3 = new QSplitter(Qt::Horizontal);
  TabSheet3->setObjectName("TabSheet3");
  TabSheet3->setChildrenCollapsible(false);
  TabSheet3->addWidget(lbReceipts_);
  TabSheet3->addWidget(frmResultByItems_);
  TabSheet3->setStretchFactor(1, 1);
  TabSheet3->setSizes({207, 700});
  connect(lbReceipts_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) emit foundEntryChosen(current.row());
          });
  return TabSheet3;
}

void ResultArea::Hide() {
  SelectPage(ResultPage::kEmpty);
  pcResult_->hide();
}

QWidget* ResultArea::NewFoundDocumentsPage() {
  foundDocuments_ = new FoundDocumentsModel(this);
  foundOrder_ = new QSortFilterProxyModel(this);
  foundOrder_->setSourceModel(foundDocuments_);
  foundOrder_->setSortRole(FoundDocumentsModel::kSortRole);
  tvFound_ = new QTableView;
  tvFound_->setObjectName("tvFound");
  tvFound_->setModel(foundOrder_);
  tvFound_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tvFound_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tvFound_->verticalHeader()->hide();
  // Rows of one height, known without asking each row: 300,000 of them show at once.
  tvFound_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  tvFound_->verticalHeader()->setDefaultSectionSize(tvFound_->fontMetrics().height() + 6);
  tvFound_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  tvFound_->setSortingEnabled(true);
  // Each column as wide as its widest possible text: measuring 300,000 rows would take long.
  const char* widest[] = {"ABC 12345678",   "001",     "00.00.0000", "00:00", "non-fiscal",
                          "#0000/00000000", "00000.00"};
  for (int column = 0; column < static_cast<int>(std::size(widest)); ++column) {
    tvFound_->setColumnWidth(column,
                             tvFound_->fontMetrics().horizontalAdvance(widest[column]) + 16);
  }

  auto* bar = new QWidget;
  bar->setObjectName("pnlFoundBar");
  auto* btnCopyFound = new QToolButton(bar);
  btnCopyFound->setObjectName("btnCopyFound");
  btnCopyFound->setText("Copy");
  auto* btnSaveFoundCsv = new QToolButton(bar);
  btnSaveFoundCsv->setObjectName("btnSaveFoundCsv");
  btnSaveFoundCsv->setText("Save as CSV...");
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(2, 2, 2, 2);
  barLayout->addWidget(btnCopyFound);
  barLayout->addWidget(btnSaveFoundCsv);
  barLayout->addStretch();
  auto* tablePane = new QWidget;
  auto* tableLayout = new QVBoxLayout(tablePane);
  tableLayout->setContentsMargins(0, 0, 0, 0);
  tableLayout->setSpacing(0);
  tableLayout->addWidget(bar);
  tableLayout->addWidget(tvFound_);

  frmResultFind_ = new ResultPanel("frmResultFind");
  auto* TabSheet5 = new QSplitter(Qt::Horizontal);
  TabSheet5->setObjectName("TabSheet5");
  TabSheet5->setChildrenCollapsible(false);
  TabSheet5->addWidget(tablePane);
  TabSheet5->addWidget(frmResultFind_);
  // The document's 42 columns beside it, the table taking the rest.
  TabSheet5->setStretchFactor(0, 1);
  TabSheet5->setStretchFactor(1, 0);
  const int document = QFontMetrics(JournalFont()).horizontalAdvance(QString(42, 'M')) + 40;
  TabSheet5->setSizes({1000, document});

  connect(tvFound_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid() || foundDocuments_->Table() == nullptr) return;
            const int row = foundOrder_->mapToSource(current).row();
            emit foundDocumentChosen(foundDocuments_->Table()->Document(static_cast<size_t>(row)));
          });
  auto* copy = new QShortcut(QKeySequence::Copy, tvFound_, nullptr, nullptr, Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, this, [this] { btnCopyFoundClick(); });
  ConnectGuarded(btnCopyFound, &QToolButton::clicked, this, [this] { btnCopyFoundClick(); });
  ConnectGuarded(btnSaveFoundCsv, &QToolButton::clicked, this, [this] { btnSaveFoundCsvClick(); });
  return TabSheet5;
}

void ResultArea::ShowFoundDocuments(std::shared_ptr<const FoundDocumentsTable> table) {
  frmResultFind_->Clear();
  tvFound_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  foundOrder_->sort(-1);
  foundDocuments_->SetTable(std::move(table));
  ShowPage(ResultPage::kFoundDocuments);
}

void ResultArea::ShowDocumentText(const std::vector<std::string>& lines) {
  frmResultFind_->SetLines(lines);
}

void ResultArea::ClearFoundDocuments() {
  foundDocuments_->Clear();
  frmResultFind_->Clear();
}

std::vector<size_t> ResultArea::RowsShown(bool selectedOnly) const {
  std::vector<size_t> rows;
  const QItemSelectionModel* selection = tvFound_->selectionModel();
  for (int row = 0; row < foundOrder_->rowCount(); ++row) {
    const QModelIndex index = foundOrder_->index(row, 0);
    if (selectedOnly && !selection->isRowSelected(row, QModelIndex())) continue;
    rows.push_back(static_cast<size_t>(foundOrder_->mapToSource(index).row()));
  }
  return rows;
}

// The selected rows (all of them when none is) as the table shows them, a header line first,
// the cells parted by TAB: what a spreadsheet takes from the clipboard.
void ResultArea::btnCopyFoundClick() {
  if (foundDocuments_->Table() == nullptr) return;
  std::vector<size_t> rows = RowsShown(true);
  if (rows.empty()) rows = RowsShown(false);
  QStringList lines = {foundDocuments_->Headers().join('\t')};
  for (const size_t row : rows) {
    QStringList cells;
    for (int column = 0; column < foundDocuments_->columnCount(); ++column) {
      cells << foundDocuments_->index(static_cast<int>(row), column).data().toString();
    }
    lines << cells.join('\t');
  }
  QApplication::clipboard()->setText(lines.join('\n') + '\n');
}

// The table in the order shown, as `ejcli find --format csv` writes it.
void ResultArea::btnSaveFoundCsvClick() {
  const FoundDocumentsTable* table = foundDocuments_->Table();
  if (table == nullptr) return;
  const auto name = SaveFileName(this, "CSV file (*.csv)", "csv", lastCsvName_);
  if (!name) return;
  lastCsvName_ = *name;
  std::ostringstream csv;
  WriteTableCsv(RowOrder(*table, RowsShown(false)), csv, TextEncoding::kUtf8);
  WriteWholeFile(ToPath(*name), csv.str());
}

void ResultArea::SelectPage(ResultPage page) { pcResult_->setCurrentIndex(static_cast<int>(page)); }

void ResultArea::ShowPage(ResultPage page) {
  SelectPage(page);
  pcResult_->show();
}

ResultPage ResultArea::CurrentPage() const {
  return static_cast<ResultPage>(pcResult_->currentIndex());
}

void ResultArea::ShowReportResult(const std::vector<std::string>& lines) {
  SelectPage(ResultPage::kReport);
  frmResult_->SetLines(lines);
  pcResult_->show();
}

void ResultArea::ClearReportResult() {
  frmResult_->Clear();
  Hide();
}

void ResultArea::ClearItemResults() {
  foundEntries_->Clear();
  frmResultByItems_->Clear();
  frmResultListing_->Clear();
}

void ResultArea::ShowFoundEntries(FoundList entries) {
  foundEntries_->SetEntries(std::move(entries));
  ShowPage(ResultPage::kFoundEntries);
}

int ResultArea::FoundEntryCount() const { return foundEntries_->rowCount(); }

const FoundView& ResultArea::FoundEntry(int row) const { return foundEntries_->View(row); }

void ResultArea::ShowEntryText(const std::vector<std::string>& lines) {
  frmResultByItems_->SetLines(lines);
}

void ResultArea::ShowListing(const std::vector<std::string>& lines) {
  frmResultListing_->SetLines(lines);
  ShowPage(ResultPage::kListing);
}

}  // namespace ej::app
