/*
 * Builds the main window from a vertical mode toolbar, a settings row holding the report folder,
 * and a splitter with the search row (card selector beside one of four search panels) above the
 * result area. Mode buttons switch between the settings row and a search mode. Entering a search
 * mode from settings first loads the report folder's cards into the selector. Item searches and
 * periodic reports run on the window's thread under a wait cursor. Document searches, statistics,
 * checks, archiving and verification go through StartCardWork, which disables input, shows the
 * status-bar progress and keeps one CardWork in cardWork_ until one of its end signals calls
 * CardWorkEnded.
 */
#include "app/main_window.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <functional>

#include "app/captions.h"
#include "app/card_selector_frame.h"
#include "app/card_work.h"
#include "app/dialogs.h"
#include "app/display_text.h"
#include "app/find_panel.h"
#include "app/guarded.h"
#include "app/item_panel.h"
#include "app/report_panel.h"
#include "app/result_area.h"
#include "app/settings_file.h"
#include "app/stats_panel.h"
#include "app/user_folder.h"
#include "app/wait_cursor.h"
#include "app/window_modes.h"
#include "archive/archive_text.h"
#include "common/journal_error.h"
#include "common/version.h"
#include "files/ini_file.h"
#include "journal/card_registry.h"
#include "reports/audit_table.h"
#include "reports/card_audit.h"
#include "reports/report_selection.h"
#include "reports/sales_statistics.h"
#include "reports/stats_table.h"
#include "search/document_copy.h"
#include "search/document_find.h"
#include "search/item_search.h"

namespace ej::app {
namespace {

// A large toolbar button with its text under a 32 x 32 standard icon of the parent's style; no
// text is set here, so its caption has to be given later.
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
    // A hidden or disabled button ignores the key, so mode keys do nothing while card work keeps
    // the toolbar disabled.
    if (button->isVisible() && button->isEnabled()) button->click();
  });
  // The tooltip shows the key in the platform's own notation, such as Ctrl+Q.
  button->setToolTip(keys.toString(QKeySequence::NativeText));
}

}  // namespace

