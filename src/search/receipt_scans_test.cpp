/*
 * Runs FindReceipts over the sample search card with each DocumentTest and with both kinds of
 * SearchRange. It checks the found-entry texts, the positions stored in the views, that the range
 * check comes before the list is cleared, and the empty result when no card is selected. A final
 * test shows that FoundList refuses a text it already holds even in another letter case, Polish
 * letters included, and accepts it again after Clear.
 */
#include "search/receipt_scans.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "search/document_copy.h"
#include "testing/search_card.h"

namespace ej {
namespace {

// Every fixture date lies in 2014; the day comes first, then the month.
DateTime Day(int day, int month) { return DateTime::FromDate(2014, month, day); }

// Every criterion's test over a period (the document's own date) and over report numbers (the
// report that holds the document).
TEST(ReceiptScansTest, EachCriterionAdmitsItsDocuments) {
  testing::SearchCard card;
  const SearchContext context{card.selector, {}};
  const DateTime feb28 = Day(28, 2), mar1 = Day(1, 3), mar2 = Day(2, 3);
  using Test = DocumentTest;
  using Range = SearchRange;
  const NameMode full = NameMode::kFullName;
  // kConstName is the name-part mode: the item name only has to contain the text.
  const NameMode part = NameMode::kConstName;
  // Document dates and report numbers can disagree. The receipt dated 28.02 lies in report 6,
  // which is dated 01.03, so it passes both a period of 28.02 and Numbers(6, 6). Name tests
  // compare letter case exactly. The second 000001/001 is dropped by the list, not by the test.
  const struct {
    const char* what;
    DocumentTest test;
    SearchRange range;
    std::vector<std::string> texts;
  } cases[] = {
      {"VAT A, whole period; the second 000001/001 is a duplicate",
       Test::Vat('A'),
       Range::Period(feb28, mar2),
       {"000001/001", "000002/001", "000004/001", "000006/001"}},
      {"VAT C on 28.02: the receipt dated 28.02 in report 6 too",
       Test::Vat('C'),
       Range::Period(feb28, feb28),
       {"000001/001", "000003/001"}},
      {"VAT C in report 6 only, whatever the receipt's date",
       Test::Vat('C'),
       Range::Numbers(6, 6),
       {"000003/001"}},
      {"exact name: MLEKO 2% does not match, the cancelled receipt is left out",
       Test::Name("MLEKO", full),
       Range::Period(feb28, mar2),
       {"000001/001", "000004/001", "000006/001"}},
      {"name part",
       Test::Name("LEKO", part),
       Range::Period(feb28, mar1),
       {"000001/001", "000002/001", "000004/001"}},
      {"name part, lower case matches nothing", Test::Name("leko", part), Range::Numbers(0, 9), {}},
      {"an empty name part matches nothing", Test::Name("", part), Range::Numbers(0, 9), {}},
      {"exact name by numbers",
       Test::Name("CHLEB", full),
       Range::Numbers(5, 5),
       {"000001/001", "000002/001"}},
      {"name and VAT on the same item",
       Test::NameAndVat('B', "CHLEB"),
       Range::Period(feb28, mar2),
       {"000002/001"}},
      {"name and VAT by numbers",
       Test::NameAndVat('C', "CHLEB"),
       Range::Numbers(6, 7),
       {"000003/001"}},
      {"cancelled", Test::Cancelled(), Range::Period(mar1, mar1), {"0077/01032014"}},
      {"cancelled by numbers", Test::Cancelled(), Range::Numbers(5, 5), {}},
      {"non-fiscal", Test::NonFiscal(), Range::Period(feb28, mar2), {"#0078/01032014"}},
      {"non-fiscal by numbers", Test::NonFiscal(), Range::Numbers(6, 6), {"#0078/01032014"}},
      {"a period outside the card", Test::Vat('A'), Range::Period(Day(3, 3), Day(9, 3)), {}},
  };
  for (const auto& c : cases) {
    FoundList list;
    // A fresh list for each case, so the texts come only from this scan.
    FindReceipts(context, c.range, c.test, list);
    EXPECT_EQ(list.Texts(), c.texts) << c.what;
  }
}

TEST(ReceiptScansTest, EntriesLocateTheFirstDocumentWithTheirText) {
  testing::SearchCard card;
  FoundList list;
  // Numbers 5 to 7 cover every report. The first of the two 000001/001 receipts gives the entry,
  // and the list refuses the later one.
  FindReceipts({card.selector, {}}, SearchRange::Numbers(5, 7),
               DocumentTest::Name("MLEKO", NameMode::kFullName), list);
  ASSERT_EQ(list.size(), 3u);
  const auto& first = std::get<TReceiptView>(list[0]);
  EXPECT_EQ(first.EcrIndex, 0);
  EXPECT_EQ(first.CardIndex, 0);
  EXPECT_EQ(first.YearIndex, 0);
  EXPECT_EQ(first.MonthIndex, 0) << "month 02 of 2014";
  EXPECT_EQ(first.DayIndex, 0);
  EXPECT_EQ(first.ReportIndex, 0);
  EXPECT_EQ(first.ReceiptIndex, 0) << "the first of the two receipts 000001/001";
  const auto& second = std::get<TReceiptView>(list[1]);
  // The second entry, 000004/001, lies in March (month index 1) and is the second document of its
  // day file.
  EXPECT_EQ(second.MonthIndex, 1);
  EXPECT_EQ(second.ReceiptIndex, 1);
  EXPECT_EQ(list.Text(1), "000004/001");
  // ResolveReceipt follows the stored indices back into the card, and receipt number 4 shows that
  // they lead to the document found.
  const TReceipt* receipt = ResolveReceipt(card.selector, second);
  ASSERT_NE(receipt, nullptr);
  EXPECT_EQ(receipt->ReceiptNumber, 4) << "the view leads to the receipt found";
}

TEST(ReceiptScansTest, AnInvertedRangeRaisesBeforeTheListChanges) {
  testing::SearchCard card;
  // Custom messages, so the errors must carry these texts.
  const SearchContext context{card.selector, {"Zły okres!", "Złe numery!"}};
  FoundList list;
  FindReceipts(context, SearchRange::Period(Day(28, 2), Day(28, 2)), DocumentTest::Vat('A'), list);
  // Two VAT A receipts on 28.02 fill the list, so the failed calls below can be seen to leave it
  // alone.
  ASSERT_EQ(list.size(), 2u) << "equal bounds are a valid period";
  try {
    FindReceipts(context, SearchRange::Period(Day(2, 3), Day(1, 3)), DocumentTest::Cancelled(),
                 list);
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "Zły okres!");
  }
  try {
    FindReceipts(context, SearchRange::Numbers(7, 6), DocumentTest::NonFiscal(), list);
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "Złe numery!");
  }
  // Both throws came from CheckRange before the list was cleared, so the two entries stay.
  EXPECT_EQ(list.size(), 2u);
  // A valid call empties the list first, and one entry replaces the two.
  FindReceipts(context, SearchRange::Numbers(6, 6), DocumentTest::NonFiscal(), list);
  EXPECT_EQ(list.size(), 1u) << "equal numbers are a valid range";
}

