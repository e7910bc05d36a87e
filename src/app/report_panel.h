// The "by reports" panel: one month, a period or a range of report numbers, in full or short
// form, and "Search reports". It keeps the enabled states of its inputs and reads them into the
// core's ReportSearchInputs; the owner runs the search.
#pragma once

#include <QWidget>
#include <optional>

#include "app/range_inputs.h"
#include "app/search_panel.h"
#include "journal/report_choices.h"
#include "reports/report_selection.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ej::app {

class ReportPanel : public SearchPanelWidget {
  Q_OBJECT

 public:
  explicit ReportPanel(QWidget* parent = nullptr);

  ReportSearchInputs ReadInputs() const;
  // The date pickers, each shown only when its date is set.
  void SetPeriod(const CardPeriod& period) override;
  // The month list (first entry selected) and the two number lists: the first entry selected in
  // From, entry `to` in To (none when nothing).
  void SetMonths(const std::vector<std::string>& months);
  void SetNumbers(const std::vector<std::string>& numbers, std::optional<size_t> to);

  // The search button, which Ctrl+Enter clicks while the panel is shown.
  QPushButton* SearchButton() const override { return btnSearchReports_; }

 private:
  // A selection chosen enables its inputs; the month form is always full.
  void EnableSelectionInputs(bool month, bool period, bool numbers);

  QRadioButton* rbByMonth_;
  QComboBox* cbByMonth_;
  QRadioButton* rbByPeriod_;
  QLabel* lblFromDateReport_;
  QLabel* lblToDateReport_;
  QRadioButton* rbByNumber_;
  QLabel* lblFromNumReport_;
  QLabel* lblToNumReport_;
  RangeInputs range_;  // dtpFromDateReport, dtpToDateReport, cbFromReportNum, cbToReportNum
  QRadioButton* rbShort_;
  QRadioButton* rbFull_;
  QPushButton* btnSearchReports_;
};

}  // namespace ej::app
