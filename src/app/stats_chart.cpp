#include "app/stats_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "app/display_text.h"
#include "common/table_writers.h"
#include "journal/report.h"

namespace ej::app {
namespace {

// An amount as a bar's height, with the two decimals the table beneath shows; a bar needs no
// more exactness than a double has.
double ChartValue(const Cell& cell) {
  return cell.Empty ? 0 : static_cast<double>(RoundAmount(cell.Value, 2).Raw()) / Amount::kScale;
}

size_t ColumnNamed(const TableSource& table, std::string_view name) {
  const std::vector<Column>& columns = table.Columns();
  for (size_t c = 0; c < columns.size(); ++c) {
    if (columns[c].Name == name) return c;
  }
  return 0;
}

QString Label(const TableSource& table, size_t row, size_t column) {
  return ToDisplay(CellText(table.Columns()[column], table.At(row, column)));
}

// Sales per day or month, one stacked bar set per VAT letter that sold anything.
QAbstractBarSeries* LetterSeries(const TableSource& table, QStringList& categories) {
  auto* series = new QStackedBarSeries;
  for (size_t row = 0; row < table.RowCount(); ++row) categories << Label(table, row, 0);
  for (const char letter : kVatLetters) {
    const size_t column = ColumnNamed(table, std::string("sales_") + letter);
    auto* set = new QBarSet(QString(QChar(letter)));
    set->setColor(LetterColour(letter));
    set->setBorderColor(LetterColour(letter));
    bool sold = false;
    for (size_t row = 0; row < table.RowCount(); ++row) {
      const double value = ChartValue(table.At(row, column));
      *set << value;
      sold |= value != 0;
    }
    if (sold) {
      series->append(set);
    } else {
      delete set;
    }
  }
  return series;
}

// One bar per bucket: every hour of the day and every weekday, also those without a sale.
QAbstractBarSeries* BucketSeries(const TableSource& table, StatsView view, const ChartTexts& texts,
                                 QStringList& categories) {
  const size_t total = ColumnNamed(table, view == StatsView::kItem ? "amount" : "total");
  auto* series = view == StatsView::kItem
                     ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                     : new QBarSeries;
  auto* set = new QBarSet(texts.Titles[static_cast<int>(view)]);
  set->setColor(QColor(0x3a, 0x7c, 0xa5));
  if (view == StatsView::kHour || view == StatsView::kWeekday) {
    const int first = view == StatsView::kHour ? 0 : 1;
    const int last = view == StatsView::kHour ? 23 : 7;
    std::vector<double> values(static_cast<size_t>(last - first + 1), 0);
    for (size_t row = 0; row < table.RowCount(); ++row) {
      const int64_t bucket = table.At(row, 0).Integer;
      if (bucket >= first && bucket <= last) {
        values[static_cast<size_t>(bucket - first)] = ChartValue(table.At(row, total));
      }
    }
    for (int bucket = first; bucket <= last; ++bucket) {
      categories << (view == StatsView::kHour ? QString::number(bucket)
                                              : texts.Weekdays.value(bucket - 1));
      *set << values[static_cast<size_t>(bucket - first)];
    }
  } else if (view == StatsView::kItem) {
    // A horizontal chart draws its first category at the bottom: the best seller goes last.
    for (size_t row = table.RowCount(); row > 0; --row) {
      categories << Label(table, row - 1, 0);
      *set << ChartValue(table.At(row - 1, total));
    }
  } else {
    for (size_t row = 0; row < table.RowCount(); ++row) {
      categories << Label(table, row, 0);
      *set << ChartValue(table.At(row, total));
    }
  }
  series->append(set);
  return series;
}

}  // namespace

QColor LetterColour(char letter) {
  static const QColor kColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xff, 0x7f, 0x0e),
                                    QColor(0x2c, 0xa0, 0x2c), QColor(0xd6, 0x27, 0x28),
                                    QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                                    QColor(0x7f, 0x7f, 0x7f)};
  const int index = VatLetterIndex(letter);
  return index >= 0 ? kColours[index] : QColor(Qt::black);
}

QChart* NewStatsChart(const TableSource& table, StatsView view, const ChartTexts& texts,
                      const QFont& font) {
  auto* chart = new QChart;
  chart->setTitle(texts.Titles[static_cast<int>(view)]);
  chart->setTitleFont(font);
  chart->setFont(font);
  chart->setAnimationOptions(QChart::NoAnimation);
  QStringList categories;
  const bool byLetter = view == StatsView::kDay || view == StatsView::kMonth;
  QAbstractBarSeries* series =
      byLetter ? LetterSeries(table, categories) : BucketSeries(table, view, texts, categories);
  chart->addSeries(series);
  const bool horizontal = view == StatsView::kItem;
  auto* buckets = new QBarCategoryAxis;
  buckets->append(categories);
  // Item names stand one above the other: a smaller font keeps a long list readable.
  QFont labels = font;
  if (horizontal && categories.size() > 10) {
    labels.setPointSizeF(std::max(6.0, labels.pointSizeF() * 10 / categories.size()));
  }
  buckets->setLabelsFont(labels);
  buckets->setTruncateLabels(false);  // an item's name whole, the bars taking the room left
  // Many buckets: their labels stand upright, and past 40 they would run into each other (the
  // table beneath names them).
  if (!horizontal && categories.size() > 12) buckets->setLabelsAngle(-90);
  buckets->setLabelsVisible(categories.size() <= 40);
  auto* values = new QValueAxis;
  values->setLabelsFont(font);
  values->setLabelFormat("%.0f");
  chart->addAxis(buckets, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
  chart->addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
  series->attachAxis(buckets);
  series->attachAxis(values);
  values->applyNiceNumbers();
  chart->legend()->setVisible(byLetter);
  chart->legend()->setFont(font);
  chart->legend()->setAlignment(Qt::AlignRight);
  return chart;
}

}  // namespace ej::app
