#include "app/main_window.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/captions.h"
#include "app/card_selector_frame.h"
#include "app/dialogs.h"
#include "app/display_text.h"
#include "app/found_entries_model.h"
#include "app/guarded.h"
#include "app/item_panel.h"
#include "app/journal_font.h"
#include "app/report_panel.h"
#include "app/result_panel.h"
#include "app/settings_file.h"
#include "app/wait_cursor.h"
#include "common/ini_file.h"
#include "common/version.h"
#include "reports/report_choices.h"
#include "reports/report_selection.h"
#include "search/document_copy.h"
#include "search/item_search.h"

namespace ej::app {
namespace {

QToolButton* ModeButton(const QString& name, QStyle::StandardPixmap icon, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setIcon(parent->style()->standardIcon(icon));
  button->setIconSize(QSize(32, 32));
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setAutoRaise(true);
  button->setMinimumSize(65, 52);
  return button;
}

// A key of the whole window that clicks `button`. A button's own shortcut would not do: setting
// its caption (the caption translation does) replaces the shortcut with the caption's mnemonic.
void ClickOnKeys(QWidget* window, const QKeySequence& keys, QAbstractButton* button) {
  auto* shortcut = new QShortcut(keys, window);
  QObject::connect(shortcut, &QShortcut::activated, button, [button] {
    if (button->isVisible() && button->isEnabled()) button->click();
  });
  button->setToolTip(keys.toString(QKeySequence::NativeText));
}

}  // namespace

MainWindow::MainWindow(std::optional<QString> commandLineFolder, QWidget* parent)
    : QMainWindow(parent), clock_(LocalNow) {
  setObjectName("fmMain_SD_REPORT_VIEW");

  frmSelectECR_Items_ = new CardSelectorFrame;
  pnlByItems_ = new ItemPanel;
  pnlByReports_ = new ReportPanel;
  pnlReports_ = new QWidget;
  pnlReports_->setObjectName("pnlReports");
  auto* row = new QHBoxLayout(pnlReports_);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(frmSelectECR_Items_);
  row->addWidget(pnlByItems_, 1);
  row->addWidget(pnlByReports_, 1);
  pnlByReports_->hide();
  pnlReports_->hide();

  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setObjectName("Splitter1");
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(pnlReports_);
  splitter->addWidget(NewResultArea());
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);

  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(NewSettingsRow());
  column->addWidget(splitter, 1);
  setCentralWidget(central);
  NewToolbar();
  statusBar()->setObjectName("StatusBar1");

  reportFolder_ = commandLineFolder ? *commandLineFolder : LoadSettings();
  eRptFolder_->setText(reportFolder_);
  TranslateCaptions(*this, IniFile(StringsFilePath()));
  const QString version = QString::fromStdString(VersionText());
  setWindowTitle("Merkal Trelvio " + version);
  SetApplicationTitle("Merkal TVX " + version);

  setMinimumSize(SearchModesMinimumSize());
  resize(minimumSize());

  // Ctrl+Enter runs the search of the panel shown, whichever control has the focus.
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [this] {
      for (QPushButton* button : {pnlByItems_->SearchButton(), pnlByReports_->SearchButton()}) {
        if (button->isVisible() && button->isEnabled()) button->click();
      }
    });
  }
  for (QPushButton* button : {pnlByItems_->SearchButton(), pnlByReports_->SearchButton()}) {
    button->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText));
  }

  // A search needs a card: without one (no register in the folder) the buttons say so by being
  // disabled.
  connect(frmSelectECR_Items_, &CardSelectorFrame::selectionShown, this, [this] {
    const bool haveCard = frmSelectECR_Items_->Selector().SelectedCard() != nullptr;
    pnlByItems_->SearchButton()->setEnabled(haveCard);
    pnlByReports_->SearchButton()->setEnabled(haveCard);
  });
  connect(pnlByItems_, &ItemPanel::criterionClicked, this, [this] { ClearResults(); });
  ConnectGuarded(pnlByItems_, &ItemPanel::searchClicked, this, [this] { btnSearchItemsClick(); });
  ConnectGuarded(pnlByReports_, &ReportPanel::searchClicked, this,
                 [this] { btnSearchReportsClick(); });
}

MainWindow::~MainWindow() {
  // The selector's events point into this window: nothing may raise them while it goes.
  ej::CardSelector& selector = frmSelectECR_Items_->Selector();
  selector.OnClearResults = nullptr;
  selector.OnReportRange = nullptr;
  selector.OnShowHistory = nullptr;
}

// 980 x 730, or more where the platform's fonts need it in either search mode, so that no mode
// ever clips its controls.
QSize MainWindow::SearchModesMinimumSize() {
  QSize size(980, 730);
  pnlReports_->show();
  for (QWidget* panel : std::initializer_list<QWidget*>{pnlByItems_, pnlByReports_}) {
    pnlByItems_->setVisible(panel == pnlByItems_);
    pnlByReports_->setVisible(panel == pnlByReports_);
    size = size.expandedTo(minimumSizeHint());
  }
  pnlByReports_->hide();
  pnlReports_->hide();
  return size;
}