// The panels are built first because NewSettingsRow, NewToolbar and FitSearchModes use the members
// set here; eRptFolder_ exists only once NewSettingsRow has run.
MainWindow::MainWindow(std::optional<QString> commandLineFolder, WindowSeams seams, QWidget* parent)
    : QMainWindow(parent), clock_(LocalNow), seams_(std::move(seams)) {
  setObjectName("fmMain_SD_REPORT_VIEW");

  frmSelectECR_Items_ = new CardSelectorFrame;
  pnlByItems_ = new ItemPanel;
  pnlByReports_ = new ReportPanel;
  pnlFind_ = new FindPanel;
  pnlStats_ = new StatsPanel;
  // panels_ is filled in SearchPanel order, which ShowSearchPanel relies on when it compares an
  // index with the enum's value.
  panels_ = {pnlByItems_, pnlByReports_, pnlFind_, pnlStats_};
  pnlReports_ = new QWidget;
  pnlReports_->setObjectName("pnlReports");
  auto* row = new QHBoxLayout(pnlReports_);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(frmSelectECR_Items_);
  for (SearchPanelWidget* panel : panels_) {
    row->addWidget(panel, 1);
    // Every panel gets the same stretch beside the selector, but only one is visible at a time,
    // and the item panel is the first.
    if (panel != pnlByItems_) panel->hide();
  }
  // The row stays hidden until a search mode is entered; EnterSearchMode takes its hidden state as
  // the sign that cards must be loaded.
  pnlReports_->hide();

  results_ = new ResultArea;
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setObjectName("Splitter1");
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(pnlReports_);
  splitter->addWidget(results_);
  // The search row keeps its own height, and the result area takes all the height that resizing
  // adds.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);

  auto* central = new QWidget;
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(NewSettingsRow());
  column->addWidget(splitter, 1);
  setCentralWidget(central);
  toolbar_ = NewToolbar();
  statusBar()->setObjectName("StatusBar1");
  statusBar()->addPermanentWidget(NewFindProgress());

  // A folder from the command line is used for this run only; nothing here saves it, only
  // ChooseReportFolder does.
  reportFolder_ =
      commandLineFolder ? *commandLineFolder : LoadSetting(ProgramFolder(), kReportFolderKey);
  eRptFolder_->setText(reportFolder_);
  archiveFolder_ = LoadSetting(ProgramFolder(), kArchiveFolderKey);
  // The captions come before the first resize, because UseCaptions also recomputes the minimum
  // size for the translated texts.
  UseCaptions(IniFile(StringsFilePath()));
  const QString version = QString::fromStdString(VersionText());
  setWindowTitle("Merkal Trelvio " + version);
  SetApplicationTitle("Merkal TVX " + version);

  // The minimum size is now the largest that any mode needs, so the window opens at exactly that
  // size.
  resize(minimumSize());
  AddSearchKeys();

  // Each handler that can throw runs inside Guarded or ConnectGuarded, which show the error in
  // place of letting it leave the slot.
  connect(frmSelectECR_Items_, &CardSelectorFrame::selectionChanged, this,
          &MainWindow::SelectionChanged);
  connect(frmSelectECR_Items_, &CardSelectorFrame::historyShown, results_,
          &ResultArea::ShowReportResult);
  connect(frmSelectECR_Items_, &CardSelectorFrame::checkRequested, this,
          [this](CardScope scope) { Guarded(this, [this, scope] { CheckCards(scope); }); });
  connect(frmSelectECR_Items_, &CardSelectorFrame::archiveRequested, this,
          [this](CardScope scope) { Guarded(this, [this, scope] { ArchiveCards(scope); }); });
  ConnectGuarded(frmSelectECR_Items_, &CardSelectorFrame::verifyRequested, this,
                 [this] { VerifyArchive(); });
  connect(results_, &ResultArea::foundEntryChosen, this,
          [this](int row) { Guarded(this, [this, row] { ShowFoundEntry(row); }); });
  // A click on a criterion only drops the old item results and the status message.
  connect(pnlByItems_, &ItemPanel::criterionClicked, this, &MainWindow::ClearResults);
  ConnectGuarded(pnlByItems_, &ItemPanel::searchClicked, this, [this] { SearchItems(); });
  ConnectGuarded(pnlByReports_, &ReportPanel::searchClicked, this,
                 [this] { MakePeriodicReport(); });
  ConnectGuarded(pnlFind_, &FindPanel::searchClicked, this, [this] { SearchDocuments(); });
  ConnectGuarded(pnlStats_, &StatsPanel::searchClicked, this, [this] { ComputeStatistics(); });
  // The found document's text is built from the mutable selector under a wait cursor, with errors
  // going through Guarded.
  connect(results_, &ResultArea::foundDocumentChosen, this, [this](const FoundDocument& document) {
    Guarded(this, [this, &document] {
      WaitCursor wait;
      results_->ShowDocumentText(
          FoundDocumentText(frmSelectECR_Items_->MutableSelector(), document));
    });
  });
}

MainWindow::~MainWindow() = default;

