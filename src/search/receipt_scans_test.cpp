#include "search/receipt_scans.h"

#include <gtest/gtest.h>

#include <functional>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "search/document_copy.h"
#include "testing/search_card.h"

namespace ej {
namespace {

DateTime Day(int day, int month) { return DateTime::FromDate(2014, month, day); }

using Scan = std::function<void(const SearchContext&, FoundList&)>;

struct ScanCase {
  const char* what;
  Scan scan;
  std::vector<std::string> texts;
};

TEST(ReceiptScansTest, EachCriterionAdmitsItsDocuments) {
  testing::SearchCard card;
  const SearchContext context{card.selector, {}};
  const DateTime feb28 = Day(28, 2), mar1 = Day(1, 3), mar2 = Day(2, 3);
  const std::string mleko = "MLEKO", chleb = "CHLEB";
  const ScanCase cases[] = {
      {"VAT A, whole period; the second 000001/001 is a duplicate",
       [&](auto& c, auto& l) { FindVATReceiptsInPeriod(c, 'A', l, feb28, mar2); },
       {"000001/001", "000002/001", "000004/001", "000006/001"}},
      {"VAT C on 28.02: the receipt dated 28.02 in report 6 too",
       [&](auto& c, auto& l) { FindVATReceiptsInPeriod(c, 'C', l, feb28, feb28); },
       {"000001/001", "000003/001"}},
      {"VAT C in report 6 only, whatever the receipt's date",
       [&](auto& c, auto& l) { FindVATReceiptsInReportRange(c, 'C', 6, 6, l); },
       {"000003/001"}},
      {"exact name: MLEKO 2% does not match, the cancelled receipt is left out",
       [&](auto& c, auto& l) { FindNamedReceiptsInPeriod(c, mleko, l, feb28, mar2); },
       {"000001/001", "000004/001", "000006/001"}},
      {"name part",
       [&](auto& c, auto& l) { FindNamePartReceiptsInPeriod(c, "LEKO", l, feb28, mar1); },
       {"000001/001", "000002/001", "000004/001"}},
      {"name part, lower case matches nothing",
       [&](auto& c, auto& l) { FindNamePartReceiptsInReportRange(c, "leko", 0, 9, l); },
       {}},
      {"an empty name part matches nothing",
       [&](auto& c, auto& l) { FindNamePartReceiptsInReportRange(c, "", 0, 9, l); },
       {}},
      {"exact name by numbers",
       [&](auto& c, auto& l) { FindNamedReceiptsInReportRange(c, chleb, 5, 5, l); },
       {"000001/001", "000002/001"}},
      {"name and VAT on the same item",
       [&](auto& c, auto& l) { FindNamedVATReceiptsInPeriod(c, 'B', chleb, feb28, mar2, l); },
       {"000002/001"}},
      {"name and VAT by numbers",
       [&](auto& c, auto& l) { FindNamedVATReceiptsInReportRange(c, 'C', chleb, 6, 7, l); },
       {"000003/001"}},
      {"cancelled",
       [&](auto& c, auto& l) { FindCancelledInPeriod(c, l, mar1, mar1); },
       {"0077/01032014"}},
      {"cancelled by numbers",
       [&](auto& c, auto& l) { FindCancelledInReportRange(c, 5, 5, l); },
       {}},
      {"non-fiscal",
       [&](auto& c, auto& l) { FindNonFiscalInPeriod(c, l, feb28, mar2); },
       {"#0078/01032014"}},
      {"non-fiscal by numbers",
       [&](auto& c, auto& l) { FindNonFiscalInReportRange(c, 6, 6, l); },
       {"#0078/01032014"}},
      {"a period outside the card",
       [&](auto& c, auto& l) { FindVATReceiptsInPeriod(c, 'A', l, Day(3, 3), Day(9, 3)); },
       {}},
  };
  for (const ScanCase& c : cases) {
    FoundList list;
    c.scan(context, list);
    EXPECT_EQ(list.Texts(), c.texts) << c.what;
  }
}

TEST(ReceiptScansTest, EntriesLocateTheFirstDocumentWithTheirText) {
  testing::SearchCard card;
  FoundList list;
  FindNamedReceiptsInReportRange({card.selector, {}}, "MLEKO", 5, 7, list);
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
  EXPECT_EQ(second.MonthIndex, 1);
  EXPECT_EQ(second.ReceiptIndex, 1);
  EXPECT_EQ(list.Text(1), "000004/001");
  const TReceipt* receipt = ResolveReceipt(card.selector, second);
  ASSERT_NE(receipt, nullptr);
  EXPECT_EQ(receipt->ReceiptNumber, 4) << "the view leads to the receipt found";
}

TEST(ReceiptScansTest, AnInvertedRangeRaisesBeforeTheListChanges) {
  testing::SearchCard card;
  const SearchContext context{card.selector, {"Zły okres!", "Złe numery!"}};
  FoundList list;
  FindVATReceiptsInPeriod(context, 'A', list, Day(28, 2), Day(28, 2));
  ASSERT_EQ(list.size(), 2u) << "equal bounds are a valid period";
  try {
    FindCancelledInPeriod(context, list, Day(2, 3), Day(1, 3));
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "Zły okres!");
  }
  try {
    FindNonFiscalInReportRange(context, 7, 6, list);
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "Złe numery!");
  }
  EXPECT_EQ(list.size(), 2u);
  FindNonFiscalInReportRange(context, 6, 6, list);
  EXPECT_EQ(list.size(), 1u) << "equal numbers are a valid range";
}

TEST(ReceiptScansTest, NoSelectedCardFindsNothing) {
  testing::TempFolder empty;
  CardSelector selector;
  selector.ReportFolder = empty.Path();
  selector.Rescan();
  FoundList list;
  FindVATReceiptsInReportRange({selector, {}}, 'A', 0, 100, list);
  EXPECT_TRUE(list.empty());
}

TEST(FoundListTest, RefusesATextItHoldsWhateverTheLetterCase) {
  FoundList list;
  auto view = [](const std::string& utf8) {
    return TReportView(0, 0, 0, 0, 0, 0, Utf8ToCp1250(utf8));
  };
  EXPECT_TRUE(list.Offer(view("łódź/1")));
  EXPECT_TRUE(list.Offer(view("abc")));
  EXPECT_FALSE(list.Offer(view("ŁÓDŹ/1")));
  EXPECT_FALSE(list.Offer(view("ABC")));
  EXPECT_TRUE(list.Offer(view("abd")));
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{Utf8ToCp1250("łódź/1"), "abc", "abd"}));
  list.Clear();
  EXPECT_TRUE(list.Offer(view("ABC")));
}

}  // namespace
}  // namespace ej
