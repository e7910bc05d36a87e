/*
 * Builds the report search panel: three exclusive selections (one month from a list, a date
 * period, a range of report numbers) beside a choice of full or short form, and the search button.
 * Clicking a selection calls EnableSelectionInputs, which enables only that selection's inputs and
 * forces the full form for a month. The owner fills the lists through SetMonths, SetNumbers and
 * SetPeriod, listens to searchClicked, and then calls ReadInputs, which turns the checked buttons,
 * the month text and the four range inputs into ReportSearchInputs.
 */
#include "app/report_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "app/display_text.h"
#include "app/panel_widgets.h"
#include "app/range_inputs.h"

namespace ej::app {

ReportPanel::ReportPanel(QWidget* parent) : SearchPanelWidget(parent) {
  setObjectName("pnlByReports");
  auto* gbTypeReport = Named<QGroupBox>("gbTypeReport", this);
  rbByMonth_ = Named<QRadioButton>("rbByMonth", gbTypeReport);
  cbByMonth_ = NewChoiceList("cbByMonth", gbTypeReport);
  rbByPeriod_ = Named<QRadioButton>("rbByPeriod", gbTypeReport);
  // The period starts checked, so the EnableSelectionInputs call after the layout must enable the
  // period inputs to match.
  rbByPeriod_->setChecked(true);
  lblFromDateReport_ = Named<QLabel>("lblFromDateReport", gbTypeReport);
  lblToDateReport_ = Named<QLabel>("lblToDateReport", gbTypeReport);
  // The pickers and lists belong to the group box as their parent; range_ only keeps pointers to
  // them for ReadInto, ShowPeriod and FillNumbers.
  range_.FromDate = NewDatePicker("dtpFromDateReport", gbTypeReport);
  range_.ToDate = NewDatePicker("dtpToDateReport", gbTypeReport);
  rbByNumber_ = Named<QRadioButton>("rbByNumber", gbTypeReport);
  lblFromNumReport_ = Named<QLabel>("lblFromNumReport", gbTypeReport);
  lblToNumReport_ = Named<QLabel>("lblToNumReport", gbTypeReport);
  range_.FromNumber = NewChoiceList("cbFromReportNum", gbTypeReport);
  range_.ToNumber = NewChoiceList("cbToReportNum", gbTypeReport);
  auto* type = new QGridLayout(gbTypeReport);
  type->setVerticalSpacing(2);
  type->addWidget(rbByMonth_, 0, 0);
  type->addWidget(cbByMonth_, 0, 1, 1, 2);
  type->addWidget(rbByPeriod_, 1, 0);
  type->addWidget(lblFromDateReport_, 1, 1, Qt::AlignRight);
  type->addWidget(range_.FromDate, 1, 2);
  type->addWidget(lblToDateReport_, 1, 3, Qt::AlignRight);
  type->addWidget(range_.ToDate, 1, 4);
  type->addWidget(rbByNumber_, 2, 0);
  type->addWidget(lblFromNumReport_, 2, 1, Qt::AlignRight);
  type->addWidget(range_.FromNumber, 2, 2);
  type->addWidget(lblToNumReport_, 2, 3, Qt::AlignRight);
  type->addWidget(range_.ToNumber, 2, 4);
  // The empty column 5 takes all extra width, so the labels and inputs keep their natural sizes at
  // the left.
  type->setColumnStretch(5, 1);

  auto* gbTypeData = Named<QGroupBox>("gbTypeData", this);
  rbShort_ = Named<QRadioButton>("rbShort", gbTypeData);
  rbFull_ = Named<QRadioButton>("rbFull", gbTypeData);
  rbFull_->setChecked(true);
  auto* form = new QVBoxLayout(gbTypeData);
  form->addWidget(rbShort_);
  form->addWidget(rbFull_);
  form->addStretch();

  // The selection and the form are grouped apart, so choosing a selection leaves the chosen form
  // checked.
  Exclusive(this, {rbByMonth_, rbByPeriod_, rbByNumber_});
  Exclusive(this, {rbShort_, rbFull_});

  btnSearchReports_ = Named<QPushButton>("btnSearchReports", this);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->addWidget(gbTypeReport, 0, 0, 2, 1);
  layout->addWidget(gbTypeData, 0, 1);
  layout->addWidget(btnSearchReports_, 1, 1, Qt::AlignRight | Qt::AlignBottom);
  layout->setColumnStretch(0, 1);
  EnableSelectionInputs(false, true, false);

  // These run on clicked, not toggled: a setChecked call from code does not emit clicked and so
  // leaves the enabled states alone.
  connect(rbByMonth_, &QRadioButton::clicked, this,
          [this] { EnableSelectionInputs(true, false, false); });
  connect(rbByPeriod_, &QRadioButton::clicked, this,
          [this] { EnableSelectionInputs(false, true, false); });
  connect(rbByNumber_, &QRadioButton::clicked, this,
          [this] { EnableSelectionInputs(false, false, true); });
  connect(btnSearchReports_, &QPushButton::clicked, this, &SearchPanelWidget::searchClicked);
}

// Example: a month click, (true, false, false), disables the dates and numbers, enables the month
// list, checks rbFull and disables rbShort. Full is checked before short is disabled, so short
// never stays checked while it cannot be clicked.
void ReportPanel::EnableSelectionInputs(bool month, bool period, bool numbers) {
  SetEnabled({lblFromDateReport_, lblToDateReport_, range_.FromDate, range_.ToDate}, period);
  SetEnabled({lblFromNumReport_, lblToNumReport_, range_.FromNumber, range_.ToNumber}, numbers);
  cbByMonth_->setEnabled(month);
  if (month) rbFull_->setChecked(true);
  rbShort_->setEnabled(!month);
}

// The exclusive group leaves at most one selection checked; if none were, Selection keeps its
// default from ReportSearchInputs. The month text and the range are read whatever the selection.
ReportSearchInputs ReportPanel::ReadInputs() const {
  ReportSearchInputs in;
  if (rbByMonth_->isChecked()) in.Selection = ReportSelection::kByMonth;
  if (rbByPeriod_->isChecked()) in.Selection = ReportSelection::kByPeriod;
  if (rbByNumber_->isChecked()) in.Selection = ReportSelection::kByNumber;
  in.Full = rbFull_->isChecked();
  in.MonthText = ToJournal(cbByMonth_->currentText());
  range_.ReadInto(in);
  return in;
}

void ReportPanel::SetPeriod(const CardPeriod& period) { range_.ShowPeriod(period); }

void ReportPanel::SetMonths(const std::vector<std::string>& months) {
  // An empty month list gets no selection (-1); otherwise its first entry is selected.
  FillChoices(cbByMonth_, months, months.empty() ? -1 : 0);
}

void ReportPanel::SetNumbers(const std::vector<std::string>& numbers, std::optional<size_t> to) {
  range_.FillNumbers(numbers, to);
}

}  // namespace ej::app
