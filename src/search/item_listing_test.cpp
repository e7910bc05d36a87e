/*
 * Checks the item listing against a fixed test card. The tests cover the full text output with its
 * per-currency totals, a name matched by part over a range of report numbers, an empty listing, an
 * inverted range, and how zero quantities are grouped. They also check how over-long values are
 * cut or widen a line.
 */
#include "search/item_listing.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "testing/search_card.h"

namespace ej {
namespace {

// The separators are as wide as one listing line.
const std::string kEquals(94, '=');
const std::string kDashes(94, '-');

TEST(ItemListingTest, ListsEverySaleLineAndTotalsPerCurrencyAndSign) {
  testing::SearchCard card;
  // A search by period with the full name, compared after conversion through testing::Utf8Lines.
  const auto lines = ListItems(
      {card.selector, {}},
      SearchRange::Period(DateTime::FromDate(2014, 2, 28), DateTime::FromDate(2014, 3, 2)), "MLEKO",
      NameMode::kFullName);
  // Report 0006 lists receipt 000004 before 000001, because lines follow the walk order of the
  // card, not receipt numbers. The PLN total is 1+1+2.5 = 4.500 and 2.99+2.99+7.48 = 13.46. The
  // negative line has an empty currency and VAT text and gets a group of its own.
  const std::vector<std::string> expected = {
      "WYSZUKIWANIE TOWARU",
      "Nazwa: MLEKO",
      "Zakres: 28.02.2014 -> 02.03.2014",
      kEquals,
      "0005 000001 28.02.2014 MLEKO                                 x 2.000       5.98 EUR    "
      "23.00 %",
      "0006 000004 01.03.2014 MLEKO                                 x 1.000       2.99 PLN    "
      "23.00 %",
      "0006 000004 01.03.2014 MLEKO                                 x 2.500       7.48 PLN    "
      "23.00 %",
      "0006 000001 01.03.2014 MLEKO                                 x 1.000       2.99 PLN    "
      "23.00 %",
      "0007 000006 02.03.2014 MLEKO                                x -1.000      -2.99             "
      "  ",
      kEquals,
      "POZ.: 1          ILOŚĆ: 2.000      KWOTA: 5.98       EUR",
      kDashes,
      "POZ.: 3          ILOŚĆ: 4.500      KWOTA: 13.46      PLN",
      kDashes,
      "POZ.: 1          ILOŚĆ: -1.000     KWOTA: -2.99         ",
      kDashes,
  };
  EXPECT_EQ(testing::Utf8Lines(lines), expected);
}

TEST(ItemListingTest, NamePartByNumbersAndTheEmptyListing) {
  testing::SearchCard card;
  const SearchContext context{card.selector, {}};
  // "LEKO 2" matches "MLEKO 2%" only because kConstName matches by part.
  const auto part = ListItems(context, SearchRange::Numbers(5, 6), "LEKO 2", NameMode::kConstName);
  ASSERT_EQ(part.size(), 8u);
  EXPECT_EQ(part[2], "Zakres: 0005 -> 0006");
  // Index 4 is the first line after the four header lines. Its first 55 columns span the report,
  // receipt, date and padded name.
  EXPECT_EQ(part[4].substr(0, 55), "0005 000002 28.02.2014 MLEKO 2%                        ");
  // No match leaves just the header and the closing '=' line, with no groups. The range line shows
  // that 12345 is not cut.
  EXPECT_EQ(testing::Utf8Lines(
                ListItems(context, SearchRange::Numbers(12, 12345), "KEFIR", NameMode::kFullName)),
            (std::vector<std::string>{"WYSZUKIWANIE TOWARU", "Nazwa: KEFIR",
                                      "Zakres: 0012 -> 12345", kEquals, kEquals}));
  EXPECT_EQ(ListItems(context, SearchRange::Period(DateTime(), DateTime::FromDate(2015, 1, 1)), "",
                      NameMode::kConstName)
                .size(),
            5u)
      << "an empty name part lists nothing";
  // Throws because 6 > 5, before any report is read.
  EXPECT_THROW(ListItems(context, SearchRange::Numbers(6, 5), "MLEKO", NameMode::kFullName),
               JournalError);
}

TEST(ItemListingTest, ZeroQuantityJoinsTheFirstNegativeGroupOfItsCurrency) {
  const struct {
    const char* quantity;
    const char* currency;
  } lines[] = {{"1", "PLN"}, {"0", "PLN"},  {"-1", "PLN"}, {"0", "PLN"},
               {"2", "EUR"}, {"-2", "EUR"}, {"3", "PLN"}};
  std::vector<TCurrencySums> groups;
  for (const auto& line : lines) {
    AddToCurrencySums(groups, {0, 'A', ParseAmount("1.00"), ParseAmount(line.quantity)},
                      line.currency);
  }
  std::vector<std::string> summary;
  for (const TCurrencySums& group : groups)
    summary.push_back(Cp1250ToUtf8(CurrencySumsLine(group)));
  EXPECT_EQ(summary, (std::vector<std::string>{
                         "POZ.: 2          ILOŚĆ: 4.000      KWOTA: 2.00       PLN",
                         "POZ.: 1          ILOŚĆ: 0.000      KWOTA: 1.00       PLN",
                         "POZ.: 2          ILOŚĆ: -1.000     KWOTA: 2.00       PLN",
                         "POZ.: 1          ILOŚĆ: 2.000      KWOTA: 1.00       EUR",
                         "POZ.: 1          ILOŚĆ: -2.000     KWOTA: 1.00       EUR",
                     }))
      << "the first 0 opens a group that takes no other line; the second joins the -1 group";
}

TEST(ItemListingTest, LongValuesAreCutOrWidenTheLine) {
  TReport report;
  report.Number = 12345;
  TReceipt receipt;
  receipt.ReceiptNumber = 7;
  // Longer than 32 characters, so the name column cuts it.
  const std::string name = Utf8ToCp1250("NAZWA DŁUŻSZA NIŻ TRZYDZIEŚCI DWA ZNAKI");
  report.ItemNames = {name};
  // Fields: index, VAT letter, amount 1.5, quantity 12345678.
  const TItem cp1250Item{0, 'B', ParseAmount("1.5"), ParseAmount("12345678")};
  // The zero receipt date prints as 30.12.1899. "x 12345678.000" is cut to twelve characters. The
  // empty currency and VAT texts leave 3 and 10 spaces.
  EXPECT_EQ(Cp1250ToUtf8(ItemListingLine(report, receipt, cp1250Item)),
            "12345 000007 30.12.1899 NAZWA DŁUŻSZA NIŻ TRZYDZIEŚCI DW x 12345678.0       1.50"
            "               ")
      << "a five-digit report number makes the line 95 long";
}

}  // namespace
}  // namespace ej
