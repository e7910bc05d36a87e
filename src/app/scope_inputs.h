// The inputs that choose what a search over many cards covers, shared by the Find and Statistics
// panels: the scope (the chosen card, every card of its register, every register) and a period
// whose two ends are each ticked to count. Their controls are named after the panel (rbFindCard,
// chStatsFrom...) for the captions and the tests.
#pragma once

#include <QGroupBox>
#include <optional>

#include "common/date_time.h"
#include "journal/card_scope.h"
#include "journal/report_choices.h"

class QCheckBox;
class QDateEdit;
class QRadioButton;

namespace ej::app {

// gb<Prefix>Scope holding rb<Prefix>Card (chosen first), rb<Prefix>Register and rb<Prefix>All.
class ScopeBox : public QGroupBox {
  Q_OBJECT

 public:
  ScopeBox(const QString& prefix, QWidget* parent);
  CardScope Scope() const;

 private:
  QRadioButton* card_;
  QRadioButton* register_;
  QRadioButton* all_;
};

// ch<Prefix>From with dtp<Prefix>From, ch<Prefix>To with dtp<Prefix>To: a date picker counts only
// while its box is ticked.
class OptionalPeriod {
 public:
  OptionalPeriod(const QString& prefix, QWidget* parent);

  QCheckBox* FromBox() const { return chFrom_; }
  QDateEdit* FromPicker() const { return dtpFrom_; }
  QCheckBox* ToBox() const { return chTo_; }
  QDateEdit* ToPicker() const { return dtpTo_; }

  std::optional<DateTime> From() const;
  std::optional<DateTime> To() const;
  // The pickers start at the chosen card's period; the boxes stay as they are.
  void SetPeriod(const CardPeriod& period);

 private:
  QCheckBox* chFrom_;
  QDateEdit* dtpFrom_;
  QCheckBox* chTo_;
  QDateEdit* dtpTo_;
};

}  // namespace ej::app
