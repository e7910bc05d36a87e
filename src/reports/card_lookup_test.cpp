#include "reports/card_lookup.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "testing/report_card.h"

namespace ej {
namespace {

// A day file of report `number` whose NIP lines print `nip` (a register serviced between two days
// may print another).
TReport ReportWithNip(int number, const std::string& date, const std::string& nip) {
  std::vector<std::string> lines = testing::DailyReport(date, 100 + number, {"PTU A 23.00%"});
  lines[0] = "       NIP: " + nip;
  return ParseReport(number, std::to_string(number) + ".day",
                     MakeFileBytes(testing::DayText(lines)));
}

// Report 5 twice (its number used again after a service reset), then report 6.
TSDCard CardWithARepeatedNumber() {
  std::vector<TReport> reports;
  reports.push_back(ReportWithNip(5, "01-03-2014", "111-111-11-11"));
  reports.push_back(ReportWithNip(5, "02-03-2014", "222-222-22-22"));
  reports.push_back(ReportWithNip(6, "03-03-2014", "333-333-33-33"));
  return testing::CardOf(std::move(reports));
}

TEST(CardLookupTest, ARepeatedNumberIsFoundFirstForItsDateAndNipLastForItsPlace) {
  const TSDCard card = CardWithARepeatedNumber();
  const auto position = LocateReport(card, 5);
  ASSERT_TRUE(position.has_value());
  EXPECT_EQ(position->Report, 1u) << "the last report with that number";
  EXPECT_EQ(ReportAt(card, *position).Date, DateTime::FromDate(2014, 3, 2));
  EXPECT_EQ(ReportDateByNumber(card, 5), DateTime::FromDate(2014, 3, 1)) << "the first";
  EXPECT_EQ(NipLineByNumber(card, 5), "NIP: 111-111-11-11") << "the first, trimmed";
  EXPECT_EQ(NipLineByNumber(card, 6), "NIP: 333-333-33-33");
  EXPECT_FALSE(LocateReport(card, 7).has_value());
  EXPECT_EQ(ReportDateByNumber(card, 7), DateTime());
  EXPECT_EQ(NipLineByNumber(card, 7), "");
}

// A day file's NIP line is its last one: the daily report's, after the documents' own.
TEST(CardLookupTest, AReportsNipLineIsTheLastOfItsFile) {
  std::vector<std::string> lines = testing::FiscalReceipt(
      {testing::ItemLine("CHLEB", "1x3.00", "3.00", 'A')}, testing::Total(), "01-03-2014", "7");
  lines[1] = "       NIP: 999-999-99-99";
  testing::Append(lines, testing::DailyReport("01-03-2014", 101, {"PTU A 23.00%"}));
  const TReport report = ParseReport(1, "1.day", MakeFileBytes(testing::DayText(lines)));
  EXPECT_EQ(report.NipLine, "       NIP: 111-222-33-44");
  EXPECT_EQ(SplitLines(report.LinesOf(report.Receipts.at(0)))[0], "       NIP: 999-999-99-99");
}

}  // namespace
}  // namespace ej
