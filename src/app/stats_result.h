// The figures of a statistics view: its chart above, which can be saved as a PNG picture and
// printed, and its table beneath, which can be sorted, copied and saved as CSV or Excel.
#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>

#include "app/stats_chart.h"
#include "reports/stats_table.h"

class QChartView;

namespace ej::app {

class StatsTableModel;
class TablePane;

class StatsResult : public QWidget {
  Q_OBJECT
  // The chart titles (in view order) and the weekdays' names, which the caption translation sets.
  Q_PROPERTY(QStringList chartTitles READ ChartTitles WRITE SetChartTitles)
  Q_PROPERTY(QStringList weekdayNames READ WeekdayNames WRITE SetWeekdayNames)

 public:
  explicit StatsResult(QWidget* parent = nullptr);

  void Show(std::shared_ptr<const StatsTable> table);
  void Clear();

  QStringList ChartTitles() const { return texts_.Titles; }
  void SetChartTitles(const QStringList& titles);
  QStringList WeekdayNames() const { return texts_.Weekdays; }
  void SetWeekdayNames(const QStringList& names);

 private:
  void SaveChartAsPng();
  void PrintChart();

  ChartTexts texts_;
  QChartView* chvStats_;
  StatsTableModel* model_;
  TablePane* table_;
  QString lastPngName_;
};

}  // namespace ej::app
