// A shop's sales at a glance, over the cards of a scope added together: per day or month from the
// daily reports dated in it (the figures a periodic report adds up), per weekday, hour of the day
// or cashier from the fiscal receipts, and the best-selling items from their sale lines.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/amount.h"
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

// The figures of a day or a month: of the daily reports dated in it and their day files.
struct PeriodFigures {
  DateTime First;        // the day, or the month's first day
  int64_t Receipts = 0;  // fiscal receipts, not cancelled
  int64_t Cancelled = 0;
  Amount CancelledValue;
  std::array<Amount, 7> Sales{};  // per VAT letter, A to G
  std::array<Amount, 7> Vat{};
  Amount TotalSales() const;
  Amount TotalVat() const;
};

// The fiscal receipts (not cancelled) of a weekday, an hour of the day or a cashier.
struct ReceiptFigures {
  int64_t Bucket = 0;   // weekday 1 (Monday) .. 7, or hour 0 .. 23
  std::string Cashier;  // Windows-1250
  int64_t Receipts = 0;
  Amount Total;
};

struct ItemFigures {
  std::string Name;  // Windows-1250
  Amount Quantity;
  Amount Sold;
};

// What a statistics view found, one entry per bucket in ascending order (items: the largest
// amount first); only the view's own list is filled.
struct SalesFigures {
  StatsView View = StatsView::kMonth;
  std::vector<PeriodFigures> Periods;    // day, month
  std::vector<ReceiptFigures> Receipts;  // weekday, hour, cashier
  std::vector<ItemFigures> Items;        // item
};

// The buckets a weekday or an hour view can have, ends included (a chart shows every one).
struct BucketRange {
  int64_t First;
  int64_t Last;
};
inline constexpr BucketRange kWeekdays{1, 7};
inline constexpr BucketRange kHours{0, 23};

// The figures of the view over the cards of the scope added together: receipts by their dates
// (and times, for the hour) in the request's period, daily reports by theirs.
// Throws JournalError for a card that cannot be indexed; nothing when the progress stopped it.
std::optional<std::shared_ptr<const SalesFigures>> SalesStatistics(
    CardSelector& selector, CardScope scope, CardPosition at, const StatsRequest& request,
    const CardProgress& progress = {});

// The cashier named on a fiscal receipt's number line ("000347/003 #1 KASJER 1   08:51"): the
// text between the till mark "#n" and the time, trimmed; empty without a till mark.
std::string_view CashierOf(std::string_view numberLine);

}  // namespace ej
