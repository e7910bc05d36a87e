// The result area under the search row: a stack of pages chosen by the program (their tabs are
// hidden). Page 1 is the report result panel (periodic reports and card histories), page 2 the
// found-entry list beside the panel that shows a chosen entry's text, page 3 the item listing.
// While no result is shown the pages are hidden and the area stays as empty space, so that the
// search row above keeps its natural height.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "search/found_list.h"

class QListView;
class QStackedWidget;

namespace ej::app {

class FoundEntriesModel;
class ResultPanel;

enum class ResultPage { kEmpty = 0, kReport = 1, kFoundEntries = 2, kListing = 3 };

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
  ResultPage CurrentPage() const;

  // The report result panel's lines, on page 1, shown.
  void ShowReportResult(const std::vector<std::string>& lines);
  // Empties the report result panel, selects the empty page and hides the area.
  void ClearReportResult();
  // Empties the found entries and the two item result panels.
  void ClearItemResults();

  // The found entries, on page 2, shown.
  void ShowFoundEntries(FoundList entries);
  int FoundEntryCount() const;
  // REQUIRES: 0 <= row < FoundEntryCount().
  const FoundView& FoundEntry(int row) const;
  // The chosen entry's text, beside the list, from its top.
  void ShowEntryText(const std::vector<std::string>& lines);
  // The item listing, on page 3, shown.
  void ShowListing(const std::vector<std::string>& lines);

 signals:
  // A found entry was chosen, by the mouse or the arrow keys.
  void foundEntryChosen(int row);

 private:
  QWidget* NewFoundEntriesPage();

  QStackedWidget* pcResult_;
  ResultPanel* frmResult_;
  QListView* lbReceipts_;
  FoundEntriesModel* foundEntries_;
  ResultPanel* frmResultByItems_;
  ResultPanel* frmResultListing_;
};

}  // namespace ej::app
