#include "app/stats_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "app/display_text.h"
#include "journal/report.h"

namespace ej::app {
namespace {

// An amount as a bar's height, with the two decimals the table beneath shows; a bar needs no
// more exactness than a double has.
double ChartValue(Amount amount) {
  return static_cast<double>(RoundAmount(amount, 2).Raw()) / Amount::kScale;
}

// A day or a month as the table beneath names it.
QString PeriodLabel(const PeriodFigures& period, StatsView view) {
  return QString::fromStdString(
      FormatDateTime(view == StatsView::kDay ? "yyyy-MM-dd" : "yyyy-MM", period.First));
}

// Sales per day or month, one stacked bar set per VAT letter that sold anything.
QAbstractBarSeries* LetterSeries(const SalesFigures& figures, QStringList& categories) {
  auto* series = new QStackedBarSeries;
  for (const PeriodFigures& period : figures.Periods) {
    categories << PeriodLabel(period, figures.View);
  }
  for (size_t letter = 0; letter < kVatLetters.size(); ++letter) {
    const QColor colour = LetterColour(kVatLetters[letter]);
    auto* set = new QBarSet(QString(QChar(kVatLetters[letter])));
    set->setColor(colour);
    set->setBorderColor(colour);
    bool sold = false;
    for (const PeriodFigures& period : figures.Periods) {
      *set << ChartValue(period.Sales[letter]);
      sold |= !period.Sales[letter].IsZero();
    }
    if (sold) {
      series->append(set);
    } else {
      delete set;
    }
  }
  return series;
}

// One bar for every weekday or hour of the day, also those without a sale.
void EveryBucket(const SalesFigures& figures, BucketRange range, const ChartTexts& texts,
                 QBarSet& set, QStringList& categories) {
  std::vector<double> values(static_cast<size_t>(range.Last - range.First + 1), 0);
  for (const ReceiptFigures& receipts : figures.Receipts) {
    values.at(static_cast<size_t>(receipts.Bucket - range.First)) = ChartValue(receipts.Total);
  }
  for (int64_t bucket = range.First; bucket <= range.Last; ++bucket) {
    categories << (figures.View == StatsView::kHour
                       ? QString::number(bucket)
                       : texts.Weekdays.value(static_cast<qsizetype>(bucket - 1)));
    set << values[static_cast<size_t>(bucket - range.First)];
  }
}

// One bar per bucket: every weekday and hour, each cashier, the best-selling items.
QAbstractBarSeries* BucketSeries(const SalesFigures& figures, const ChartTexts& texts,
                                 QStringList& categories) {
  const StatsView view = figures.View;
  auto* series = view == StatsView::kItem
                     ? static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries)
                     : new QBarSeries;
  auto* set = new QBarSet(texts.Titles[static_cast<int>(view)]);
  set->setColor(QColor(0x3a, 0x7c, 0xa5));
  if (view == StatsView::kHour || view == StatsView::kWeekday) {
    EveryBucket(figures, view == StatsView::kHour ? kHours : kWeekdays, texts, *set, categories);
  } else if (view == StatsView::kItem) {
    // A horizontal chart draws its first category at the bottom: the best seller goes last.
    for (auto item = figures.Items.rbegin(); item != figures.Items.rend(); ++item) {
      categories << ToDisplay(item->Name);
      *set << ChartValue(item->Sold);
    }
  } else {
    for (const ReceiptFigures& cashier : figures.Receipts) {
      categories << ToDisplay(cashier.Cashier);
      *set << ChartValue(cashier.Total);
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

QChart* NewStatsChart(const SalesFigures& figures, const ChartTexts& texts, const QFont& font) {
  const StatsView view = figures.View;
  auto* chart = new QChart;
  chart->setTitle(texts.Titles[static_cast<int>(view)]);
  chart->setTitleFont(font);
  chart->setFont(font);
  chart->setAnimationOptions(QChart::NoAnimation);
  QStringList categories;
  const bool byLetter = view == StatsView::kDay || view == StatsView::kMonth;
  QAbstractBarSeries* series =
      byLetter ? LetterSeries(figures, categories) : BucketSeries(figures, texts, categories);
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
