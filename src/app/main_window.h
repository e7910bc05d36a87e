// The main window: the mode toolbar, the report folder row, the card selector beside the item or
// report panel, and the result area. It runs the searches through the core and shows what comes
// back; a change of the card selector's selection clears every result that pointed into it.
#pragma once

#include <QMainWindow>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/card_work.h"
#include "app/window_modes.h"
#include "common/range_messages.h"
#include "files/ini_file.h"
#include "journal/card_scope.h"
#include "reports/audit_table.h"
#include "reports/report_context.h"

class QLineEdit;
class QToolButton;

namespace ej::app {

class CardSelectorFrame;
class FindPanel;
class StatsPanel;
class ItemPanel;
class ReportPanel;
class SearchPanelWidget;
class ResultArea;

// What a test gives a window instead of the real thing.
struct WindowSeams {
  // The folder of the settings file; empty: the per-user one (ProgramDataFolder).
  std::filesystem::path ProgramFolder;
  // Runs on the thread of work over many cards before each card.
  BeforeEachCard OnEachCard;
};

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The report folder is the one saved in the settings file, unless the command line gives one
  // for this run.
  explicit MainWindow(std::optional<QString> commandLineFolder = std::nullopt,
                      WindowSeams seams = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // Whether a search over many cards is running (the window waits for it to end).
  bool Searching() const { return cardWork_ != nullptr; }

  QString ReportFolder() const { return reportFolder_; }
  // Every caption and message text from a caption file (Strings.ini is read at start), and the
  // minimum size that the new texts need.
  void UseCaptions(const IniFile& captions);
  // The "today" of periodic reports; the current local time unless a test sets it.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  CardSelectorFrame* CardSelector() const { return frmSelectECR_Items_; }

 private:
  QWidget* NewToolbar();
  QWidget* NewSettingsRow();
  QWidget* NewFindProgress();
  void FitSearchModes();
  // "Found: 12" in the status bar, in the caption file's words.
  void ShowFoundCount(size_t count);
  void AddSearchKeys();

  // A mode's button: the settings row, or a search mode with its panel.
  void EnterMode(const WindowMode& mode);
  void EnterSettingsMode();
  void EnterSearchMode(SearchPanel panel);
  // The folder button: takes the typed folder, offers the folder dialog, saves the choice.
  void ChooseReportFolder();
  std::filesystem::path ProgramFolder() const;

  // The item panel's search: the found entries, the item result or the listing.
  void SearchItems();
  // The report panel's search: the periodic report of the chosen selection.
  void MakePeriodicReport();
  // Starts the search over the scope's cards; its end shows the documents found, or the error.
  void SearchDocuments();
  // "Show": the figures of the chosen view over the scope's cards.
  void ComputeStatistics();
  // The check button: the findings of the cards of the scope in the report result panel.
  void CheckCards(CardScope scope);
  // The archive button: the scope's cards into an archive folder the user chooses (the one of
  // the last time first); the files copied and the counts in the report result panel.
  void ArchiveCards(CardScope scope);
  // Verify archive: a chosen archive folder against its sums, and until when each card must be
  // kept.
  void VerifyArchive();
  // The folder dialog, started at the archive folder of the last time; the choice is saved.
  std::optional<QString> ChooseArchiveFolder();
  // Findings with the lines the report result panel shows of them (a check, an archive run, a
  // verification), their table saved as CSV and Excel, and their count in the status bar.
  struct ShownFindings {
    std::shared_ptr<const AuditTable> Table;
    std::vector<std::string> Lines;
  };
  void ShowFindings(const ShownFindings& shown);
  // Runs work(selector, the chosen card, progress) over cards beside the window, then
  // show(result); nothing while other work runs or without a card. The work gives nothing when
  // it was stopped.
  template <typename Result>
  void StartCardWork(
      std::function<std::optional<Result>(ej::CardSelector&, CardPosition, const CardProgress&)>
          work,
      std::function<void(Result)> show);
  // The same with the work keeping its own result, and `show` showing it.
  void StartCardWork(std::function<bool(ej::CardSelector&, CardPosition, const CardProgress&)> work,
                     std::function<void()> show);
  // The work ended: the window takes input again and owns what the work left.
  std::unique_ptr<CardWork> CardWorkEnded();
  void ShowFindProgress(int done, int total);
  // Shows the document or control copy of the found entry in `row`.
  void ShowFoundEntry(int row);

  // Empties the found entries and the two item result panels.
  void ClearResults();
  // After a change of the card selector's selection: no result of the old one stays, and both
  // panels show the chosen card's period and lists.
  void SelectionChanged();
  // The date pickers of both panels, then the lists.
  void CardRangeChanged();
  // The month list and the four report-number lists of the chosen card.
  void FillReportChoices();
  void ShowSearchPanel(SearchPanel which);

  QString reportFolder_;
  QString archiveFolder_;  // where cards were archived the last time
  RangeMessages messages_;
  Clock clock_;

  QToolButton* btnSettings_;
  QWidget* pnlSettings_;
  QLineEdit* eRptFolder_;
  QWidget* pnlReports_;
  CardSelectorFrame* frmSelectECR_Items_;
  ItemPanel* pnlByItems_;
  ReportPanel* pnlByReports_;
  FindPanel* pnlFind_;
  StatsPanel* pnlStats_;
  std::array<SearchPanelWidget*, 4> panels_;  // the four, by SearchPanel
  ResultArea* results_;
  QWidget* toolbar_;
  QWidget* pnlFindProgress_;
  WindowSeams seams_;
  std::unique_ptr<CardWork> cardWork_;
};

}  // namespace ej::app
