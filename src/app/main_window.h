// The main window: the mode toolbar, the report folder row, the card selector beside the item or
// report panel, and the result pages. It wires the card selector's three events, runs the
// searches through the core and shows what comes back.
#pragma once

#include <QMainWindow>
#include <optional>
#include <string>
#include <vector>

#include "common/date_time.h"
#include "common/range_messages.h"
#include "reports/report_context.h"

class QLineEdit;
class QListView;
class QModelIndex;
class QStackedWidget;
class QToolButton;

namespace ej::app {

class CardSelectorFrame;
class FoundEntriesModel;
class ItemPanel;
class ReportPanel;
class ResultPanel;

// The pages of the result area, chosen by the program (their tabs are hidden).
enum ResultPage { kEmptyPage = 0, kReportPage = 1, kFoundEntriesPage = 2, kListingPage = 3 };

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The report folder is the one saved in the settings file, unless the command line gives one
  // for this run.
  explicit MainWindow(std::optional<QString> commandLineFolder = std::nullopt,
                      QWidget* parent = nullptr);
  ~MainWindow() override;

  // The three modes.
  void btnSettingsClick();
  void btnByItemsClick();
  void btnByReportClick();

  // The folder button: takes the typed folder, offers the folder dialog, saves the choice.
  void BitBtn1Click();

  void btnSearchItemsClick();
  void btnSearchReportsClick();
  // Shows the document or control copy of the found entry in `row`.
  void lbReceiptsClick(int row);

  // Empties the found entries and the two item result panels.
  void ClearResults();
  // Empties the report result panel and hides the result area.
  void ClearReportResult();
  void ShowReportResult(const std::vector<std::string>& lines);
  // The card selector's OnReportRange: the date pickers of both panels and the lists.
  void CardRangeChanged(DateTime fromDate, DateTime toDate);
  // The month list and the four report-number lists of the selected card.
  void FillReportChoices();
  // 0: the item panel, 1: the report panel.
  void ShowSearchPanel(int which);

  QString ReportFolder() const { return reportFolder_; }
  // The two range errors' texts, which the caption translation replaces.
  const RangeMessages& Messages() const { return messages_; }
  void SetMessages(RangeMessages messages) { messages_ = std::move(messages); }
  // The "today" of periodic reports; the current local time unless a test sets it.
  void SetClock(Clock clock) { clock_ = std::move(clock); }

  CardSelectorFrame* CardSelector() const { return frmSelectECR_Items_; }
  FoundEntriesModel* FoundEntries() const { return foundEntries_; }

 private:
  QWidget* NewToolbar();
  QWidget* NewSettingsRow();
  QWidget* NewResultArea();
  QSize SearchModesMinimumSize();
  void EnterSearchMode(int panel, std::function<void()> clearResults);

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
  QStackedWidget* pcResult_;
  ResultPanel* frmResult_;
  QListView* lbReceipts_;
  FoundEntriesModel* foundEntries_;
  ResultPanel* frmResultByItems_;
  ResultPanel* frmResultListing_;
};

}  // namespace ej::app