// The progress of a search over many cards, with its cancel button, in the status bar.
QWidget* MainWindow::NewFindProgress() {
  pnlFindProgress_ = new QWidget;
  pnlFindProgress_->setObjectName("pnlFindProgress");
  auto* bar = new QProgressBar(pnlFindProgress_);
  // ShowFindProgress looks the bar up by this object name, so both must keep the same name.
  bar->setObjectName("pbFind");
  bar->setMaximumWidth(200);
  auto* cancel = new QPushButton(pnlFindProgress_);
  cancel->setObjectName("btnCancelFind");
  cancel->setText("Cancel");
  auto* layout = new QHBoxLayout(pnlFindProgress_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(bar);
  layout->addWidget(cancel);
  pnlFindProgress_->hide();
  connect(cancel, &QPushButton::clicked, this, [this] {
    // Cancel only asks the work to stop; the window takes input again only when CardWork reports
    // its end through one of its signals.
    if (cardWork_) cardWork_->Cancel();
  });
  return pnlFindProgress_;
}

void MainWindow::UseCaptions(const IniFile& captions) {
  // messages_ keeps the translated message texts that the searches and the card work get.
  messages_ = TranslateCaptions(*this, captions);
  FitSearchModes();
}

// The window at least 980 x 730, or more where the platform's fonts and the captions need it in
// any search mode, so that no mode squeezes its controls; the search row as high as the highest
// mode needs, so that switching modes moves nothing.
void MainWindow::FitSearchModes() {
  QSize size(980, 730);
  int rowHeight = 0;
  // The height fixed by the last call is dropped so that it does not enter this measurement.
  pnlReports_->setMinimumHeight(0);
  // The row is shown while measuring, because a hidden widget adds nothing to the window's minimum
  // size hint.
  pnlReports_->show();
  for (SearchPanelWidget* shown : panels_) {
    for (SearchPanelWidget* panel : panels_) panel->setVisible(panel == shown);
    // The layouts above keep the sizes they were last told until asked to look again.
    for (QWidget* widget = pnlReports_; widget != this; widget = widget->parentWidget()) {
      widget->updateGeometry();
    }
    // Each dimension is maximised separately: starting from 980 x 730, a mode needing 1010 x 700
    // and another needing 990 x 760 give 1010 x 760.
    size = size.expandedTo(minimumSizeHint());
    rowHeight = std::max(rowHeight, pnlReports_->sizeHint().height());
  }
  // The start state comes back: only the item panel visible and the whole row hidden, as the
  // constructor left it.
  for (SearchPanelWidget* panel : panels_) {
    if (panel != pnlByItems_) panel->hide();
  }
  pnlReports_->hide();
  // Fixing the row's minimum at the tallest mode's height keeps the splitter still when modes
  // switch.
  pnlReports_->setMinimumHeight(rowHeight);
  setMinimumSize(size);
}

// Ctrl+Enter runs the search of the panel shown, whichever control has the focus.
void MainWindow::AddSearchKeys() {
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    // The lambda holds a copy of panels_; it clicks each visible, enabled search button, and since
    // only one panel is visible, that is the shown panel's button.
    connect(new QShortcut(keys, this), &QShortcut::activated, this, [panels = panels_] {
      for (SearchPanelWidget* panel : panels) {
        QPushButton* button = panel->SearchButton();
        if (button->isVisible() && button->isEnabled()) button->click();
      }
    });
  }
  // Both keys work, but the tooltip names only Ctrl+Return.
  for (SearchPanelWidget* panel : panels_) {
    panel->SearchButton()->setToolTip(
        QKeySequence(Qt::CTRL | Qt::Key_Return).toString(QKeySequence::NativeText));
  }
}

QWidget* MainWindow::NewToolbar() {
  auto* toolbar = new QToolBar(this);
  toolbar->setObjectName("ToolBar1");
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setOrientation(Qt::Vertical);
  // Hiding the toggle action keeps the toolbar out of the window's context menu, so the user
  // cannot hide it.
  toolbar->toggleViewAction()->setVisible(false);
  auto* modes = new QButtonGroup(toolbar);
  // Each mode gets a checkable button with Ctrl plus the mode's key; the QButtonGroup makes the
  // buttons exclusive, so only one mode stays checked.
  for (const WindowMode& mode : kWindowModes) {
    QToolButton* button = ModeButton(mode.Button, mode.Icon, toolbar);
    ClickOnKeys(this, QKeySequence(Qt::CTRL | mode.Key), button);
    button->setCheckable(true);
    modes->addButton(button);
    toolbar->addWidget(button);
    ConnectGuarded(button, &QToolButton::clicked, this, [this, &mode] { EnterMode(mode); });
    // The mode without a panel is the settings mode, and the next line needs kWindowModes to hold
    // one.
    if (!mode.Panel) btnSettings_ = button;
  }
  // The window starts in settings mode, which matches the hidden search row.
  btnSettings_->setChecked(true);
  auto* btnExit = ModeButton("btnExit", QStyle::SP_DialogCloseButton, toolbar);
  ClickOnKeys(this, QKeySequence(Qt::CTRL | Qt::Key_Q), btnExit);
  toolbar->addWidget(btnExit);
  addToolBar(Qt::LeftToolBarArea, toolbar);

  // Exit is neither checkable nor in the group; it only closes the window.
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
  // The buddy lets the label's mnemonic, once a caption gives it one, focus the folder field.
  lblRptPath->setBuddy(eRptFolder_);
  auto* layout = new QGridLayout(pnlSettings_);
  layout->setContentsMargins(12, 8, 12, 8);
  layout->addWidget(lblRptPath, 0, 0, 1, 2);
  layout->addWidget(eRptFolder_, 1, 0);
  layout->addWidget(BitBtn1, 1, 1);
  layout->setColumnStretch(0, 1);
  ConnectGuarded(BitBtn1, &QToolButton::clicked, this, [this] { ChooseReportFolder(); });
  // Enter in the field acts like the folder button, which reads the typed text before opening the
  // dialog.
  connect(eRptFolder_, &QLineEdit::returnPressed, BitBtn1, &QToolButton::click);
  return pnlSettings_;
}