QWidget* MainWindow::NewToolbar() {
  auto* toolbar = new QToolBar(this);
  toolbar->setObjectName("ToolBar1");
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setOrientation(Qt::Vertical);
  toolbar->toggleViewAction()->setVisible(false);
  btnSettings_ = ModeButton("btnSettings", QStyle::SP_DirIcon, toolbar);
  auto* btnByItems = ModeButton("btnByItems", QStyle::SP_FileDialogContentsView, toolbar);
  auto* btnByReport = ModeButton("btnByReport", QStyle::SP_FileDialogDetailedView, toolbar);
  auto* btnExit = ModeButton("btnExit", QStyle::SP_DialogCloseButton, toolbar);
  ClickOnKeys(this, QKeySequence(Qt::CTRL | Qt::Key_1), btnSettings_);
  ClickOnKeys(this, QKeySequence(Qt::CTRL | Qt::Key_2), btnByItems);
  ClickOnKeys(this, QKeySequence(Qt::CTRL | Qt::Key_3), btnByReport);
  ClickOnKeys(this, QKeySequence(Qt::CTRL | Qt::Key_Q), btnExit);
  auto* modes = new QButtonGroup(toolbar);
  for (QToolButton* button : {btnSettings_, btnByItems, btnByReport}) {
    button->setCheckable(true);
    modes->addButton(button);
    toolbar->addWidget(button);
  }
  btnSettings_->setChecked(true);
  toolbar->addWidget(btnExit);
  addToolBar(Qt::LeftToolBarArea, toolbar);

  ConnectGuarded(btnSettings_, &QToolButton::clicked, this, [this] { btnSettingsClick(); });
  ConnectGuarded(btnByItems, &QToolButton::clicked, this, [this] { btnByItemsClick(); });
  ConnectGuarded(btnByReport, &QToolButton::clicked, this, [this] { btnByReportClick(); });
  connect(btnExit, &QToolButton::clicked, this, &QWidget::close);
  return toolbar;
}

QWidget* MainWindow::NewSettingsRow() {
  pnlSettings_ = new QWidget;
  pnlSettings_->setObjectName("pnlSettings");
  pnlSettings_->setFixedHeight(73);
  auto* lblRptPath = new QLabel(pnlSettings_);
  lblRptPath->setObjectName("lblRptPath");
  eRptFolder_ = new QLineEdit(pnlSettings_);
  eRptFolder_->setObjectName("eRptFolder");
  eRptFolder_->setMinimumWidth(400);
  auto* BitBtn1 = new QToolButton(pnlSettings_);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setText("...");
  BitBtn1->setFixedSize(33, 25);
  lblRptPath->setBuddy(eRptFolder_);
  auto* layout = new QGridLayout(pnlSettings_);
  layout->setContentsMargins(12, 8, 12, 8);
  layout->addWidget(lblRptPath, 0, 0, 1, 2);
  layout->addWidget(eRptFolder_, 1, 0);
  layout->addWidget(BitBtn1, 1, 1);
  layout->setColumnStretch(0, 1);
  ConnectGuarded(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
  connect(eRptFolder_, &QLineEdit::returnPressed, BitBtn1, &QToolButton::click);
  return pnlSettings_;
}

QWidget* MainWindow::NewResultArea() {
  pcResult_ = new QStackedWidget;
  pcResult_->setObjectName("pcResult");
  auto* TabSheet1 = new QWidget;
  TabSheet1->setObjectName("TabSheet1");
  frmResult_ = new ResultPanel("frmResult");
  frmResult_->PrintButton()->setToolTip("Print");
  frmResult_->SaveButton()->setToolTip("Save As...");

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

  frmResultListing_ = new ResultPanel("frmResultListing");
  frmResultListing_->SetPrintLayout(ResultPanel::PrintLayout::kListing);
  pcResult_->addWidget(TabSheet1);
  pcResult_->addWidget(frmResult_);
  pcResult_->addWidget(TabSheet3);
  pcResult_->addWidget(frmResultListing_);
  pcResult_->hide();

  // The result area stays in the splitter while its pages are hidden, so that the search row
  // above keeps its natural height and the space below stays empty until a result is shown.
  auto* resultArea = new QWidget;
  resultArea->setObjectName("pnlResultArea");
  auto* layout = new QVBoxLayout(resultArea);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(pcResult_);

  connect(lbReceipts_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid())
              Guarded(this, [this, current] { lbReceiptsClick(current.row()); });
          });
  return resultArea;
}

void MainWindow::BitBtn1Click() {
  reportFolder_ = eRptFolder_->text().trimmed();
  if (!QFileInfo(reportFolder_).isDir()) reportFolder_.clear();
  if (const auto chosen = ChooseFolder(this, "Select a report folders", reportFolder_)) {
    reportFolder_ = *chosen;
    eRptFolder_->setText(reportFolder_);
  }
  SaveSettings(reportFolder_);
}

