/*
 * Puts a statistics result on screen: a chart view with a bar for saving and printing it, above a
 * table pane over a StatsTableModel, split three to two. Show builds a new chart from the table's
 * figures with the current texts_ and hands the table to the model, while Clear leaves an empty
 * chart and table. Chart titles and weekday names wait in texts_ for the next chart, and weekday
 * names also go to the model so the chart and the table agree.
 */
#include "app/stats_result.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrinter>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs.h"
#include "app/display_text.h"
#include "app/guarded.h"
#include "app/panel_widgets.h"
#include "app/stats_table_model.h"
#include "app/table_pane.h"
#include "common/journal_error.h"

namespace ej::app {

StatsResult::StatsResult(QWidget* parent) : QWidget(parent) {
  setObjectName("frmStats");
  chvStats_ = new QChartView;
  chvStats_->setObjectName("chvStats");
  chvStats_->setRenderHint(QPainter::Antialiasing);

  auto* bar = new QWidget;
  bar->setObjectName("pnlChartBar");
  QToolButton* save = BarButton("btnSaveChart", "Save chart as PNG...", bar);
  QToolButton* print = BarButton("btnPrintChart", "Print chart...", bar);
  auto* barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(2, 2, 2, 2);
  barLayout->addWidget(save);
  barLayout->addWidget(print);
  barLayout->addStretch();
  auto* chartPane = new QWidget;
  auto* chartLayout = new QVBoxLayout(chartPane);
  chartLayout->setContentsMargins(0, 0, 0, 0);
  chartLayout->setSpacing(0);
  chartLayout->addWidget(bar);
  chartLayout->addWidget(chvStats_);

  model_ = new StatsTableModel(this);
  // No known widths, so the pane measures its columns from their contents.
  table_ = new TablePane(model_, "Stats", {});
  auto* splitter = new QSplitter(Qt::Vertical);
  splitter->setObjectName("splStats");
  splitter->setChildrenCollapsible(false);
  splitter->addWidget(chartPane);
  splitter->addWidget(table_);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  splitter->setSizes({300, 200});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(splitter);

  ConnectGuarded(save, &QToolButton::clicked, this, [this] { SaveChartAsPng(); });
  ConnectGuarded(print, &QToolButton::clicked, this, [this] { PrintChart(); });
}

void StatsResult::Show(std::shared_ptr<const StatsTable> table) {
  // setChart does not delete the chart it replaces; the old one is deleted once the view no longer
  // holds it.
  QChart* old = chvStats_->chart();
  // The figures are read here, before the table is moved into the model.
  chvStats_->setChart(NewStatsChart(table->Figures(), texts_, font()));
  delete old;
  model_->SetTable(std::move(table));
  // A new result starts unsorted, with no sort arrow on the heads.
  table_->ShowInSourceOrder();
  table_->FitColumns();
}

void StatsResult::Clear() {
  QChart* old = chvStats_->chart();
  chvStats_->setChart(new QChart);
  delete old;
  model_->Clear();
}

void StatsResult::SetChartTitles(const QStringList& titles) {
  // A list of another length is ignored.
  if (titles.size() == texts_.Titles.size()) texts_.Titles = titles;
}

void StatsResult::SetWeekdayNames(const QStringList& names) {
  if (names.size() != texts_.Weekdays.size()) return;
  texts_.Weekdays = names;
  model_->SetWeekdayNames(names);
}

void StatsResult::SaveChartAsPng() {
  const auto name = SaveFileName(this, "PNG image (*.png)", "png", lastPngName_);
  if (!name) return;
  // Kept as the name the next dialog is passed, even if the save below fails.
  lastPngName_ = *name;
  // grab() takes the chart view as it is on screen, at its pixel size.
  if (!chvStats_->grab().save(*name, "PNG")) {
    throw JournalError("Cannot create file \"" + ToJournal(*name) + "\".");
  }
}

// The chart across the page, as high as its width allows. A landscape page is about as wide in
// points as the chart is in pixels, so its labels print at the size they have on screen.
void StatsResult::PrintChart() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!ConfirmPrinter(this, printer)) return;
  QPainter painter(&printer);
  const QRect page = painter.viewport();
  // An 800 by 400 chart on a 9000 by 6000 viewport scales by the smaller of 11.25 and 15, to 9000
  // by 4500.
  const QSize size = chvStats_->size().scaled(page.size(), Qt::KeepAspectRatio);
  chvStats_->render(&painter, QRect(page.topLeft(), size));
}

}  // namespace ej::app