void MainWindow::ChooseReportFolder() {
  reportFolder_ = eRptFolder_->text().trimmed();
  // A typed text that is not an existing folder is dropped, so the dialog then starts at no
  // folder.
  if (!QFileInfo(reportFolder_).isDir()) reportFolder_.clear();
  if (const auto chosen = ChooseFolder(this, "Select a report folders", reportFolder_)) {
    reportFolder_ = *chosen;
    eRptFolder_->setText(reportFolder_);
  }
  // The setting is saved whether or not the dialog gave a folder; after a cancel it holds the
  // typed folder or the empty one.
  SaveSetting(ProgramFolder(), kReportFolderKey, reportFolder_);
}

std::filesystem::path MainWindow::ProgramFolder() const {
  // Tests set seams_.ProgramFolder; an empty path means the per-user data folder.
  return seams_.ProgramFolder.empty() ? ProgramDataFolder() : seams_.ProgramFolder;
}

void MainWindow::EnterMode(const WindowMode& mode) {
  if (mode.Panel) {
    EnterSearchMode(*mode.Panel);
  } else {
    EnterSettingsMode();
  }
}

void MainWindow::EnterSettingsMode() {
  results_->Hide();
  // Hiding the row makes the next search mode reload the cards, since EnterSearchMode checks its
  // hidden state.
  pnlReports_->hide();
  pnlSettings_->show();
}

void MainWindow::EnterSearchMode(SearchPanel panel) {
  // Cards are loaded only when coming from settings mode, so moving between search modes keeps the
  // current selection.
  if (pnlReports_->isHidden()) {
    // A card that fails to index must not keep the user out of the search mode, where another
    // card can be chosen: the error is shown and the mode is entered all the same.
    SetReadOnlyFolder(reportFolder_);
    Guarded(this, [this] { frmSelectECR_Items_->Load(ToPath(reportFolder_)); });
    pnlSettings_->hide();
    pnlReports_->show();
  }
  ShowSearchPanel(panel);
  // Every mode entry drops the item results and hides the result area until a search shows
  // something.
  ClearResults();
  results_->Hide();
}

void MainWindow::ClearResults() {
  results_->ClearItemResults();
  statusBar()->clearMessage();
}

void MainWindow::SelectionChanged() {
  ClearResults();
  results_->ClearFoundDocuments();
  results_->ClearStatistics();
  results_->ClearReportResult();
  const bool haveCard = frmSelectECR_Items_->Selector().SelectedCard() != nullptr;
  // A search needs a card: without one (no register in the folder) the buttons are disabled.
  for (SearchPanelWidget* panel : panels_) panel->SearchButton()->setEnabled(haveCard);
  // The new card's period and report lists go to the panels.
  CardRangeChanged();
}

void MainWindow::CardRangeChanged() {
  const CardPeriod& period = frmSelectECR_Items_->Selector().Choices().Period;
  for (SearchPanelWidget* panel : panels_) panel->SetPeriod(period);
  FillReportChoices();
}

void MainWindow::FillReportChoices() {
  const ReportChoices& choices = frmSelectECR_Items_->Selector().Choices();
  pnlByReports_->SetMonths(choices.Months);
  pnlByReports_->SetNumbers(choices.Numbers, choices.LastClosed);
  pnlByItems_->SetNumbers(choices.Numbers);
}