TEST(ReceiptScansTest, NoSelectedCardFindsNothing) {
  testing::TempFolder empty;
  CardSelector selector;
  // Rescanning an empty folder finds no register, so nothing is selected.
  selector.Rescan(empty.Path());
  FoundList list;
  FindReceipts({selector, {}}, SearchRange::Numbers(0, 100), DocumentTest::Vat('A'), list);
  EXPECT_TRUE(list.empty());
}

TEST(FoundListTest, RefusesATextItHoldsWhateverTheLetterCase) {
  FoundList list;
  auto view = [](const std::string& utf8) {
    return TReportView(0, 0, 0, 0, 0, 0, Utf8ToCp1250(utf8));
  };
  EXPECT_TRUE(list.Offer(view("łódź/1")));
  EXPECT_TRUE(list.Offer(view("abc")));
  // The list ignores letter case, Polish letters included, so the upper-case forms are refused.
  EXPECT_FALSE(list.Offer(view("ŁÓDŹ/1")));
  EXPECT_FALSE(list.Offer(view("ABC")));
  // "abd" differs by a letter, not only by case, so it is accepted.
  EXPECT_TRUE(list.Offer(view("abd")));
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{Utf8ToCp1250("łódź/1"), "abc", "abd"}));
  list.Clear();
  // Clear forgets the held texts, so "ABC" is new again.
  EXPECT_TRUE(list.Offer(view("ABC")));
}

}  // namespace
}  // namespace ej
