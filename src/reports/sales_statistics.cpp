/*
 * Collects sales figures for one statistics view over all the cards of a scope. SalesStatistics
 * checks the period, then passes each card to a Statistics object, which walks the card's reports.
 * The day and month views add up the daily reports' counts and per-letter sales and VAT. The
 * weekday, hour, cashier and item views go through each report's receipts instead. The sums are
 * kept in sorted maps for periods, numbered buckets and cashiers, and in an unordered map for
 * items, so Figures lists the first three in ascending key order and sorts the items by amount.
 * CashierOf takes the cashier's name out of a receipt's number line.
 */
#include "reports/sales_statistics.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <unordered_map>

#include "common/text.h"
#include "journal/document_rules.h"
#include "journal/line_readers.h"
#include "journal/report.h"
#include "reports/periodic_totals.h"

namespace ej {
namespace {

// What the daily reports of a day or month add up to.
struct PeriodSums {
  ReceiptCounts Counts;
  // Indexed like kVatLetters: AddReport adds slot i of each report's sales and VAT into slot i
  // here.
  std::array<Amount, 7> Sales{};
  std::array<Amount, 7> Vat{};
};

// One weekday, hour or cashier bucket: how many sale receipts fell into it and the sum of their
// document totals.
struct ReceiptSums {
  int64_t Receipts = 0;
  Amount Total;
};

// One item name's sale lines added up: their quantities and their line amounts.
struct ItemSums {
  Amount Quantity;
  Amount Sold;
};

// Both ends are inclusive, and a missing end leaves that side open; e.g. From 31.05.2014 with no
// To keeps 31.05 and every later date.
bool InPeriod(const StatsRequest& request, DateTime date) {
  return (!request.From || *request.From <= date) && (!request.To || date <= *request.To);
}

// 1 for Monday to 7 for Sunday; day 0 (30.12.1899) was a Saturday.
int64_t Weekday(DateTime date) { return (date.Days() + 5) % 7 + 1; }

// The line of the day file that holds the receipt's number, from the number on.
std::string_view NumberLine(const TReport& report, const TReceipt& receipt) {
  // ReceiptId.Start is an offset into the day file's bytes. The line ends at the first CR or LF,
  // or at the end of the bytes when neither follows.
  const std::string_view rest = report.Bytes().substr(receipt.ReceiptId.Start);
  size_t end = 0;
  while (end < rest.size() && rest[end] != '\r' && rest[end] != '\n') ++end;
  return rest.substr(0, end);
}

// Adds up everything the request's view needs, card after card.
class Statistics {
 public:
  // Only a reference to the request is kept, so the request must outlive this object;
  // SalesStatistics keeps both alive for the same call.
  explicit Statistics(const StatsRequest& request) : request_(request) {}

  // The view picks one of two paths for every report. Cards keep adding into the same maps, so
  // figures from several cards for the same day, weekday, cashier or name merge into one entry.
  void Add(const TSDCard& card) {
    ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
      if (request_.View == StatsView::kDay || request_.View == StatsView::kMonth) {
        AddReport(report);
      } else {
        AddReceipts(report);
      }
    });
  }

  // std::map yields its keys in ascending order, so periods come out by day and buckets by number.
  // Only the map that the view fills is non-empty, so the other loops add nothing, and Items stays
  // empty outside the item view.
  std::shared_ptr<const SalesFigures> Figures() const {
    auto figures = std::make_shared<SalesFigures>();
    figures->View = request_.View;
    for (const auto& [key, sums] : periods_) {
      PeriodFigures& period = figures->Periods.emplace_back();
      // The period key is a day count, turned back into the day or the month's first day.
      period.First = DateTime::FromDays(key);
      period.Receipts = sums.Counts.FiscalReceiptCount;
      period.Cancelled = sums.Counts.CancelledReceiptCount;
      period.CancelledValue = sums.Counts.CancelledReceiptValue;
      period.Sales = sums.Sales;
      period.Vat = sums.Vat;
    }
    for (const auto& [bucket, sums] : numbered_) {
      // Bucket holds the weekday or the hour; the cashier string stays empty.
      figures->Receipts.push_back({bucket, {}, sums.Receipts, sums.Total});
    }
    for (const auto& [name, sums] : cashiers_) {
      // Cashier rows keep Bucket at 0; the table shows the name instead.
      figures->Receipts.push_back({0, name, sums.Receipts, sums.Total});
    }
    figures->Items = BestSellers();
    return figures;
  }

