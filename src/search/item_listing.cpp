/*
 * Builds the item listing as text lines and as a table, both from one walk over the chosen card's
 * sale lines that match the name. ForEachListedItem applies the range and the name test; ListItems
 * formats each match with ItemListingLine and folds it into per-currency, per-sign totals with
 * AddToCurrencySums, then closes with one CurrencySumsLine per group. ListedItemsTable makes the
 * same walk but fills typed cells instead of text. Both check the range before looking for a card,
 * so an inverted range throws even when no card is chosen.
 */
#include "search/item_listing.h"

#include "common/cp1250.h"
#include "common/format.h"
#include "journal/vat_rates.h"
#include "search/item_tests.h"

namespace ej {
namespace {

constexpr Cp1250Literal kListingTitle{"WYSZUKIWANIE TOWARU"};
constexpr Cp1250Literal kQuantityWord{"ILOŚĆ"};
// Width of the separator lines, equal to one listing line when every value fits its column.
constexpr size_t kListingWidth = 94;

std::string RangeLine(const SearchRange& range) {
  // %.4d pads to at least four digits without cutting: 5 gives "0005", 12345 stays "12345".
  if (range.ByNumbers) return Format("Zakres: %.4d -> %.4d", {range.FromNumber, range.ToNumber});
  return Format("Zakres: %s -> %s", {FormatDateTime("dd.MM.yyyy", range.FromDate),
                                     FormatDateTime("dd.MM.yyyy", range.ToDate)});
}

// Calls visit(report, receipt, item) for each listed sale line of the chosen card, in walk order.
template <typename Visit>
void ForEachListedItem(const TSDCard& card, const SearchRange& range, std::string_view name,
                       NameMode mode, Visit&& visit) {
  // Built once per listing; StartReport must be called for each report before that report's items
  // are tested.
  DocumentTest test = DocumentTest::Name(name, mode);
  ForEachReport(card, [&](const TReport& report, size_t, size_t, size_t, size_t) {
    // Whole reports outside the range are skipped before any of their receipts are read.
    if (!range.AdmitsReportOf(report)) return;
    test.StartReport(report);
    for (const TReceipt& receipt : report.Receipts) {
      // Receipts that IsSale rejects and documents outside the range contribute no lines.
      if (!IsSale(receipt)) continue;
      if (!range.AdmitsDocument(receipt)) continue;
      for (const TItem& item : report.ItemsOf(receipt)) {
        if (test.AdmitsItem(item)) visit(report, receipt, item);
      }
    }
  });
}

}  // namespace

std::vector<std::string> ListItems(const SearchContext& context, const SearchRange& range,
                                   std::string_view name, NameMode mode) {
  CheckRange(range, context.Messages);
  // With no chosen card the result is empty, without even the header; an empty listing with a card
  // still has its four header lines and the closing '=' line.
  const ChosenCard scope = ChosenCardOf(context.Selector);
  if (scope.Card == nullptr) return {};

  std::vector<std::string> lines = {std::string(kListingTitle.view()), Format("Nazwa: %s", {name}),
                                    RangeLine(range), std::string(kListingWidth, '=')};
  // Groups stay in the order they were first opened, and their summary lines come out in that
  // order.
  std::vector<TCurrencySums> groups;
  ForEachListedItem(*scope.Card, range, name, mode,
                    [&](const TReport& report, const TReceipt& receipt, const TItem& item) {
                      lines.push_back(ItemListingLine(report, receipt, item));
                      WithinReport(report,
                                   [&] { AddToCurrencySums(groups, item, report.CurrencyName); });
                    });
  lines.emplace_back(kListingWidth, '=');
  for (const TCurrencySums& group : groups) {
    lines.push_back(CurrencySumsLine(group));
    lines.emplace_back(kListingWidth, '-');
  }
  return lines;
}

std::shared_ptr<CellTable> ListedItemsTable(const SearchContext& context, const SearchRange& range,
                                            std::string_view name, NameMode mode) {
  CheckRange(range, context.Messages);
  // The columns exist even when no card is chosen, so the caller gets an empty table rather than
  // nothing.
  auto table = std::make_shared<CellTable>(std::vector<Column>{{"report", CellKind::kInteger},
                                                               {"receipt", CellKind::kInteger},
                                                               {"date", CellKind::kDate},
                                                               {"name", CellKind::kText},
                                                               {"quantity", CellKind::kQuantity},
                                                               {"amount", CellKind::kAmount},
                                                               {"currency", CellKind::kText},
                                                               {"vat", CellKind::kText}});
  const ChosenCard scope = ChosenCardOf(context.Selector);
  if (scope.Card == nullptr) return table;
  ForEachListedItem(
      *scope.Card, range, name, mode,
      [&](const TReport& report, const TReceipt& receipt, const TItem& item) {
        // A zero document date becomes an empty cell here, while the text line prints it as
        // 30.12.1899.
        table->AddRow({Cell::OfInteger(report.Number), Cell::OfInteger(receipt.ReceiptNumber),
                       receipt.Date.IsZero() ? Cell::None() : Cell::OfDate(receipt.Date),
                       Cell::OfText(std::string(report.NameOf(item))),
                       Cell::OfAmount(item.Quantity), Cell::OfAmount(item.Amount),
                       Cell::OfText(std::string(report.CurrencyName)),
                       Cell::OfText(VatRateText(report, item.VatLetter))});
      });
  return table;
}

std::string ItemListingLine(const TReport& report, const TReceipt& receipt, const TItem& item) {
  // Amounts written in place: a listing has a line per sale line, 100,000 and more.
  char quantity[kMaxAmountText + 2] = {'x', ' '};
  // The quantity is written after the "x " prefix, which the two extra buffer bytes hold;
  // quantities use three decimals, amounts two.
  const size_t quantityLength = 2 + WriteAmount(item.Quantity, 3, quantity + 2);
  char amount[kMaxAmountText];
  const size_t amountLength = WriteAmount(item.Amount, 2, amount);
  // The columns add up to 94 characters: 4+1+6+1+10+1+32+1+12+1+10+1+3+1+10. %.4d and %.6d only
  // pad, so a longer report or receipt number widens the line. The .N precisions cut the longer
  // text from the right: a quantity of 12345678 written as "x 12345678.000" comes out as "x
  // 12345678.0".
  return Format("%.4d %.6d %10.10s %-32.32s %12.12s %10.10s %3s %10.10s",
                {report.Number, receipt.ReceiptNumber, FormatDateTime("dd.MM.yyyy", receipt.Date),
                 report.NameOf(item), std::string_view(quantity, quantityLength),
                 std::string_view(amount, amountLength), report.CurrencyName,
                 VatRateText(report, item.VatLetter)});
}

void AddToCurrencySums(std::vector<TCurrencySums>& groups, const TItem& item,
                       std::string_view currencyName) {
  // A quantity of zero counts as non-positive.
  const bool positive = item.Quantity > Amount();
  for (TCurrencySums& group : groups) {
    if (group.CurrencyName != currencyName) continue;
    // A group's sign is read from its running total. A group opened by a zero quantity therefore
    // totals 0 and passes neither test, so it never takes another line. Positive groups only ever
    // add positive quantities, and negative groups only non-positive ones, so their sign never
    // flips.
    if (positive ? group.Quantity > Amount() : group.Quantity < Amount()) {
      group.Quantity += item.Quantity;
      ++group.LineCount;
      group.Amount += item.Amount;
      return;
    }
  }
  // Fields in order: quantity, line count, currency, amount.
  groups.push_back({item.Quantity, 1, std::string(currencyName), item.Amount});
}

std::string CurrencySumsLine(const TCurrencySums& group) {
  // The line count is formatted to text first, so that it can be left-aligned and cut to ten
  // columns like the other values.
  return Format(
      "POZ.: %-10.10s %5.5s: %-10.10s KWOTA: %-10.10s %3.3s",
      {Format("%d", {group.LineCount}), kQuantityWord.view(), FormatAmount(group.Quantity, 3),
       FormatAmount(group.Amount, 2), group.CurrencyName});
}

}  // namespace ej
