/*
 * Checks which daily reports FindReports admits by date and by number, the positions kept in a
 * view, that a failed range check leaves the list unchanged, and the padding of entry texts.
 */
#include "search/report_list.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "testing/search_card.h"

namespace ej {
namespace {

DateTime Day(int day, int month) { return DateTime::FromDate(2014, month, day); }

TEST(ReportListTest, AdmitsByTheReportsOwnDateOrNumber) {
  testing::SearchCard card;
  const SearchContext context{card.selector, {}};
  FoundList list;
  FindReports(context, SearchRange::Period(Day(28, 2), Day(28, 2)), list);
  // Only report 5 is dated 28.02, though report 6 holds a receipt of that day.
  EXPECT_EQ(list.Texts(), std::vector<std::string>{"0005/28.02.2014"})
      << "report 6 holds a receipt of 28.02 but is dated 01.03";
  FindReports(context, SearchRange::Period(Day(1, 1), Day(31, 12)), list);
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"0005/28.02.2014", "0006/01.03.2014"}))
      << "a day without a daily report has no date to match";
  FindReports(context, SearchRange::Numbers(6, 7), list);
  EXPECT_EQ(list.Texts(), (std::vector<std::string>{"0006/01.03.2014", "0007"}));
  // list[1] is report 7: the first report in the second day file of March.
  const auto& view = std::get<TReportView>(list[1]);
  EXPECT_EQ(view.MonthIndex, 1);
  EXPECT_EQ(view.DayIndex, 1);
  EXPECT_EQ(view.ReportIndex, 0);
  EXPECT_THROW(FindReports(context, SearchRange::Numbers(7, 6), list), JournalError);
  // The throw came before the list was cleared, so both entries of Numbers(6, 7) remain.
  EXPECT_EQ(list.size(), 2u);
}

TEST(ReportListTest, EntryTextKeepsEveryDigit) {
  TReport report;
  report.Number = 12345;
  report.Date = Day(15, 3);
  EXPECT_EQ(ReportEntryText(report), "12345/15.03.2014");
  report.Number = 12;
  EXPECT_EQ(ReportEntryText(report), "0012/15.03.2014");
}

}  // namespace
}  // namespace ej