 private:
  void AddReport(const TReport& report) {
    // A report without a date, or dated outside the period, adds nothing. In the month view a
    // report of 12.05.2014 is keyed by the day count of 01.05.2014, so every May report lands in
    // one entry.
    if (report.Date.IsZero() || !InPeriod(request_, report.Date)) return;
    const DateTime date = report.Date;
    const int64_t key = request_.View == StatsView::kDay
                            ? date.Days()
                            : DateTime::FromDate(date.Year(), date.Month(), 1).Days();
    PeriodSums& sums = periods_[key];
    AddReceiptCounts(report, sums.Counts);
    WithinReport(report, [&] {
      for (size_t i = 0; i < kVatLetters.size(); ++i) {
        sums.Sales[i] += report.Sales[i];
        sums.Vat[i] += report.Vat[i];
      }
    });
  }

  // Only receipts that IsSale accepts and whose date lies in the period are counted. Each view
  // then puts a receipt into one bucket, except the item view, which spreads its sale lines over
  // the report's local name list.
  void AddReceipts(const TReport& report) {
    // The report's names are counted by their place in its name list first: a name string is
    // looked up once per day file, not once per sale line.
    std::vector<ItemSums> names(request_.View == StatsView::kItem ? report.ItemNames.size() : 0);
    for (size_t k = 0; k < report.Receipts.size(); ++k) {
      const TReceipt& receipt = report.Receipts[k];
      if (request_.View == StatsView::kCashier) report.PrefetchIdAhead(k);  // the cashier's line
      if (!IsSale(receipt) || receipt.Date.IsZero() || !InPeriod(request_, receipt.Date)) {
        continue;
      }
      switch (request_.View) {
        case StatsView::kWeekday:
          // Monday 12.05.2014 goes to bucket 1, Saturday 31.05.2014 to bucket 6.
          Count(numbered_[Weekday(receipt.Date)], report, receipt);
          break;
        case StatsView::kHour:
          // Receipts without a time are left out. Time counts minutes from midnight, so 08:59
          // (539) goes to bucket 539 / 60 = 8.
          if (receipt.Time != kNoTime) Count(numbered_[receipt.Time / 60], report, receipt);
          break;
        case StatsView::kCashier:
          // A receipt without a number line has no cashier, and a line without a till mark gives
          // an empty name; both are skipped.
          if (receipt.ReceiptId.Size > 0) {
            const std::string_view cashier = CashierOf(NumberLine(report, receipt));
            if (!cashier.empty()) Count(Cashier(cashier), report, receipt);
          }
          break;
        default:
          WithinReport(report, [&] {
            // NameIndex points into report.ItemNames, whose size is the size of names.
            for (const TItem& item : report.ItemsOf(receipt)) {
              names[item.NameIndex].Quantity += item.Quantity;
              names[item.NameIndex].Sold += item.Amount;
            }
          });
          break;
      }
    }
    // Runs only in the item view, since names is empty otherwise. Names with neither quantity nor
    // amount are skipped; the rest merge into items_ by their text, so the same name from
    // different day files adds up.
    WithinReport(report, [&] {
      for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].Quantity.IsZero() && names[i].Sold.IsZero()) continue;
        ItemSums& sums = items_[std::string(report.ItemNames[i])];
        sums.Quantity += names[i].Quantity;
        sums.Sold += names[i].Sold;
      }
    });
  }

  // The cashier's sums, looked up without a string made for each receipt.
  ReceiptSums& Cashier(std::string_view name) {
    // With std::less<> the lookup takes the string_view itself; a std::string is built only for a
    // cashier not seen before.
    const auto found = cashiers_.find(name);
    if (found != cashiers_.end()) return found->second;
    return cashiers_.emplace(std::string(name), ReceiptSums()).first->second;
  }

  // Counts one receipt in the bucket and adds its document total to the bucket's sum.
  void Count(ReceiptSums& sums, const TReport& report, const TReceipt& receipt) {
    ++sums.Receipts;
    const Amount total = *DocumentTotal(report, receipt);
    WithinReport(report, [&] { sums.Total += total; });
  }

  // The items, the largest amount first (then by name), as many as the request keeps.
  std::vector<ItemFigures> BestSellers() const {
    std::vector<ItemFigures> items;
    items.reserve(items_.size());
    for (const auto& [name, sums] : items_) items.push_back({name, sums.Quantity, sums.Sold});
    // Larger amounts come first and equal amounts go by name, so the order does not depend on the
    // unordered map's order.
    std::sort(items.begin(), items.end(), [](const ItemFigures& a, const ItemFigures& b) {
      if (a.Sold != b.Sold) return b.Sold < a.Sold;
      return a.Name < b.Name;
    });
    // Top cuts the list after sorting, and without Top every item stays; e.g. Top 1 keeps only the
    // item with the largest amount.
    if (request_.Top && items.size() > *request_.Top) items.resize(*request_.Top);
    return items;
  }

  // A reference: the request given to the constructor must outlive this object.
  const StatsRequest& request_;
  std::map<int64_t, PeriodSums> periods_;    // by day, or by the first day of the month
  std::map<int64_t, ReceiptSums> numbered_;  // by weekday or hour
  std::map<std::string, ReceiptSums, std::less<>> cashiers_;
  // Unordered, because BestSellers sorts the items before they are returned.
  std::unordered_map<std::string, ItemSums> items_;
};

}  // namespace

