/*
 * Builds the by-items panel: six criterion buttons, the name field and VAT list, a group of name
 * options, and a range box. The range box switches between report-number lists and date pickers.
 * Clicking a criterion enables just the inputs that the constructor's table lists for it, then
 * emits criterionClicked. ReadInputs turns the checked buttons and inputs into ItemSearchInputs,
 * with range_ filling in the range. range_ holds the range's four inputs, which SetPeriod and
 * SetNumbers fill.
 */
#include "app/item_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/display_text.h"
#include "app/name_field.h"
#include "app/panel_widgets.h"
#include "app/range_inputs.h"
#include "journal/report.h"

namespace ej::app {

ItemPanel::ItemPanel(QWidget* parent) : SearchPanelWidget(parent) {
  setObjectName("pnlByItems");
  rbItemName_ = Named<QRadioButton>("rbItemName", this);
  rbVAT_ = Named<QRadioButton>("rbVAT", this);
  rbItemVAT_ = Named<QRadioButton>("rbItemVAT", this);
  rbCancelled_ = Named<QRadioButton>("rbCancelled", this);
  rbNoFiscalReceipts_ = Named<QRadioButton>("rbNoFiscalReceipts", this);
  rbReports_ = Named<QRadioButton>("rbReports", this);
  // VAT is the starting criterion, so the name field, which VAT does not use, starts disabled.
  rbVAT_->setChecked(true);
  eItemName_ = NewNameField("eItemName", this);
  eItemName_->setEnabled(false);
  cbVAT_ = NewChoiceList("cbVAT", this);
  // One item per letter, so ReadInputs can take the first character of the current text as the
  // letter.
  for (const char letter : kVatLetters) cbVAT_->addItem(QString(QChar(letter)));

  auto* gbItemsSearch = Named<QGroupBox>("gbItemsSearch", this);
  chExcise_ = Named<QCheckBox>("chExcise", gbItemsSearch);
  rbFullName_ = Named<QRadioButton>("rbFullName", gbItemsSearch);
  rbConstName_ = Named<QRadioButton>("rbConstName", gbItemsSearch);
  rbFullName_->setChecked(true);
  auto* nameBox = new QVBoxLayout(gbItemsSearch);
  nameBox->setSpacing(2);
  nameBox->addWidget(chExcise_);
  nameBox->addWidget(rbFullName_);
  nameBox->addWidget(rbConstName_);

  auto* rangeBox = new QWidget(this);
  rangeBox->setObjectName("Panel2");
  rbByRptNUmItems_ = Named<QRadioButton>("rbByRptNUmItems", rangeBox);
  rbByPeriodItems_ = Named<QRadioButton>("rbByPeriodItems", rangeBox);
  rbByPeriodItems_->setChecked(true);
  lblFromRptNumItems_ = Named<QLabel>("lblFromRptNumItems", rangeBox);
  lblToRptNumItems_ = Named<QLabel>("lblToRptNumItems", rangeBox);
  // range_ keeps these four inputs for ReadInto, ShowPeriod and FillNumbers.
  range_.FromNumber = NewChoiceList("cbFromRptNumItems", rangeBox);
  range_.ToNumber = NewChoiceList("cbToRptNumItems", rangeBox);
  lblFromDate_ = Named<QLabel>("lblFromDate", rangeBox);
  lblToDate_ = Named<QLabel>("lblToDate", rangeBox);
  range_.FromDate = NewDatePicker("dtpFromDate", rangeBox);
  range_.ToDate = NewDatePicker("dtpToDate", rangeBox);
  auto* range = new QGridLayout(rangeBox);
  range->setContentsMargins(0, 0, 0, 0);
  range->setVerticalSpacing(2);
  // Column 0 is only an indent: the labels and inputs in columns 1 and 2 sit under the radio
  // buttons that span all three columns.
  range->setColumnMinimumWidth(0, 12);
  range->addWidget(rbByRptNUmItems_, 0, 0, 1, 3);
  range->addWidget(lblFromRptNumItems_, 1, 1);
  range->addWidget(range_.FromNumber, 1, 2);
  range->addWidget(lblToRptNumItems_, 2, 1);
  range->addWidget(range_.ToNumber, 2, 2);
  range->addWidget(rbByPeriodItems_, 3, 0, 1, 3);
  range->addWidget(lblFromDate_, 4, 1);
  range->addWidget(range_.FromDate, 4, 2);
  range->addWidget(lblToDate_, 5, 1);
  range->addWidget(range_.ToDate, 5, 2);
  range->setColumnStretch(2, 1);
  // Period is the starting range, so the number lists start disabled.
  EnableRangeInputs(false);

  Exclusive(this, {rbItemName_, rbVAT_, rbItemVAT_, rbCancelled_, rbNoFiscalReceipts_, rbReports_});
  Exclusive(this, {rbFullName_, rbConstName_});
  Exclusive(this, {rbByRptNUmItems_, rbByPeriodItems_});

  btnSearchItems_ = Named<QPushButton>("btnSearchItems", this);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setVerticalSpacing(2);
  layout->addWidget(rbItemName_, 0, 0);
  layout->addWidget(rbVAT_, 1, 0);
  layout->addWidget(rbItemVAT_, 2, 0);
  layout->addWidget(rbCancelled_, 3, 0);
  layout->addWidget(rbNoFiscalReceipts_, 4, 0);
  layout->addWidget(rbReports_, 5, 0);
  layout->addWidget(eItemName_, 0, 1);
  layout->addWidget(cbVAT_, 1, 1, Qt::AlignLeft);
  // The name options span rows 2 to 5, beside the last four criteria. The range box below spans
  // every row in the stretching column 2.
  layout->addWidget(gbItemsSearch, 2, 1, 4, 1);
  layout->addWidget(btnSearchItems_, 6, 1);
  layout->addWidget(rangeBox, 0, 2, 7, 1, Qt::AlignTop);
  layout->setColumnStretch(2, 1);
  // Row 6 takes the spare height, keeping the rows above compact.
  layout->setRowStretch(6, 1);
  setTabOrder(rbReports_, eItemName_);
  setTabOrder(eItemName_, cbVAT_);

  // What each criterion uses: the name, the VAT letter, the listing's name forms.
  const struct {
    QRadioButton* button;
    bool name, vat, listing;
  } criteria[] = {
      {rbItemName_, true, false, true},
      {rbVAT_, false, true, false},
      {rbItemVAT_, true, true, false},
      {rbCancelled_, false, false, false},
      {rbNoFiscalReceipts_, false, false, false},
      {rbReports_, false, false, false},
  };
  for (const auto& c : criteria) {
    // c is copied into the lambda because the criteria array ends with the constructor.
    connect(c.button, &QRadioButton::clicked, this,
            [this, c] { EnableCriterionInputs(c.name, c.vat, c.listing); });
  }
  // Choosing a range only switches inputs; it emits no criterionClicked.
  connect(rbByRptNUmItems_, &QRadioButton::clicked, this, [this] { EnableRangeInputs(true); });
  connect(rbByPeriodItems_, &QRadioButton::clicked, this, [this] { EnableRangeInputs(false); });
  connect(btnSearchItems_, &QPushButton::clicked, this, &SearchPanelWidget::searchClicked);
  connect(eItemName_, &QLineEdit::returnPressed, btnSearchItems_, &QPushButton::click);
}

void ItemPanel::EnableCriterionInputs(bool name, bool vat, bool listing) {
  eItemName_->setEnabled(name);
  cbVAT_->setEnabled(vat);
  SetEnabled({chExcise_, rbFullName_, rbConstName_}, listing);
  emit criterionClicked();
}

void ItemPanel::EnableRangeInputs(bool numbers) {
  // The number inputs and the date inputs are always enabled opposite to each other.
  SetEnabled({lblFromRptNumItems_, lblToRptNumItems_, range_.FromNumber, range_.ToNumber}, numbers);
  SetEnabled({lblFromDate_, lblToDate_, range_.FromDate, range_.ToDate}, !numbers);
}

ItemSearchInputs ItemPanel::ReadInputs() const {
  ItemSearchInputs in;
  // Later checks overwrite earlier ones. If none is checked, Criterion keeps its default from
  // ItemSearchInputs.
  if (rbItemName_->isChecked()) in.Criterion = ItemCriterion::kItemName;
  if (rbVAT_->isChecked()) in.Criterion = ItemCriterion::kVat;
  if (rbItemVAT_->isChecked()) in.Criterion = ItemCriterion::kItemVat;
  if (rbCancelled_->isChecked()) in.Criterion = ItemCriterion::kCancelled;
  if (rbNoFiscalReceipts_->isChecked()) in.Criterion = ItemCriterion::kNonFiscal;
  if (rbReports_->isChecked()) in.Criterion = ItemCriterion::kReports;
  // Mode and Listing are read even when their inputs are disabled.
  in.Mode = rbConstName_->isChecked() ? NameMode::kConstName : NameMode::kFullName;
  in.Listing = chExcise_->isChecked();
  // ToJournal gives the letter in the journal's encoding, and front() takes its first character.
  in.VatLetter = ToJournal(cbVAT_->currentText()).front();
  in.NameText = ToJournal(eItemName_->text());
  // True whenever the period button is not checked.
  in.ByNumbers = !rbByPeriodItems_->isChecked();
  range_.ReadInto(in);
  return in;
}

void ItemPanel::SetPeriod(const CardPeriod& period) { range_.ShowPeriod(period); }

void ItemPanel::SetNumbers(const std::vector<std::string>& numbers) {
  // Example: with five numbers, To selects index 4. An empty list passes no index, so size() - 1
  // never wraps around.
  range_.FillNumbers(numbers, numbers.empty() ? std::nullopt : std::optional(numbers.size() - 1));
}

}  // namespace ej::app