void MainWindow::btnSettingsClick() {
  pcResult_->hide();
  pcResult_->setCurrentIndex(kEmptyPage);
  pnlReports_->hide();
  pnlSettings_->show();
}

void MainWindow::EnterSearchMode(int panel, std::function<void()> clearResults) {
  if (pnlReports_->isHidden()) {
    ej::CardSelector& selector = frmSelectECR_Items_->Selector();
    selector.ReportFolder = ToPath(reportFolder_);
    selector.OnShowHistory = [this](const std::vector<std::string>& lines) {
      ShowReportResult(lines);
    };
    selector.OnReportRange = [this](DateTime from, DateTime to) { CardRangeChanged(from, to); };
    selector.OnClearResults = std::move(clearResults);
    // A card that fails to index must not keep the user out of the search mode, where another
    // card can be chosen: the error is shown and the mode is entered all the same.
    Guarded(this, [this] { frmSelectECR_Items_->btnLoadClick(); });
    pnlSettings_->hide();
    pnlReports_->show();
  }
  ShowSearchPanel(panel);
  ClearResults();
  pcResult_->hide();
  pcResult_->setCurrentIndex(kEmptyPage);
}

void MainWindow::btnByItemsClick() {
  EnterSearchMode(0, [this] { ClearResults(); });
}

void MainWindow::btnByReportClick() {
  EnterSearchMode(1, [this] { ClearReportResult(); });
}

void MainWindow::ClearResults() {
  foundEntries_->Clear();
  frmResultByItems_->Clear();
  frmResultListing_->Clear();
  statusBar()->clearMessage();
}

void MainWindow::ClearReportResult() {
  frmResult_->Clear();
  pcResult_->setCurrentIndex(kEmptyPage);
  pcResult_->hide();
}

void MainWindow::ShowReportResult(const std::vector<std::string>& lines) {
  pcResult_->setCurrentIndex(kReportPage);
  frmResult_->SetLines(lines);
  pcResult_->show();
}

void MainWindow::CardRangeChanged(DateTime fromDate, DateTime toDate) {
  WaitCursor wait;
  const auto choices = ej::FillReportChoices(frmSelectECR_Items_->Selector());
  const CardPeriod period = choices ? choices->Period : CardPeriod{fromDate, toDate};
  pnlByItems_->SetPeriod(period);
  pnlByReports_->SetPeriod(period);
  FillReportChoices();
}

void MainWindow::FillReportChoices() {
  pnlByReports_->ClearMonths();
  const auto choices = ej::FillReportChoices(frmSelectECR_Items_->Selector());
  // Without a register nothing of the card chosen before may stay: its numbers and period.
  const ReportChoices shown = choices.value_or(ReportChoices{});
  if (!choices) {
    pnlByItems_->SetPeriod(shown.Period);
    pnlByReports_->SetPeriod(shown.Period);
  }
  pnlByReports_->SetMonths(shown.Months);
  pnlByReports_->SetNumbers(shown.Numbers, shown.LastClosed);
  pnlByItems_->SetNumbers(shown.Numbers);
}

void MainWindow::ShowSearchPanel(int which) {
  FillReportChoices();
  if (which != 0 && which != 1) return;
  pnlByItems_->setVisible(which == 0);
  pnlByReports_->setVisible(which == 1);
}

void MainWindow::btnSearchItemsClick() {
  ClearResults();
  const ej::CardSelector& selector = frmSelectECR_Items_->Selector();
  if (selector.SelectedEcr() == nullptr) return;
  WaitCursor wait;
  pcResult_->setCurrentIndex(kFoundEntriesPage);
  const ItemSearchInputs inputs = pnlByItems_->ReadInputs();
  const bool listing = ItemResultKindOf(inputs) == ItemResultKind::kListing;
  if (listing) pcResult_->setCurrentIndex(kListingPage);
  std::optional<ItemSearchResult> result = RunItemSearch({selector, messages_}, inputs);
  if (!result) return;
  if (listing) {
    frmResultListing_->SetLines(result->ListingLines);
  } else {
    statusBar()->showMessage(QString("Found: %1").arg(result->Entries.size()));
    foundEntries_->SetEntries(std::move(result->Entries));
  }
  pcResult_->show();
}

void MainWindow::lbReceiptsClick(int row) {
  if (row < 0 || row >= foundEntries_->rowCount()) return;
  // The panel shows a new text from its top.
  frmResultByItems_->SetLines(EntryText(frmSelectECR_Items_->Selector(), foundEntries_->View(row)));
}

void MainWindow::btnSearchReportsClick() {
  const ej::CardSelector& selector = frmSelectECR_Items_->Selector();
  if (selector.SelectedEcr() == nullptr) return;
  KeptNotices notices;
  std::optional<std::vector<std::string>> lines;
  {
    WaitCursor wait;
    lines = RunReportSearch(selector, pnlByReports_->ReadInputs(), {messages_, clock_, notices});
  }
  for (const std::string& text : notices.texts) ShowMessageBox(this, ToDisplay(text), 2);
  if (lines) ShowReportResult(*lines);
}

}  // namespace ej::app