void MainWindow::ShowSearchPanel(SearchPanel which) {
  FillReportChoices();
  // An index equals its SearchPanel value because the constructor fills panels_ in that order.
  for (size_t panel = 0; panel < panels_.size(); ++panel) {
    panels_[panel]->setVisible(panel == static_cast<size_t>(which));
  }
}

void MainWindow::SearchItems() {
  ClearResults();
  const ej::CardSelector& selector = frmSelectECR_Items_->Selector();
  // Without a selected register nothing runs; the results were already cleared above.
  if (selector.SelectedEcr() == nullptr) return;
  WaitCursor wait;
  const ItemSearchInputs inputs = pnlByItems_->ReadInputs();
  // The result kind decides both the page and, further down, which table function is handed over.
  const bool listing = ItemResultKindOf(inputs) == ItemResultKind::kListing;
  // The page is chosen before the search: an error leaves it chosen, and a hidden area hidden.
  results_->SelectPage(listing ? ResultPage::kListing : ResultPage::kFoundEntries);
  std::optional<ItemSearchResult> result = RunItemSearch({selector, messages_}, inputs);
  // Without a result nothing further is shown, and the page chosen above stays.
  if (!result) return;
  if (listing) {
    // The table function builds its table only when called, from the selector as it is then and
    // from a copy of these inputs.
    results_->ShowListing(result->ListingLines, [this, inputs] {
      return ListingTable({frmSelectECR_Items_->Selector(), messages_}, inputs);
    });
  } else {
    ShowFoundCount(result->Entries.size());
    results_->ShowFoundEntries(std::move(result->Entries), [this] {
      // The table is built from the found entries the result area holds at the time of the call.
      return FoundEntriesTable(frmSelectECR_Items_->Selector(), results_->FoundEntries());
    });
  }
}

void MainWindow::ShowFoundEntry(int row) {
  // A row outside the current found entries, such as -1, does nothing.
  if (row < 0 || row >= results_->FoundEntryCount()) return;
  results_->ShowEntryText(EntryText(frmSelectECR_Items_->Selector(), results_->FoundEntry(row)));
}

void MainWindow::MakePeriodicReport() {
  const ej::CardSelector& selector = frmSelectECR_Items_->Selector();
  if (selector.SelectedEcr() == nullptr) return;
  // Notices are gathered while the report runs and are shown, each in its own box, only after the
  // wait cursor is gone.
  KeptNotices notices;
  std::optional<std::vector<std::string>> lines;
  {
    WaitCursor wait;
    lines = RunReportSearch(selector, pnlByReports_->ReadInputs(), {messages_, clock_, notices});
  }
  for (const std::string& text : notices.texts) {
    ShowMessageBox(this, ToDisplay(text), MessageKind::kInformation);
  }
  if (lines) results_->ShowReportResult(*lines);
}

void MainWindow::SearchDocuments() {
  const FindCriteria criteria = pnlFind_->ReadCriteria();
  // The criteria are checked on the window's thread, before any work starts.
  CheckCriteria(criteria, messages_);
  const CardScope scope = pnlFind_->ReadScope();
  // The work gets a copy of messages_, so its thread never reads the window's member.
  const RangeMessages messages = messages_;
  using Table = std::shared_ptr<const FoundDocumentsTable>;
  StartCardWork<Table>(
      [scope, criteria, messages](ej::CardSelector& selector, CardPosition at,
                                  const CardProgress& progress) -> std::optional<Table> {
        std::optional<FoundDocuments> documents =
            FindDocuments(selector, scope, at, criteria, messages, progress);
        if (!documents) return std::nullopt;
        // The table is built on the work's thread, from the selector that the search read.
        return std::make_shared<const FoundDocumentsTable>(selector, std::move(*documents));
      },
      [this](Table table) {
        // The count is read before the table is moved into the result area.
        const size_t count = table->RowCount();
        results_->ShowFoundDocuments(std::move(table));
        ShowFoundCount(count);
      });
}

