#include "app/result_area.h"

#include <QListView>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/found_documents_model.h"
#include "app/found_entries_model.h"
#include "app/journal_font.h"
#include "app/result_panel.h"
#include "app/stats_result.h"
#include "app/table_pane.h"

namespace ej::app {

// Pages are added in the order of the ResultPage values, because SelectPage uses the enum value as
// the stack index: adding or moving a page elsewhere would shift every later page.
ResultArea::ResultArea(QWidget* parent) : QWidget(parent) {
  setObjectName("pnlResultArea");
  pcResult_ = new QStackedWidget(this);
  pcResult_->setObjectName("pcResult");
  auto* TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  // The panels are made without a parent; adding them to the stack or to a splitter reparents them
  // there.
  frmResult_ = new ResultPanel("frmResult");
  frmResult_->PrintButton()->setToolTip("Print");
  frmResult_->SaveButton()->setToolTip("Save As...");
  frmResultListing_ = new ResultPanel("frmResultListing");
  // The listing panel always prints full width.
  frmResultListing_->SetPrintLayout(ResultPanel::PrintLayout::kListing);
  pcResult_->addWidget(TabSheet1);
  pcResult_->addWidget(frmResult_);
  pcResult_->addWidget(NewFoundEntriesPage());
  pcResult_->addWidget(frmResultListing_);
  pcResult_->addWidget(NewFoundDocumentsPage());
  frmStats_ = new StatsResult;
  pcResult_->addWidget(frmStats_);
  // The stack stays hidden until a Show method, so the area is empty space.
  pcResult_->hide();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pcResult_);
}

QWidget* ResultArea::NewFoundEntriesPage() {
  foundEntries_ = new FoundEntriesModel(this);
  lbReceipts_ = new QListView;
  lbReceipts_->setObjectName("lbReceipts");
  // The view's selection model exists only after setModel, so the currentChanged connection below
  // must come after it.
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
  // Starting widths of 207 and 700 pixels; the stretch factor gives any extra width to the text
  // panel, not the list.
  TabSheet3->setSizes({207, 700});
  connect(lbReceipts_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // An invalid current index, such as after the model is emptied, emits nothing.
            if (current.isValid()) emit foundEntryChosen(current.row());
          });
  return TabSheet3;
}

// Only the stack is hidden and reset to the empty page; the panels keep their content.
void ResultArea::Hide() {
  SelectPage(ResultPage::kEmpty);
  pcResult_->hide();
}

QWidget* ResultArea::NewFoundDocumentsPage() {
  foundDocuments_ = new FoundDocumentsModel(this);
  foundTable_ = new TablePane(
      foundDocuments_, "Found",
      {"ABC 12345678", "001", "00.00.0000", "00:00", "non-fiscal", "#0000/00000000", "00000.00"});
  frmResultFind_ = new ResultPanel("frmResultFind");
  auto* TabSheet5 = new QSplitter(Qt::Horizontal);
  TabSheet5->setObjectName("TabSheet5");
  TabSheet5->setChildrenCollapsible(false);
  TabSheet5->addWidget(foundTable_);
  TabSheet5->addWidget(frmResultFind_);
  // The document's 42 columns beside it, the table taking the rest.
  TabSheet5->setStretchFactor(0, 1);
  TabSheet5->setStretchFactor(1, 0);
  // The text panel's width is 42 'M' characters of the journal font plus 40 pixels; with an
  // 8-pixel M that is 336 + 40 = 376. The table starts at 1000 and, with stretch 1, takes all
  // extra width.
  const int document = QFontMetrics(JournalFont()).horizontalAdvance(QString(42, 'M')) + 40;
  TabSheet5->setSizes({1000, document});

  connect(foundTable_, &TablePane::rowChosen, this, [this](size_t row) {
    // The row the pane reports is turned into a document by the current table's Document before
    // the signal is emitted.
    emit foundDocumentChosen(foundDocuments_->Table()->Document(row));
  });
  return TabSheet5;
}

void ResultArea::ShowFoundDocuments(std::shared_ptr<const FoundDocumentsTable> table) {
  // The text beside the table is cleared first, so a document from the previous table is not left
  // next to the new one.
  frmResultFind_->Clear();
  foundDocuments_->SetTable(std::move(table));
  foundTable_->ShowInSourceOrder();
  ShowPage(ResultPage::kFoundDocuments);
}

void ResultArea::ShowStatistics(std::shared_ptr<const StatsTable> table) {
  frmStats_->Show(std::move(table));
  ShowPage(ResultPage::kStatistics);
}

void ResultArea::ClearStatistics() { frmStats_->Clear(); }

// Only the text changes; the current page stays as it is.
void ResultArea::ShowDocumentText(const std::vector<std::string>& lines) {
  frmResultFind_->SetLines(lines);
}

void ResultArea::ClearFoundDocuments() {
  foundDocuments_->Clear();
  frmResultFind_->Clear();
}

void ResultArea::SelectPage(ResultPage page) { pcResult_->setCurrentIndex(static_cast<int>(page)); }

void ResultArea::ShowPage(ResultPage page) {
  SelectPage(page);
  pcResult_->show();
}

// The layout and the table are reset, so a plain report keeps neither a check's listing layout nor
// its CSV and Excel buttons. Selecting the page before SetLines keeps a hidden area hidden until
// the last step.
void ResultArea::ShowReportResult(const std::vector<std::string>& lines) {
  frmResult_->SetPrintLayout(ResultPanel::PrintLayout::kTwoColumns);
  frmResult_->SetTable({});
  SelectPage(ResultPage::kReport);
  frmResult_->SetLines(lines);
  pcResult_->show();
}

// The order matters: ShowReportResult resets the layout and the table, so they are set only after
// it.
void ResultArea::ShowCheckResult(const std::vector<std::string>& lines, TableProvider table) {
  ShowReportResult(lines);
  frmResult_->SetPrintLayout(ResultPanel::PrintLayout::kListing);
  frmResult_->SetTable(std::move(table));
}

// Unlike the other Clear methods, this one also selects the empty page and hides the stack.
void ResultArea::ClearReportResult() {
  frmResult_->Clear();
  Hide();
}

// The page and the area's visibility are left unchanged.
void ResultArea::ClearItemResults() {
  foundEntries_->Clear();
  frmResultByItems_->Clear();
  frmResultListing_->Clear();
}

// The entries are moved into the model, and the table provider goes to the panel beside the list
// for its CSV and Excel buttons.
void ResultArea::ShowFoundEntries(FoundList entries, TableProvider table) {
  foundEntries_->SetEntries(std::move(entries));
  frmResultByItems_->SetTable(std::move(table));
  ShowPage(ResultPage::kFoundEntries);
}

int ResultArea::FoundEntryCount() const { return foundEntries_->rowCount(); }

// The row is not checked here; the caller keeps it below FoundEntryCount().
const FoundView& ResultArea::FoundEntry(int row) const { return foundEntries_->View(row); }

const FoundList& ResultArea::FoundEntries() const { return foundEntries_->Entries(); }

void ResultArea::ShowEntryText(const std::vector<std::string>& lines) {
  frmResultByItems_->SetLines(lines);
}

void ResultArea::ShowListing(const std::vector<std::string>& lines, TableProvider table) {
  frmResultListing_->SetLines(lines);
  frmResultListing_->SetTable(std::move(table));
  ShowPage(ResultPage::kListing);
}

}  // namespace ej::app
