// The result area under the search row: a stack of pages chosen by the program (their tabs are
// hidden). Page 1 is the report result panel (periodic reports and card histories), page 2 the
// found-entry list beside the panel that shows a chosen entry's text, page 3 the item listing,
// page 4 the table of documents found over many cards beside the panel that shows one of them.
// While no result is shown the pages are hidden and the area stays as empty space, so that the
// search row above keeps its natural height.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "app/table_saving.h"
#include "reports/stats_table.h"
#include "search/found_documents_table.h"
#include "search/found_list.h"

class QListView;
class QStackedWidget;

namespace ej::app {

class FoundDocumentsModel;
class FoundEntriesModel;
class ResultPanel;
class StatsResult;
class TablePane;

enum class ResultPage {
  kEmpty = 0,
  kReport = 1,
  kFoundEntries = 2,
  kListing = 3,
  kFoundDocuments = 4,
  kStatistics = 5
};

class ResultArea : public QWidget {
  Q_OBJECT

 public:
  explicit ResultArea(QWidget* parent = nullptr);

  // Selects the empty page and hides the pages; what they hold stays.
  void Hide();
  // Selects the page and shows the area.
  void ShowPage(ResultPage page);
  // Selects the page without showing a hidden area.
  void SelectPage(ResultPage page);

  // The report result panel's lines, on page 1, shown.
  void ShowReportResult(const std::vector<std::string>& lines);
  // The findings of a check on page 1: lines wider than a receipt, printed full width.
  void ShowCheckResult(const std::vector<std::string>& lines, TableProvider table);
  // Empties the report result panel, selects the empty page and hides the area.
  void ClearReportResult();
  // Empties the found entries and the two item result panels.
  void ClearItemResults();

  // The found entries, on page 2, shown.
  void ShowFoundEntries(FoundList entries, TableProvider table);
  int FoundEntryCount() const;
  // REQUIRES: 0 <= row < FoundEntryCount().
  const FoundView& FoundEntry(int row) const;
  const FoundList& FoundEntries() const;
  // The chosen entry's text, beside the list, from its top.
  void ShowEntryText(const std::vector<std::string>& lines);
  // The item listing, on page 3, shown.
  void ShowListing(const std::vector<std::string>& lines, TableProvider table);

  // The documents found, on page 4, shown; the previous ones stay until then.
  void ShowFoundDocuments(std::shared_ptr<const FoundDocumentsTable> table);
  // The chosen document's text, beside the table, from its top.
  void ShowDocumentText(const std::vector<std::string>& lines);
  // Empties the table of documents found and the panel beside it.
  void ClearFoundDocuments();

  // A statistics view's chart and table, on page 5, shown.
  void ShowStatistics(std::shared_ptr<const StatsTable> table);
  void ClearStatistics();

 signals:
  // A found entry was chosen, by the mouse or the arrow keys.
  void foundEntryChosen(int row);
  // A found document was chosen, by the mouse or the arrow keys.
  void foundDocumentChosen(const FoundDocument& document);

 private:
  QWidget* NewFoundEntriesPage();
  QWidget* NewFoundDocumentsPage();

  QStackedWidget* pcResult_;
  ResultPanel* frmResult_;
  QListView* lbReceipts_;
  FoundEntriesModel* foundEntries_;
  ResultPanel* frmResultByItems_;
  ResultPanel* frmResultListing_;
  TablePane* foundTable_;
  StatsResult* frmStats_;
  FoundDocumentsModel* foundDocuments_;
  ResultPanel* frmResultFind_;
};

}  // namespace ej::app
