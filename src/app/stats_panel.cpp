/*
 * Builds the statistics inputs: a scope box, an optional period, a list of the six views and a
 * count of items, beside a Show button whose click goes out as the search signal. Each list
 * position stands for the view at the same index of kViews, so the names must keep that order and
 * number. ReadRequest and ReadScope turn the inputs into what the core takes, and SetViewNames
 * swaps the captions while keeping the chosen view.
 */
#include "app/stats_panel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/panel_widgets.h"
#include "app/scope_inputs.h"

namespace ej::app {
namespace {

// The views in list order, by StatsView.
constexpr StatsView kViews[] = {StatsView::kDay,  StatsView::kMonth, StatsView::kWeekday,
                                StatsView::kHour, StatsView::kItem,  StatsView::kCashier};

}  // namespace

StatsPanel::StatsPanel(QWidget* parent) : SearchPanelWidget(parent) {
  setObjectName("pnlStats");
  gbStatsScope_ = new ScopeBox("Stats", this);
  period_ = std::make_unique<OptionalPeriod>("Stats", this);
  cbStatsView_ = Named<QComboBox>("cbStatsView", this);
  SetViewNames({"per day", "per month", "per weekday", "per hour of the day", "best-selling items",
                "per cashier"});
  // SetViewNames restores the index it found, which is -1 on the empty list, so the month view is
  // picked here.
  cbStatsView_->setCurrentIndex(1);
  seStatsTop_ = Named<QSpinBox>("seStatsTop", this);
  seStatsTop_->setRange(1, 1000);
  seStatsTop_->setValue(10);
  btnShowStats_ = Named<QPushButton>("btnShowStats", this);
  // The number of items counts for the item view only.
  connect(cbStatsView_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Clearing the list in SetViewNames sends -1, which must not index kViews.
    seStatsTop_->setEnabled(index >= 0 && kViews[index] == StatsView::kItem);
  });
  // The lambda is connected after the month view was set, so the count starts disabled by hand.
  seStatsTop_->setEnabled(false);

  auto* inputs = new QGridLayout;
  inputs->setVerticalSpacing(4);
  inputs->addWidget(period_->FromBox(), 0, 0);
  inputs->addWidget(period_->FromPicker(), 0, 1);
  inputs->addWidget(period_->ToBox(), 0, 2, Qt::AlignRight);
  inputs->addWidget(period_->ToPicker(), 0, 3);
  inputs->addWidget(Named<QLabel>("lblStatsView", this), 1, 0);
  inputs->addWidget(cbStatsView_, 1, 1, 1, 3);
  inputs->addWidget(Named<QLabel>("lblStatsTop", this), 2, 0);
  inputs->addWidget(seStatsTop_, 2, 1);
  inputs->setColumnStretch(4, 1);
  inputs->setRowStretch(3, 1);

  auto* left = new QVBoxLayout;
  left->addWidget(gbStatsScope_, 1);
  left->addWidget(btnShowStats_);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->addLayout(left);
  layout->addLayout(inputs, 1);

  connect(btnShowStats_, &QPushButton::clicked, this, &SearchPanelWidget::searchClicked);
}

StatsPanel::~StatsPanel() = default;

StatsRequest StatsPanel::ReadRequest() const {
  StatsRequest request;
  // With no view chosen the index is -1, which reads as the first view, the day view.
  request.View = kViews[std::max(0, cbStatsView_->currentIndex())];
  request.From = period_->From();
  request.To = period_->To();
  // Other views leave Top as StatsRequest sets it.
  if (request.View == StatsView::kItem) request.Top = static_cast<size_t>(seStatsTop_->value());
  return request;
}

CardScope StatsPanel::ReadScope() const { return gbStatsScope_->Scope(); }

void StatsPanel::SetPeriod(const CardPeriod& period) { period_->SetPeriod(period); }

QStringList StatsPanel::ViewNames() const {
  QStringList names;
  for (int i = 0; i < cbStatsView_->count(); ++i) names << cbStatsView_->itemText(i);
  return names;
}

void StatsPanel::SetViewNames(const QStringList& names) {
  // A list of another length is ignored, since each position stands for one view of kViews.
  if (names.size() != static_cast<qsizetype>(std::size(kViews))) return;
  const int current = cbStatsView_->currentIndex();
  cbStatsView_->clear();
  cbStatsView_->addItems(names);
  cbStatsView_->setCurrentIndex(current);
}

}  // namespace ej::app