void MainWindow::ComputeStatistics() {
  StatsRequest request = pnlStats_->ReadRequest();
  // The message texts come from the window, not from the panel.
  request.Messages = messages_;
  const CardScope scope = pnlStats_->ReadScope();
  using Table = std::shared_ptr<const StatsTable>;
  StartCardWork<Table>(
      [scope, request](ej::CardSelector& selector, CardPosition at,
                       const CardProgress& progress) -> std::optional<Table> {
        auto figures = SalesStatistics(selector, scope, at, request, progress);
        if (!figures) return std::nullopt;
        return std::make_shared<const StatsTable>(std::move(*figures));
      },
      [this](Table table) { results_->ShowStatistics(std::move(table)); });
}

void MainWindow::CheckCards(CardScope scope) {
  StartCardWork<ShownFindings>(
      [scope](ej::CardSelector& selector, CardPosition at,
              const CardProgress& progress) -> std::optional<ShownFindings> {
        std::optional<AuditFindings> findings = AuditCards(selector, scope, at, progress);
        if (!findings) return std::nullopt;
        auto table = std::make_shared<const AuditTable>(selector, std::move(*findings));
        // The text lines are made on the work's thread as well, from the finished table.
        return ShownFindings{table, AuditText(*table)};
      },
      [this](const ShownFindings& shown) { ShowFindings(shown); });
}

void MainWindow::ArchiveCards(CardScope scope) {
  // The folder is chosen before the work starts; a cancelled dialog starts nothing.
  const std::optional<QString> folder = ChooseArchiveFolder();
  if (!folder) return;
  StartCardWork<ShownFindings>(
      [scope, archive = ToPath(*folder)](
          ej::CardSelector& selector, CardPosition at,
          const CardProgress& progress) -> std::optional<ShownFindings> {
        std::optional<ArchiveRun> run = ej::ArchiveCards(selector, scope, at, archive, progress);
        if (!run) return std::nullopt;
        auto table = std::make_shared<const AuditTable>(selector, std::move(run->Findings));
        return ShownFindings{table, ArchiveText(*table, run->Counts)};
      },
      [this](const ShownFindings& shown) { ShowFindings(shown); });
}

void MainWindow::VerifyArchive() {
  const std::optional<QString> folder = ChooseArchiveFolder();
  if (!folder) return;
  // The archive is a report folder of its own: it is scanned on the work's thread, and the
  // window's card selector is not touched.
  StartCardWork<ShownFindings>(
      [archive = ToPath(*folder)](ej::CardSelector&, CardPosition,
                                  const CardProgress& progress) -> std::optional<ShownFindings> {
        ej::CardSelector kept;
        kept.Rescan(archive);
        // A folder without any register ends the work with an error naming that folder.
        if (kept.Registry().empty()) throw JournalError(NoRegisterMessage(archive));
        std::optional<VerifyRun> run =
            ej::VerifyArchive(kept, CardScope::kEveryRegister, {}, progress);
        if (!run) return std::nullopt;
        auto table = std::make_shared<const AuditTable>(kept, std::move(run->Findings));
        return ShownFindings{table, VerifyText(*table, run->Cards, CardNames(kept))};
      },
      [this](const ShownFindings& shown) { ShowFindings(shown); });
}

std::optional<QString> MainWindow::ChooseArchiveFolder() {
  std::optional<QString> folder = ChooseFolder(this, "Select the archive folder", archiveFolder_);
  if (!folder) return std::nullopt;
  archiveFolder_ = *folder;
  // A settings file that cannot be written costs only the remembered folder.
  if (const std::optional<QString> error =
          ErrorOf([this] { SaveSetting(ProgramFolder(), kArchiveFolderKey, archiveFolder_); })) {
    ShowErrorBox(this, *error);
  }
  // The folder is returned even when saving it failed.
  return folder;
}

void MainWindow::ShowFindings(const ShownFindings& shown) {
  results_->ShowCheckResult(shown.Lines, [table = shown.Table] { return table; });
  // A caption file can give the status text as a property; otherwise the English text is used,
  // with %1 the errors and %2 the notices.
  const QVariant text = statusBar()->property(kCheckCountProperty);
  statusBar()->showMessage((text.isValid() ? text.toString() : QString("Errors: %1, notices: %2"))
                               .arg(shown.Table->Findings().Errors())
                               .arg(shown.Table->Findings().Notices()));
}

