// The "Statistics" panel: the scope and the period as in Find, the view (per day, month, weekday
// or hour of the day, the best-selling items, per cashier), how many items the item view keeps,
// and "Show". It reads its inputs into the core's request; the owner works the figures out.
#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

#include "app/search_panel.h"
#include "journal/card_scope.h"
#include "journal/report_choices.h"
#include "reports/sales_statistics.h"

class QComboBox;
class QPushButton;
class QSpinBox;

namespace ej::app {

class OptionalPeriod;
class ScopeBox;

class StatsPanel : public SearchPanelWidget {
  Q_OBJECT
  // The names of the six views in the list, which the caption translation sets.
  Q_PROPERTY(QStringList viewNames READ ViewNames WRITE SetViewNames)

 public:
  explicit StatsPanel(QWidget* parent = nullptr);
  ~StatsPanel() override;

  StatsRequest ReadRequest() const;
  CardScope ReadScope() const;
  // The period's two dates start at the chosen card's period (neither end ticked).
  void SetPeriod(const CardPeriod& period) override;

  QStringList ViewNames() const;
  void SetViewNames(const QStringList& names);

  QPushButton* SearchButton() const override { return btnShowStats_; }

 private:
  ScopeBox* gbStatsScope_;
  std::unique_ptr<OptionalPeriod> period_;
  QComboBox* cbStatsView_;
  QSpinBox* seStatsTop_;
  QPushButton* btnShowStats_;
};

}  // namespace ej::app
