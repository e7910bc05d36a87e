// The chart of a statistics table, on Qt Charts: the sales per day or month as bars stacked by VAT
// letter, the sales per weekday, hour of the day or cashier as bars, the best-selling items as
// horizontal bars, largest at the top. Each VAT letter keeps one colour in every chart, and the
// chart's texts take the window's font.
#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

#include "reports/sales_statistics.h"

class QChart;

namespace ej::app {

// What a chart says in words: its title per view (in StatsView order) and the weekdays' names
// (Monday first); the caption translation sets them.
struct ChartTexts {
  QStringList Titles = {"Sales per day",      "Sales per month",
                        "Sales per weekday",  "Sales per hour of the day",
                        "Best-selling items", "Sales per cashier"};
  QStringList Weekdays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
};

// The colour of VAT letter A to G.
QColor LetterColour(char letter);

// A new chart of the figures of a statistics view; the caller owns it.
QChart* NewStatsChart(const SalesFigures& figures, const ChartTexts& texts, const QFont& font);

}  // namespace ej::app