// Reads cards on a thread of their own: nothing may change the card selector meanwhile, so the
// toolbar and the search row wait, and the status bar shows the progress with its Cancel button.
template <typename Result>
void MainWindow::StartCardWork(
    std::function<std::optional<Result>(ej::CardSelector&, CardPosition, const CardProgress&)> work,
    std::function<void(Result)> show) {
  // The work's thread writes the result before it signals that it finished; the window reads it
  // once that signal has come.
  auto result = std::make_shared<std::optional<Result>>();
  // Both lambdas share the optional, so it lives on until show has read it.
  StartCardWork(
      [work = std::move(work), result](ej::CardSelector& selector, CardPosition at,
                                       const CardProgress& progress) {
        *result = work(selector, at, progress);
        // False tells CardWork that the work gave no result.
        return result->has_value();
      },
      [show = std::move(show), result] { show(std::move(**result)); });
}

void MainWindow::StartCardWork(
    std::function<bool(ej::CardSelector&, CardPosition, const CardProgress&)> work,
    std::function<void()> show) {
  const ej::CardSelector& selector = frmSelectECR_Items_->Selector();
  // Nothing starts without a register or while other work runs, so at most one CardWork exists at
  // a time.
  if (selector.SelectedEcr() == nullptr || cardWork_) return;
  // A negative card position, such as -1, becomes 0, the first card.
  const CardPosition at{static_cast<size_t>(selector.SelectedEcrIndex()),
                        static_cast<size_t>(std::max(0, selector.SelectedCardPosition()))};
  // Disabling the toolbar and the row keeps the user from changing the selector that the work's
  // thread reads.
  toolbar_->setEnabled(false);
  pnlReports_->setEnabled(false);
  statusBar()->clearMessage();
  // The bar starts empty: total 0 gives the range 0..1 with the value 0.
  ShowFindProgress(0, 0);
  pnlFindProgress_->show();
  // `at` is bound into the work here, so CardWork passes only the cards and the progress.
  cardWork_ = std::make_unique<CardWork>(
      frmSelectECR_Items_->MutableSelector(),
      [work = std::move(work), at](ej::CardSelector& cards, const CardProgress& progress) {
        return work(cards, at, progress);
      },
      seams_.OnEachCard);
  connect(cardWork_.get(), &CardWork::progressed, this, &MainWindow::ShowFindProgress);
  connect(cardWork_.get(), &CardWork::finished, this, [this, show = std::move(show)] {
    // Taking the work out first makes the window usable before show runs; `ended` keeps the
    // CardWork alive until show has returned.
    const std::unique_ptr<CardWork> ended = CardWorkEnded();
    show();
  });
  connect(cardWork_.get(), &CardWork::failed, this, [this](const QString& message) {
    // The work is taken out and dropped at once, then the error is shown.
    CardWorkEnded();
    ShowErrorBox(this, message);
  });
  // Stopped work shows nothing; the window only takes input again.
  connect(cardWork_.get(), &CardWork::stopped, this, [this] { CardWorkEnded(); });
  cardWork_->Start();
}

void MainWindow::ShowFoundCount(size_t count) {
  const QVariant text = statusBar()->property(kFoundCountProperty);
  // %1 takes the count, giving for example "Found: 12".
  statusBar()->showMessage((text.isValid() ? text.toString() : QString("Found: %1")).arg(count));
}

void MainWindow::ShowFindProgress(int done, int total) {
  auto* bar = pnlFindProgress_->findChild<QProgressBar*>("pbFind");
  // A range of 0..0 would turn the bar into a busy indicator, so the top is at least 1.
  bar->setRange(0, std::max(total, 1));
  bar->setValue(done);
}

std::unique_ptr<CardWork> MainWindow::CardWorkEnded() {
  pnlFindProgress_->hide();
  toolbar_->setEnabled(true);
  pnlReports_->setEnabled(true);
  // Moving the pointer out leaves cardWork_ empty, so Searching() turns false and new work can
  // start.
  return std::move(cardWork_);
}

}  // namespace ej::app
