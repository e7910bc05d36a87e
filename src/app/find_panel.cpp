/*
 * Builds the Find panel's inputs and layout and wires the Find button, and Enter in each eFind
 * field, to searchClicked. ReadCriteria turns what was typed into FindCriteria. NewField makes
 * each line edit: it attaches a validator and, for a nonzero width, fixes the field's width.
 * ReadCriteria reads those fields through FieldValue, so an empty field sets no bound and an
 * unfinished one throws JournalError. The scope box and the optional period are helpers that the
 * panel only places and queries.
 */
#include "app/find_panel.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/display_text.h"
#include "app/panel_widgets.h"
#include "app/range_inputs.h"
#include "app/scope_inputs.h"
#include "app/typed_validators.h"
#include "common/journal_error.h"
#include "common/typed_values.h"

namespace ej::app {
namespace {

// The field's value read by `read`; nothing for an empty field. A value not yet complete ("12:")
// is an error that quotes it.
template <typename Read>
auto FieldValue(const QLineEdit* field, const char* what, Read&& read)
    -> decltype(read(std::string())) {
  // Trimming first means a field holding only spaces counts as empty and gives no value rather
  // than an error.
  const std::string text = field->text().trimmed().toStdString();
  if (text.empty()) return std::nullopt;
  // `read` yields an empty optional for text it cannot take, and that falls through to the throw.
  if (auto value = read(text)) return value;
  throw JournalError(std::string("The ") + what + " '" + text + "' is not complete");
}

// toInt clears ok for text that is not a number or for a value beyond int's range, so FieldValue
// reports the field as not complete.
std::optional<int32_t> NumberOf(const std::string& text) {
  bool ok = false;
  const int number = QString::fromStdString(text).toInt(&ok);
  return ok ? std::optional<int32_t>(number) : std::nullopt;
}

}  // namespace

FindPanel::FindPanel(QWidget* parent) : SearchPanelWidget(parent) {
  setObjectName("pnlFind");
  gbFindScope_ = new ScopeBox("Find", this);
  period_ = std::make_unique<OptionalPeriod>("Find", this);

  // Width 0 leaves the text field unfixed, so it can fill the six grid columns it spans.
  eFindText_ = NewField("eFindText", new JournalTextValidator(this), 0);
  eFindText_->setMaxLength(static_cast<int>(kFindTextLength));
  eFindTotal_ = NewField("eFindTotal", new AmountValidator(this), 8);
  eFindTotalMin_ = NewField("eFindTotalMin", new AmountValidator(this), 8);
  eFindTotalMax_ = NewField("eFindTotalMax", new AmountValidator(this), 8);
  eFindTimeFrom_ = NewField("eFindTimeFrom", new TimeValidator(this), 5);
  eFindTimeTo_ = NewField("eFindTimeTo", new TimeValidator(this), 5);
  // One validator serves both receipt fields. It is parented to the panel, and its lower bound of
  // 0 keeps a minus sign out.
  auto* numbers = new QIntValidator(0, std::numeric_limits<int>::max(), this);
  eFindReceiptFrom_ = NewField("eFindReceiptFrom", numbers, 8);
  eFindReceiptTo_ = NewField("eFindReceiptTo", numbers, 8);
  for (QLineEdit* time : {eFindTimeFrom_, eFindTimeTo_}) time->setPlaceholderText("HH:MM");

  auto* kinds = new QHBoxLayout;
  const char* kindNames[] = {"chFindReceipts", "chFindCancelled", "chFindNonFiscal",
                             "chFindReports"};
  // The order of kindNames must match the order of Kinds that ReadCriteria fills. All four boxes
  // start ticked.
  for (size_t k = 0; k < 4; ++k) {
    chFindKinds_[k] = Named<QCheckBox>(kindNames[k], this);
    chFindKinds_[k]->setChecked(true);
    kinds->addWidget(chFindKinds_[k]);
  }
  kinds->addStretch();
  btnFindDocuments_ = Named<QPushButton>("btnFindDocuments", this);

  // Two columns: the scope above the Find button, and the criteria with the kinds below them.
  auto* criteria = new QGridLayout;
  criteria->setVerticalSpacing(2);
  auto label = [this](const char* name) { return Named<QLabel>(name, this); };
  criteria->addWidget(period_->FromBox(), 0, 0);
  criteria->addWidget(period_->FromPicker(), 0, 1, 1, 2);
  criteria->addWidget(period_->ToBox(), 0, 3, Qt::AlignRight);
  criteria->addWidget(period_->ToPicker(), 0, 4, 1, 2);
  criteria->addWidget(label("lblFindText"), 1, 0);
  criteria->addWidget(eFindText_, 1, 1, 1, 6);
  criteria->addWidget(label("lblFindTotal"), 2, 0);
  criteria->addWidget(eFindTotal_, 2, 1);
  criteria->addWidget(label("lblFindTotalMin"), 2, 2, Qt::AlignRight);
  criteria->addWidget(eFindTotalMin_, 2, 3);
  criteria->addWidget(label("lblFindTotalMax"), 2, 4, Qt::AlignRight);
  criteria->addWidget(eFindTotalMax_, 2, 5);
  criteria->addWidget(label("lblFindTime"), 3, 0);
  criteria->addWidget(eFindTimeFrom_, 3, 1);
  criteria->addWidget(label("lblFindTimeTo"), 3, 2, Qt::AlignRight);
  criteria->addWidget(eFindTimeTo_, 3, 3);
  criteria->addWidget(label("lblFindReceipt"), 4, 0);
  criteria->addWidget(eFindReceiptFrom_, 4, 1);
  criteria->addWidget(label("lblFindReceiptTo"), 4, 2, Qt::AlignRight);
  criteria->addWidget(eFindReceiptTo_, 4, 3);
  criteria->addWidget(label("lblFindKinds"), 5, 0);
  criteria->addLayout(kinds, 5, 1, 1, 6);
  // Column 6 takes the spare width, so the fixed-width fields stay packed to the left.
  criteria->setColumnStretch(6, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(gbFindScope_, 1);
  left->addWidget(btnFindDocuments_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->addLayout(left);
  layout->addLayout(criteria, 1);

  connect(btnFindDocuments_, &QPushButton::clicked, this, &SearchPanelWidget::searchClicked);
  // This must run after every field exists. The name prefix keeps only the eFind fields, not line
  // edits inside other child widgets.
  for (QLineEdit* field : findChildren<QLineEdit*>()) {
    if (field->objectName().startsWith("eFind")) {
      connect(field, &QLineEdit::returnPressed, btnFindDocuments_, &QPushButton::click);
    }
  }
}

FindPanel::~FindPanel() = default;

QLineEdit* FindPanel::NewField(const QString& name, QValidator* validator, int width) {
  auto* field = Named<QLineEdit>(name, this);
  field->setValidator(validator);
  if (width > 0) {
    // Example: width 5 fixes a time field at the pixel width of "00000" in its font, plus 16.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(width, '0')) + 16);
  }
  return field;
}

FindCriteria FindPanel::ReadCriteria() const {
  FindCriteria c;
  c.FromDate = period_->From();
  c.ToDate = period_->To();
  for (size_t k = 0; k < 4; ++k) c.Kinds[k] = chFindKinds_[k]->isChecked();
  // The text is not checked for completeness. When FindTextOf gives nothing, Text is left as a
  // default string.
  c.Text = FindTextOf(eFindText_->text().toStdString()).value_or(std::string());
  // Wrapping the calls in lambdas gives FieldValue one callable whose return type it can take
  // through decltype.
  const auto amount = [](const std::string& text) { return TypedAmount(text); };
  const auto time = [](const std::string& text) { return TypedTime(text); };
  // Fields are read in this order and the first unfinished one throws, so the ones after it are
  // not looked at.
  c.Total = FieldValue(eFindTotal_, "amount", amount);
  c.TotalMin = FieldValue(eFindTotalMin_, "amount", amount);
  c.TotalMax = FieldValue(eFindTotalMax_, "amount", amount);
  c.TimeFrom = FieldValue(eFindTimeFrom_, "time", time);
  c.TimeTo = FieldValue(eFindTimeTo_, "time", time);
  c.ReceiptFrom = FieldValue(eFindReceiptFrom_, "receipt number", NumberOf);
  c.ReceiptTo = FieldValue(eFindReceiptTo_, "receipt number", NumberOf);
  return c;
}

CardScope FindPanel::ReadScope() const { return gbFindScope_->Scope(); }

void FindPanel::SetPeriod(const CardPeriod& period) { period_->SetPeriod(period); }

}  // namespace ej::app
