// The main window: the mode toolbar, the report folder row, the card selector beside the item or
// report panel, and the result area. It runs the searches through the core and shows what comes
// back; a change of the card selector's selection clears every result that pointed into it.
#pragma once

#include <QMainWindow>
#include <optional>

#include "common/range_messages.h"
#include "reports/report_context.h"

class QLineEdit;
class QToolButton;

namespace ej::app {

class CardSelectorFrame;
class ItemPanel;
class ReportPanel;
class ResultArea;

// The search panel beside the card selector.
enum class SearchPanel { kItems, kReports };

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The report folder is the one saved in the settings file, unless the command line gives one
  // for this run.
  explicit MainWindow(std::optional<QString> commandLineFolder = std::nullopt,
                      QWidget* parent = nullptr);

  QString ReportFolder() const { return reportFolder_; }
  // The two range errors' texts: the caption translation's, read from Strings.ini at start.
  void SetMessages(RangeMessages messages) { messages_ = std::move(messages); }
  // The "today" of periodic reports; the current local time unless a test sets it.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  CardSelectorFrame* CardSelector() const { return frmSelectECR_Items_; }

 private:
  QWidget* NewToolbar();
  QWidget* NewSettingsRow();
  QSize SearchModesMinimumSize();
  void AddSearchKeys();

  // The three modes.
  void btnSettingsClick();
  void btnByItemsClick();
  void btnByReportClick();
  void EnterSearchMode(SearchPanel panel);
  // The folder button: takes the typed folder, offers the folder dialog, saves the choice.
  void BitBtn1Click();

  void btnSearchItemsClick();
  void btnSearchReportsClick();
  // Shows the document or control copy of the found entry in `row`.
  void lbReceiptsClick(int row);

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
  RangeMessages messages_;
  Clock clock_;

  QToolButton* btnSettings_;
  QWidget* pnlSettings_;
  QLineEdit* eRptFolder_;
  QWidget* pnlReports_;
  CardSelectorFrame* frmSelectECR_Items_;
  ItemPanel* pnlByItems_;
  ReportPanel* pnlByReports_;
  ResultArea* results_;
};

}  // namespace ej::app
