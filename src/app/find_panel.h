// The "Find" panel: the scope (the chosen card, every card of its register, every register), a
// period with either end optional, a text, the total (exact, or from and to), the time of day, the
// receipt numbers and the four kinds of document, and "Find". It reads its fields into the core's
// criteria; the owner runs the search. Each field takes only what its kind of value allows as it
// is typed; Enter in any field searches.
#pragma once

#include <QWidget>
#include <memory>

#include "app/search_panel.h"
#include "search/document_find.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QValidator;

namespace ej::app {

class OptionalPeriod;
class ScopeBox;

class FindPanel : public SearchPanelWidget {
  Q_OBJECT

 public:
  explicit FindPanel(QWidget* parent = nullptr);
  ~FindPanel() override;

  // Throws JournalError "The time '12:' is not complete" for a field typed only in part.
  FindCriteria ReadCriteria() const;
  CardScope ReadScope() const;
  // The period's two dates start at the chosen card's period (neither end ticked).
  void SetPeriod(const CardPeriod& period) override;

  QPushButton* SearchButton() const override { return btnFindDocuments_; }

 private:
  QLineEdit* NewField(const QString& name, QValidator* validator, int width);

  ScopeBox* gbFindScope_;
  std::unique_ptr<OptionalPeriod> period_;
  QLineEdit* eFindText_;
  QLineEdit* eFindTotal_;
  QLineEdit* eFindTotalMin_;
  QLineEdit* eFindTotalMax_;
  QLineEdit* eFindTimeFrom_;
  QLineEdit* eFindTimeTo_;
  QLineEdit* eFindReceiptFrom_;
  QLineEdit* eFindReceiptTo_;
  QCheckBox* chFindKinds_[4];
  QPushButton* btnFindDocuments_;
};

}  // namespace ej::app
