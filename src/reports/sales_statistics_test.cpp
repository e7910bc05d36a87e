/*
 * Tests the statistics views end to end. A temporary folder holds one card with two day files,
 * which the selector loads. Each test turns a request into a text table through SalesStatistics,
 * StatsTable and WriteTable and compares the exact output. Monday 12 May has two sale receipts by
 * ANNA, a cancelled receipt and a daily report. Saturday 31 May has one receipt by KASJER 1 and
 * its daily report. CashierOf is tested on its own.
 */
#include "reports/sales_statistics.h"

#include <gtest/gtest.h>

#include "output/table_writers.h"
#include "reports/stats_table.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

using testing::ItemLine;
using testing::Pad;

// A receipt of Monday 12 May 2014 (or the date given) at `time`, by `cashier`.
std::vector<std::string> Receipt(const std::vector<std::string>& items, const std::string& total,
                                 const std::string& time, const std::string& cashier,
                                 const std::string& date = "12-05-2014") {
  // The number line carries till #2, the cashier's name and the time, which the cashier and hour
  // views read back.
  return testing::FiscalReceipt(
      items, {Pad("S U M A   PLN", total), Pad("000034/001 #2 " + cashier, time)}, date);
}

// Two days: Monday 12 May (two receipts, a cancelled one) and Saturday 31 May 2014 (one).
class SalesStatisticsTest : public ::testing::Test {
 protected:
  SalesStatisticsTest() {
    const std::string bread = ItemLine("CHLEB", "2x1.50", "3.00", 'A');
    const std::string milk = ItemLine("MLEKO", "1x2.49", "2.49", 'B');
    std::vector<std::string> monday = Receipt({bread, milk}, "5.49", "08:15", "ANNA");
    testing::Append(monday, Receipt({bread}, "3.00", "08:59", "ANNA"));
    // A cancelled receipt: the receipt views leave it out, while the day view expects it as one
    // cancelled receipt worth 2.49.
    testing::Append(monday, testing::FiscalReceipt({milk}, {"      *  A N U L O W A N Y  *"}));
    // Letter A sold 6.00 and letter B 2.49, so the day row's sales total is 8.49, and its VAT is
    // 1.12, all on letter A.
    testing::Append(monday, testing::DailyReport(
                                "12-05-2014", 9,
                                {Pad("SPRZED.OPOD.PTU A", "6.00"), Pad("SPRZED.OPOD.PTU B", "2.49"),
                                 Pad("KWOTA PTU A", "1.12")}));
    std::vector<std::string> saturday =
        Receipt({milk, milk}, "4.98", "17:30", "KASJER 1", "31-05-2014");
    testing::Append(saturday,
                    testing::DailyReport("31-05-2014", 12, {Pad("SPRZED.OPOD.PTU B", "4.98")}));
    folder.Write("ABC12345678.001/2014/05/12/0001.day", testing::DayText(monday));
    folder.Write("ABC12345678.001/2014/05/31/0002.day", testing::DayText(saturday));
    selector.Load(folder.Path());
  }

  std::string Stats(StatsRequest request) {
    std::ostringstream out;
    // Scope kCard at position {0, 0} means the single loaded card. No progress is passed, so the
    // call is expected to return figures.
    WriteTable(StatsTable(*SalesStatistics(selector, CardScope::kCard, {0, 0}, request)), out,
               TableFormat::kText, TextEncoding::kUtf8);
    return out.str();
  }

  testing::TempFolder folder;
  CardSelector selector;
};

// Weekday: both Monday receipts land in bucket 1 (5.49 + 3.00 = 8.49) and the Saturday one in
// bucket 6. Item: MLEKO has 1 + 2 = 3 for 2.49 + 4.98 = 7.47, CHLEB 2 + 2 = 4 for 6.00, so MLEKO
// comes first.
TEST_F(SalesStatisticsTest, EveryView) {
  const struct {
    StatsView view;
    std::string rows;
  } cases[] = {
      {StatsView::kDay,
       "day\treceipts\tcancelled\tcancelled_value\tsales_A\tsales_B\tsales_C\tsales_D\tsales_E\t"
       "sales_F\tsales_G\tvat_A\tvat_B\tvat_C\tvat_D\tvat_E\tvat_F\tvat_G\tsales\tvat\n"
       "2014-05-12\t2\t1\t2.49\t6.00\t2.49\t0.00\t0.00\t0.00\t0.00\t0.00\t1.12\t0.00\t0.00\t0.00\t"
       "0.00\t0.00\t0.00\t8.49\t1.12\n"
       "2014-05-31\t1\t0\t0.00\t0.00\t4.98\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t0.00\t"
       "0.00\t0.00\t0.00\t4.98\t0.00\n"},
      {StatsView::kWeekday, "weekday\treceipts\ttotal\n1\t2\t8.49\n6\t1\t4.98\n"},
      {StatsView::kHour, "hour\treceipts\ttotal\n8\t2\t8.49\n17\t1\t4.98\n"},
      {StatsView::kCashier, "cashier\treceipts\ttotal\nANNA\t2\t8.49\nKASJER 1\t1\t4.98\n"},
      {StatsView::kItem, "name\tquantity\tamount\nMLEKO\t3\t7.47\nCHLEB\t4\t6.00\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Stats({c.view, {}, {}, {}, {}}), c.rows) << kStatsViewNames.NameOf(c.view);
  }
}

TEST_F(SalesStatisticsTest, MonthsPeriodsAndTheTopItems) {
  const std::string month = Stats({StatsView::kMonth, {}, {}, {}, {}});
  // One 2014-05 row for both days: 2 + 1 receipts, and B sales of 2.49 + 4.98 = 7.47.
  EXPECT_NE(month.find("\n2014-05\t3\t1\t2.49\t6.00\t7.47\t"), std::string::npos) << month;
  const DateTime saturday = DateTime::FromDate(2014, 5, 31);
  // From alone keeps 31 May onwards, so only the 17:30 receipt is left.
  EXPECT_EQ(Stats({StatsView::kHour, saturday, {}, {}, {}}),
            "hour\treceipts\ttotal\n17\t1\t4.98\n");
  // To 30 May keeps only the two Monday receipts.
  EXPECT_EQ(Stats({StatsView::kHour, {}, DateTime::FromDate(2014, 5, 30), {}, {}}),
            "hour\treceipts\ttotal\n8\t2\t8.49\n");
  // Top 1 keeps the item with the larger amount.
  EXPECT_EQ(Stats({StatsView::kItem, {}, {}, 1, {}}), "name\tquantity\tamount\nMLEKO\t3\t7.47\n");
}

TEST(CashierTest, TheNameBetweenTheTillMarkAndTheTime) {
  // Here the time is removed and the name trimmed. Without a time the name runs to the end of the
  // line, and without '#' it is empty.
  EXPECT_EQ(CashierOf("000347/003 #1 KASJER 1               08:51"), "KASJER 1");
  EXPECT_EQ(CashierOf("000347/003 #12 ANNA"), "ANNA");
  EXPECT_EQ(CashierOf("000347/003 KASJER 1"), "");
}

}  // namespace
}  // namespace ej
