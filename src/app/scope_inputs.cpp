/*
 * Builds the two search-scope inputs shared by the search panels: a group box of three mutually
 * exclusive radio buttons read back as a CardScope, and two checkbox-gated date pickers read back
 * as optional ends of a period. Every control's object name is built from the panel's prefix, so
 * two panels using these inputs keep distinct names.
 */
#include "app/scope_inputs.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QVBoxLayout>

#include "app/display_text.h"
#include "app/panel_widgets.h"
#include "app/range_inputs.h"

namespace ej::app {

ScopeBox::ScopeBox(const QString& prefix, QWidget* parent) : QGroupBox(parent) {
  setObjectName("gb" + prefix + "Scope");
  card_ = Named<QRadioButton>("rb" + prefix + "Card", this);
  register_ = Named<QRadioButton>("rb" + prefix + "Register", this);
  all_ = Named<QRadioButton>("rb" + prefix + "All", this);
  // The card button starts checked, so Scope answers kCard until the user picks another button.
  card_->setChecked(true);
  auto* layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  for (QRadioButton* button : {card_, register_, all_}) layout->addWidget(button);
  layout->addStretch();
  Exclusive(this, {card_, register_, all_});
}

CardScope ScopeBox::Scope() const {
  // All is tested first, and when neither all nor register is checked the answer falls to kCard.
  if (all_->isChecked()) return CardScope::kEveryRegister;
  return register_->isChecked() ? CardScope::kRegister : CardScope::kCard;
}

OptionalPeriod::OptionalPeriod(const QString& prefix, QWidget* parent)
    : chFrom_(Named<QCheckBox>("ch" + prefix + "From", parent)),
      dtpFrom_(NewDatePicker("dtp" + prefix + "From", parent)),
      chTo_(Named<QCheckBox>("ch" + prefix + "To", parent)),
      dtpTo_(NewDatePicker("dtp" + prefix + "To", parent)) {
  for (auto [box, picker] : {std::pair{chFrom_, dtpFrom_}, {chTo_, dtpTo_}}) {
    // Each picker starts disabled to match its unticked box, and the toggled connection then keeps
    // the picker's enabled state equal to its box.
    picker->setEnabled(false);
    QObject::connect(box, &QCheckBox::toggled, picker, &QWidget::setEnabled);
  }
}

std::optional<DateTime> OptionalPeriod::From() const {
  // An unticked box leaves that end open, whatever date its picker holds.
  if (!chFrom_->isChecked()) return std::nullopt;
  return FromQDate(dtpFrom_->date());
}

std::optional<DateTime> OptionalPeriod::To() const {
  if (!chTo_->isChecked()) return std::nullopt;
  return FromQDate(dtpTo_->date());
}

void OptionalPeriod::SetPeriod(const CardPeriod& period) {
  // Only the dates change, so the ticks, and with them the pickers' enabled states, stay as the
  // user left them.
  dtpFrom_->setDate(ToQDate(period.FromDate));
  dtpTo_->setDate(ToQDate(period.ToDate));
}

}  // namespace ej::app
