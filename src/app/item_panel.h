// The "by items" panel: the six criteria, the name field and VAT letter, the name mode and the
// listing switch, the range of the search, and "Search items". It keeps the enabled states of
// its inputs and reads them into the core's ItemSearchInputs; the owner runs the search.
#pragma once

#include <QWidget>

#include "app/range_inputs.h"
#include "app/search_panel.h"
#include "journal/report_choices.h"
#include "search/item_search.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ej::app {

class ItemPanel : public SearchPanelWidget {
  Q_OBJECT

 public:
  explicit ItemPanel(QWidget* parent = nullptr);

  ItemSearchInputs ReadInputs() const;
  // The date pickers, each shown only when its date is set.
  void SetPeriod(const CardPeriod& period) override;
  // The two number lists: every number, the first selected in From and the last in To.
  void SetNumbers(const std::vector<std::string>& numbers);

  // The search button, which Ctrl+Enter clicks while the panel is shown.
  QPushButton* SearchButton() const override { return btnSearchItems_; }

 signals:
  void criterionClicked();

 private:
  // A criterion chosen: enables the inputs it uses (eItemName, cbVAT, chExcise and the name
  // forms), then raises criterionClicked (the owner clears the results). A range chosen only
  // enables its inputs.
  void EnableCriterionInputs(bool name, bool vat, bool listing);
  void EnableRangeInputs(bool numbers);

  QRadioButton* rbItemName_;
  QRadioButton* rbVAT_;
  QRadioButton* rbItemVAT_;
  QRadioButton* rbCancelled_;
  QRadioButton* rbNoFiscalReceipts_;
  QRadioButton* rbReports_;
  QLineEdit* eItemName_;
  QComboBox* cbVAT_;
  QCheckBox* chExcise_;
  QRadioButton* rbFullName_;
  QRadioButton* rbConstName_;
  QRadioButton* rbByRptNUmItems_;
  QRadioButton* rbByPeriodItems_;
  QLabel* lblFromRptNumItems_;
  QLabel* lblToRptNumItems_;
  QLabel* lblFromDate_;
  QLabel* lblToDate_;
  RangeInputs range_;  // dtpFromDate, dtpToDate, cbFromRptNumItems, cbToRptNumItems
  QPushButton* btnSearchItems_;
};

}  // namespace ej::app
