// A shop's sales at a glance, over the cards of a scope added together: per day or month from the
// daily reports dated in it (the figures a periodic report adds up), per weekday, hour of the day
// or cashier from the fiscal receipts, and the best-selling items from their sale lines.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "common/cell_table.h"
#include "common/date_time.h"
#include "common/name_table.h"
#include "common/range_messages.h"
#include "journal/card_scope.h"

namespace ej {

enum class StatsView { kDay, kMonth, kWeekday, kHour, kItem, kCashier };

// The views' names: the first column of their tables, and ejcli stats --by.
inline constexpr NameTable<StatsView, 6> kStatsViewNames({{{"day", StatsView::kDay},
                                                           {"month", StatsView::kMonth},
                                                           {"weekday", StatsView::kWeekday},
                                                           {"hour", StatsView::kHour},
                                                           {"item", StatsView::kItem},
                                                           {"cashier", StatsView::kCashier}}});

struct StatsRequest {
  StatsView View = StatsView::kMonth;
  std::optional<DateTime> From;  // the period of the reports' or receipts' dates, ends included
  std::optional<DateTime> To;
  std::optional<size_t> Top;  // the item view keeps this many rows
  RangeMessages Messages;     // a period the wrong way round is IncorrectPeriodMsg
};

// One row per bucket, in ascending order (items: the largest amount first):
// - day / month: the bucket (yyyy-mm-dd, yyyy-mm), receipts (fiscal, not cancelled), cancelled,
//   cancelled_value, sales_A .. sales_G, vat_A .. vat_G, sales, vat: of the daily reports dated in
//   the bucket and their day files;
// - weekday (1 Monday .. 7 Sunday), hour (0 .. 23), cashier: receipts and total of the fiscal
//   receipts (not cancelled) with a date (and a time, for the hour) in the period;
// - item: name, quantity, amount of those receipts' sale lines.
// Throws JournalError for a card that cannot be indexed; nothing when the progress stopped it.
std::optional<std::shared_ptr<CellTable>> SalesStatistics(CardSelector& selector, CardScope scope,
                                                          CardPosition at,
                                                          const StatsRequest& request,
                                                          const CardProgress& progress = {});

// The cashier named on a fiscal receipt's number line ("000347/003 #1 KASJER 1   08:51"): the
// text between the till mark "#n" and the time, trimmed; empty without a till mark.
std::string_view CashierOf(std::string_view numberLine);

}  // namespace ej
