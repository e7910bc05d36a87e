/*
 * The tests build a card of six daily reports and run BuildPeriodicReport in the short-numbers
 * mode. Each output is cut down to a skeleton of its range lines, date lines, "PL " footer lines
 * and empty lines. This shows where the range was split, which dates each part prints and which
 * paths add the two empty lines after a part. Further tests cover a To of 0, which only informs
 * the notifier, and the NIP line that is taken from the last report of the range.
 */
#include "reports/periodic_report.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "common/text.h"
#include "testing/report_card.h"

namespace ej {
namespace {

using testing::Pad;

// Reports 1 to 6 dated 01.03 to 06.03.2014; 3 and 5 carry a currency change.
TSDCard Card() {
  std::vector<TReport> reports;
  const char* const dates[] = {"01-03-2014", "02-03-2014", "03-03-2014",
                               "04-03-2014", "05-03-2014", "06-03-2014"};
  for (int n = 1; n <= 6; ++n) {
    std::vector<std::string> body = {"PTU A 23.00%",
                                     Pad("WALUTA", n < 3   ? "PLN"
                                                   : n < 5 ? "EUR"
                                                           : "USD"),
                                     "x"};
    // Only reports 3 and 5 get the change line. The splitting code reads it as `CurrencyChanged`.
    if (n == 3 || n == 5) body.push_back("ZMIANA WALUTY");
    reports.push_back(testing::MakeReport(n, dates[n - 1], body));
  }
  return testing::CardOf(std::move(reports));
}

// The lines that show a part's range and ends: the number and date lines, the "PL " footer
// line and the empty lines.
std::vector<std::string> Skeleton(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    const std::string t(Trim(line));
    if (t.starts_with("NR RAPORTU") || t.starts_with("OD DATY") || t.starts_with("DO DATY") ||
        t.starts_with("PL ")) {
      out.push_back(t);
    } else if (line.empty()) {
      // Each empty line becomes "-", so the separators after the parts show up in the comparison.
      out.push_back("-");
    }
  }
  return out;
}

std::vector<std::string> Build(int from, int to, DateTime fromDate, DateTime toDate,
                               KeptNotices& notices) {
  const TSDCard card = Card();
  // The ECR text is what the "PL " footer line shows. The clock returns a default DateTime, so the
  // output does not depend on when the test runs.
  const ReportContext context{card, "ABC 12345678", {}, [] { return DateTime(); }, notices};
  std::vector<std::string> lines;
  BuildPeriodicReport(context, from, to, fromDate, toDate, TPeriodicMode::pmShortNumbers, lines);
  return lines;
}

const DateTime kCallerFrom = DateTime::FromDate(2014, 2, 20);
const DateTime kCallerTo = DateTime::FromDate(2014, 3, 20);

TEST(PeriodicReportTest, SplitsTheRangeBeforeEachCurrencyChange) {
  KeptNotices notices;
  // The first part starts on the caller's date 20-02 and ends on report 2's date. The later parts
  // carry their own first and last report dates, so the caller's 20-03 never appears.
  EXPECT_EQ(Skeleton(Build(1, 6, kCallerFrom, kCallerTo, notices)),
            (std::vector<std::string>{
                "NR RAPORTU OD: 0001 DO: 0002", "OD DATY: 20-02-2014", "DO DATY: 02-03-2014",
                "PL ABC 12345678", "-", "-", "NR RAPORTU OD: 0003 DO: 0004", "OD DATY: 03-03-2014",
                "DO DATY: 04-03-2014", "PL ABC 12345678", "-", "-", "NR RAPORTU OD: 0005 DO: 0006",
                "OD DATY: 05-03-2014", "DO DATY: 06-03-2014", "PL ABC 12345678", "-", "-"}));
  EXPECT_TRUE(notices.texts.empty());
}

TEST(PeriodicReportTest, WithoutASplitOneReportWithTheCallersDates) {
  KeptNotices notices;
  const std::vector<std::string> unsplit = {"NR RAPORTU OD: 0003 DO: 0004", "OD DATY: 20-02-2014",
                                            "DO DATY: 20-03-2014", "PL ABC 12345678"};
  // Report 3's change is ignored because the scan skips the report numbered From. The parts list
  // stays empty, so one part is written with both caller dates and no "-" lines after it.
  EXPECT_EQ(Skeleton(Build(3, 4, kCallerFrom, kCallerTo, notices)), unsplit)
      << "a change on the first report does not split";
  // From equal to To takes the partStart ≥ partEnd branch. That part uses report 4's date as its
  // end and is followed by the two empty lines.
  EXPECT_EQ(Skeleton(Build(4, 4, kCallerFrom, kCallerTo, notices)),
            (std::vector<std::string>{"NR RAPORTU OD: 0004 DO: 0004", "OD DATY: 20-02-2014",
                                      "DO DATY: 04-03-2014", "PL ABC 12345678", "-", "-"}))
      << "one report: a part ending on its own date";
}

TEST(PeriodicReportTest, NoReportsTellsTheNotifierAndWritesNothing) {
  KeptNotices notices;
  // With To 0 the scan finds nothing, so no lines are written and one notice is kept.
  EXPECT_TRUE(Build(65535, 0, kCallerFrom, kCallerTo, notices).empty());
  ASSERT_EQ(notices.texts.size(), 1u);
  EXPECT_EQ(notices.texts[0], "BRAK\xA0RAPORT\xD3W");
  EXPECT_EQ(Cp1250ToUtf8(NoReportsMessage()), "BRAK\u00A0RAPORTÓW");
}

TEST(PeriodicReportTest, TheNipTextIsThatOfTheLastReportOfTheRange) {
  std::vector<TReport> reports;
  reports.push_back(testing::MakeReport(1, "01-03-2014", {}));
  // Report 2's first line is replaced by another NIP line. Report 1 is From and is skipped, so
  // report 2 is the last report scanned, and its NIP text is expected to head the output.
  std::vector<std::string> second = testing::DailyReport("02-03-2014", 5, {});
  second[0] = "   NIP: 999";
  reports.push_back(ParseReport(2, "2.day", MakeFileBytes(testing::DayText(second))));
  const TSDCard card = testing::CardOf(std::move(reports));
  KeptNotices notices;
  const ReportContext context{card, "X", {}, [] { return DateTime(); }, notices};
  std::vector<std::string> lines;
  // Both dates are default values, so SumPeriod's check that To is not before From passes.
  BuildPeriodicReport(context, 1, 2, DateTime(), DateTime(), TPeriodicMode::pmFullNumbers, lines);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(Trim(lines[0]), "NIP: 999");
}

}  // namespace
}  // namespace ej