// Finds the first '#' and skips the till number's digits after it. It drops a trailing
// five-character time when TrailingTime finds one, then trims the rest. E.g. "000347/003 #1 KASJER
// 1   08:51" gives "KASJER 1".
std::string_view CashierOf(std::string_view numberLine) {
  const size_t mark = numberLine.find('#');
  if (mark == std::string_view::npos) return {};
  size_t at = mark + 1;
  while (at < numberLine.size() && numberLine[at] >= '0' && numberLine[at] <= '9') ++at;
  std::string_view rest = numberLine.substr(at);
  if (TrailingTime(rest) != kNoTime) rest.remove_suffix(5);
  return Trim(rest);
}

// The sum over all seven letters; e.g. A 6.00 plus B 2.49 gives 8.49.
Amount PeriodFigures::TotalSales() const {
  Amount total;
  for (const Amount amount : Sales) total += amount;
  return total;
}

// The sum over all seven letters' VAT amounts.
Amount PeriodFigures::TotalVat() const {
  Amount total;
  for (const Amount amount : Vat) total += amount;
  return total;
}

std::optional<std::shared_ptr<const SalesFigures>> SalesStatistics(CardSelector& selector,
                                                                   CardScope scope, CardPosition at,
                                                                   const StatsRequest& request,
                                                                   const CardProgress& progress) {
  // The period is checked before any card is read. The result is nullopt when ForEachCardInScope
  // returns false, and the figures otherwise.
  CheckPeriod(request.From, request.To, request.Messages);
  Statistics statistics(request);
  if (!ForEachCardInScope(selector, scope, at, progress,
                          [&](const TSDCard& card, CardPosition) { statistics.Add(card); })) {
    return std::nullopt;
  }
  return statistics.Figures();
}

}  // namespace ej
