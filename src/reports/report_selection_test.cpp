/*
 * Checks how report searches turn a month, a period or a number range into report numbers and
 * dates, using a temporary card folder of day files read by a CardSelector. SelectionCard writes
 * four daily reports, each selling 10.00 under letter A, and runs RunReportSearch with default
 * range messages, a clock giving a default DateTime and a KeptNotices that collects every notifier
 * text. Most checks reduce the output to its Skeleton, so the summed sales show how many reports a
 * selection covered. Notices pile up on one fixture, so their counts are running totals within a
 * test.
 */
#include "reports/report_selection.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "common/text.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

using testing::Pad;

// Day text of one daily report dated date, selling 10.00 under letter A at 23%, so a range's
// summed sales tell how many reports it covered.
std::string Day(const std::string& date) {
  return testing::DayText(
      testing::DailyReport(date, 1,
                           {"PTU A 23.00%", testing::Dashes(), "SPRZED.OPOD.PTU A 10.00",
                            testing::Dashes(), Pad("WALUTA", "PLN"), "x"}));
}

// Reports 12 to 15 of ABC 12345678, card 001; report 15 carries an earlier date than 14.
struct SelectionCard {
  SelectionCard() {
    folder.Write("ABC12345678.001/2012/02/28/0012.day", Day("28-02-2012"));
    folder.Write("ABC12345678.001/2012/02/29/0013.day", Day("29-02-2012"));
    folder.Write("ABC12345678.001/2012/03/01/0014.day", Day("01-03-2012"));
    // Report 15's day folder comes after report 14's, yet its own date is the earliest of the
    // four, so date selections and number selections treat it differently.
    folder.Write("ABC12345678.001/2012/03/02/0015.day", Day("27-02-2012"));
    // Load comes after the writes; tests that add day files later call it again.
    selector.Load(folder.Path());
  }

  std::optional<std::vector<std::string>> Run(const ReportSearchInputs& inputs) {
    // The clock's value only shows in the summary's time line, which Skeleton drops.
    return RunReportSearch(selector, inputs, {{}, [] { return DateTime(); }, notices});
  }

  testing::TempFolder folder;
  CardSelector selector;
  KeptNotices notices;
};

// The title of a month report, the number and date lines, and the summary's sales line of letter A
// (the daily reports' own sales lines are shorter).
std::vector<std::string> Skeleton(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    const std::string t(Trim(line));
    // Lines are trimmed first, so 42 is the summary line's full width; the number and date lines
    // appear in both the header and the summary block.
    if (t.starts_with("NR RAPORTU") || t.starts_with("OD DATY") || t.starts_with("DO DATY") ||
        (t.starts_with("SPRZED.OPOD.PTU A") && t.size() == 42) || t.starts_with("RAPORT MIES")) {
      out.push_back(t);
    }
  }
  return out;
}

// The year defaults to the fixture's year, so most cases give only day and month.
DateTime D(int day, int month, int year = 2012) { return DateTime::FromDate(year, month, day); }

ReportSearchInputs Inputs(ReportSelection selection, bool full) {
  ReportSearchInputs in;
  in.Selection = selection;
  in.Full = full;
  return in;
}

// Covers a leap February, a year end, a date already on its month's last day and a common-year
// February.
TEST(ReportSelectionTest, MonthEnds) {
  const struct {
    DateTime date, next, last;
  } cases[] = {
      {D(10, 2), D(1, 3), D(29, 2)},
      {D(5, 12, 2013), D(1, 1, 2014), D(31, 12, 2013)},
      {D(31, 5, 2014), D(1, 6, 2014), D(31, 5, 2014)},
      {D(1, 2, 2013), D(1, 3, 2013), D(28, 2, 2013)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstDayOfNextMonth(c.date), c.next) << FormatDateTime("dd.MM.yyyy", c.date);
    EXPECT_EQ(LastDayOfMonth(c.date), c.last) << FormatDateTime("dd.MM.yyyy", c.date);
  }
}

// Only yyyy/MM with a month from 01 to 12 and a non-zero year passes; a two-digit year, a
// one-digit month, a trailing blank or a zero year each throw, and the message quotes the text as
// given.
TEST(ReportSelectionTest, MonthTextsThatAreNotYearSlashMonthAreNoDate) {
  EXPECT_EQ(MonthFirstDay("2012/02"), D(1, 2));
  for (const char* text :
       {"2012-02", "12/02", "2012/2", "2012/13", "2012/00", "20x2/02", "2012/02 ", "0000/01"}) {
    try {
      MonthFirstDay(text);
      ADD_FAILURE() << text;
    } catch (const JournalError& error) {
      EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid date");
    }
  }
}

// Period searches print the dates before the number line in the header, month and number searches
// the number line first. The month case covers 12 to 15 because 12, 13 and 15 are dated in
// February and the range runs from the least to the greatest of them, so 14 adds its 10.00 too and
// the sum is 40.00.
TEST(ReportSelectionTest, EachSelectionBecomesARangeOfNumbers) {
  SelectionCard card;
  auto month = Inputs(ReportSelection::kByMonth, true);
  month.MonthText = "2012/02";
  auto period = Inputs(ReportSelection::kByPeriod, true);
  period.FromDate = D(1, 3);
  period.ToDate = D(1, 3);
  auto shortPeriod = period;
  shortPeriod.Full = false;
  auto numbers = Inputs(ReportSelection::kByNumber, true);
  numbers.FromNumber = 13;
  numbers.ToNumber = 14;
  // A short month request still prints the full month report, line for line as the full month
  // case.
  auto shortMonth = month;
  shortMonth.Full = false;
  const struct {
    const char* what;
    ReportSearchInputs inputs;
    std::vector<std::string> skeleton;
  } cases[] = {
      {"month: 12 to 15 are dated in February, 14 in between is summed too",
       month,
       {"RAPORT MIESIĘCZNY Z KOPII ELEKTRONICZNEJ", "NR RAPORTU OD: 0012 DO: 0015",
        "NR RAPORTU OD: 0012 DO: 0015", "OD DATY: 01-02-2012", "DO DATY: 29-02-2012",
        "SPRZED.OPOD.PTU A                    40.00"}},
      {"period of one day",
       period,
       {"OD DATY: 01-03-2012", "DO DATY: 01-03-2012", "NR RAPORTU OD: 0014 DO: 0014",
        "NR RAPORTU OD: 0014 DO: 0014", "OD DATY: 01-03-2012", "DO DATY: 01-03-2012",
        "SPRZED.OPOD.PTU A                    10.00"}},
      {"short period",
       shortPeriod,
       {"OD DATY: 01-03-2012", "DO DATY: 01-03-2012", "NR RAPORTU OD: 0014 DO: 0014",
        "SPRZED.OPOD.PTU A                    10.00"}},
      {"numbers take the dates of their reports",
       numbers,
       {"NR RAPORTU OD: 0013 DO: 0014", "OD DATY: 29-02-2012", "DO DATY: 01-03-2012",
        "NR RAPORTU OD: 0013 DO: 0014", "OD DATY: 29-02-2012", "DO DATY: 01-03-2012",
        "SPRZED.OPOD.PTU A                    20.00"}},
      {"a month report is always full",
       shortMonth,
       {"RAPORT MIESIĘCZNY Z KOPII ELEKTRONICZNEJ", "NR RAPORTU OD: 0012 DO: 0015",
        "NR RAPORTU OD: 0012 DO: 0015", "OD DATY: 01-02-2012", "DO DATY: 29-02-2012",
        "SPRZED.OPOD.PTU A                    40.00"}},
  };
  for (const auto& c : cases) {
    const auto lines = card.Run(c.inputs);
    ASSERT_TRUE(lines.has_value()) << c.what;
    std::vector<std::string> skeleton;
    // Report lines are Windows-1250 bytes, converted so the Polish title compares with the UTF-8
    // literals.
    for (const std::string& line : Skeleton(*lines)) skeleton.push_back(Cp1250ToUtf8(line));
    EXPECT_EQ(skeleton, c.skeleton) << c.what;
  }
  // No case here is an empty selection, so the notifier stays silent.
  EXPECT_TRUE(card.notices.texts.empty());
}

// Inverted input throws a JournalError out of RunReportSearch in both forms, while an empty or
// blank month only returns no lines.
TEST(ReportSelectionTest, InvertedAndEmptySelections) {
  SelectionCard card;
  auto expectError = [&](const ReportSearchInputs& in, const char* message) {
    try {
      card.Run(in);
      ADD_FAILURE() << message;
    } catch (const JournalError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  };
  for (bool full : {true, false}) {
    auto numbers = Inputs(ReportSelection::kByNumber, full);
    numbers.FromNumber = 14;
    numbers.ToNumber = 13;
    expectError(numbers, "Incorrect numbers of reports!");
  }
  auto numbers = Inputs(ReportSelection::kByNumber, true);
  numbers.FromNumber = 13;
  numbers.ToNumber = 15;
  expectError(numbers, "Incorrect period!");  // report 15 is dated before report 13

  auto period = Inputs(ReportSelection::kByPeriod, false);
  period.FromDate = D(2, 3);
  period.ToDate = D(1, 3);
  expectError(period, "Incorrect period!");
  period.Full = true;
  expectError(period, "Incorrect period!");
  auto month = Inputs(ReportSelection::kByMonth, true);
  month.MonthText = "2012/04";
  // April holds no reports, so the search notifies once and returns an empty vector, not nullopt.
  EXPECT_EQ(card.Run(month), std::vector<std::string>());
  EXPECT_EQ(card.notices.texts.size(), 1u) << "BRAK RAPORTÓW";
  // Three blanks count as a blank month text; the count staying at one shows no notice was added.
  month.MonthText = "   ";
  EXPECT_EQ(card.Run(month), std::vector<std::string>());
  EXPECT_EQ(card.notices.texts.size(), 1u) << "a blank month text writes nothing, silently";

  KeptNotices notices;
  // A selector with nothing loaded has no register selected, the case that yields nullopt.
  EXPECT_FALSE(RunReportSearch(CardSelector(), month, {{}, {}, notices}).has_value());
}

// A number range is narrowed to the reports the card holds in it; one reaching a day still open
// (its day file has no daily report yet) is refused, on a card whose last day is open and on a
// closed one alike.
TEST(ReportSelectionTest, NumberRangesOffTheCardOrReachingTheOpenDay) {
  SelectionCard card;
  // Day 16 holds only a receipt and no daily report, so report 16 stays open and any range
  // reaching it is refused.
  card.folder.Write("ABC12345678.001/2012/03/03/0016.day",
                    testing::DayText(testing::FiscalReceipt(
                        {testing::ItemLine("MLEKO", "1x2.99", "2.99", 'A')}, testing::Total())));
  // Reloaded so the selector sees day 16.
  card.selector.Load(card.folder.Path());
  const char* const notClosed = "Report 16 is not closed yet (its day file has no daily report)";
  const struct {
    int32_t from, to;
    std::vector<std::string> numberLine;  // of the report, or nothing
    const char* error;                    // or nullptr
    size_t notices;                       // "BRAK RAPORTÓW" told so far
  } cases[] = {
      {12, 14, {"NR RAPORTU OD: 0012 DO: 0014"}, nullptr, 0},
      {1, 13, {"NR RAPORTU OD: 0012 DO: 0013"}, nullptr, 0},
      {14, 16, {}, notClosed, 0},
      {16, 16, {}, notClosed, 0},
      {12, 60, {}, notClosed, 0},
      {17, 60, {}, nullptr, 1},
      {1, 11, {}, nullptr, 2},
  };
  // All cases share one card, so the notice counts are running totals: 17 to 60 and then 1 to 11
  // find no report and each add one.
  for (const auto& c : cases) {
    auto in = Inputs(ReportSelection::kByNumber, false);
    in.FromNumber = c.from;
    in.ToNumber = c.to;
    const std::string what = std::to_string(c.from) + " to " + std::to_string(c.to);
    // A thrown case skips the line checks; a case expected to throw that returns instead fails on
    // its error being non-null.
    try {
      const auto lines = card.Run(in);
      EXPECT_EQ(c.error, nullptr) << what;
      std::vector<std::string> numberLine;
      // An empty result gives an empty skeleton, matching the cases that expect no number line.
      for (const std::string& line : Skeleton(*lines)) {
        if (line.starts_with("NR RAPORTU")) numberLine.push_back(line);
      }
      EXPECT_EQ(numberLine, c.numberLine) << what;
    } catch (const JournalError& error) {
      EXPECT_STREQ(error.what(), c.error) << what;
    }
    EXPECT_EQ(card.notices.texts.size(), c.notices) << what;
  }
  // A period never reaches the open day, even one that starts on day 0.
  auto period = Inputs(ReportSelection::kByPeriod, false);
  // FromDate stays default-built, yet the range ends at 15: report 16, having no report date,
  // falls in no period. Index 2 is the number line, after the two date lines of a short period
  // header.
  period.ToDate = D(31, 12);
  const auto lines = card.Run(period);
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(Skeleton(*lines).at(2), "NR RAPORTU OD: 0012 DO: 0015");
}

// Only the card's last day file can be the open day: one in the middle whose daily report lost its
// date (printed without its dash rule) is closed, and counts in the sums of a range over it.
TEST(ReportSelectionTest, AReportWithoutADateInTheMiddleIsClosed) {
  SelectionCard card;
  std::vector<std::string> undated = testing::DailyReport(
      "", 1, {"PTU A 23.00%", "SPRZED.OPOD.PTU A 10.00", Pad("WALUTA", "PLN"), "x"});
  std::erase(undated, testing::Dashes());
  card.folder.Write("ABC12345678.001/2012/03/03/0016.day", testing::DayText(undated));
  // Report 17 after it makes 16 a middle day file, so 16 counts as closed and the last closed
  // number is 17.
  card.folder.Write("ABC12345678.001/2012/03/04/0017.day", Day("04-03-2012"));
  card.selector.Load(card.folder.Path());
  EXPECT_EQ(FillReportChoices(*card.selector.SelectedCard()).LastClosedNumber(), 17);

  auto in = Inputs(ReportSelection::kByNumber, true);
  in.FromNumber = 16;
  in.ToNumber = 17;
  // Full number form puts the number line first in the header, and the last skeleton line is the
  // summary's sales, 10.00 from each of the two reports.
  const auto lines = card.Run(in);
  ASSERT_TRUE(lines.has_value());
  const std::vector<std::string> skeleton = Skeleton(*lines);
  EXPECT_EQ(skeleton.at(0), "NR RAPORTU OD: 0016 DO: 0017");
  EXPECT_EQ(skeleton.back(), "SPRZED.OPOD.PTU A                    20.00")
      << "the undated report's sales count";
  EXPECT_TRUE(card.notices.texts.empty());
}

TEST(ReportSelectionTest, ANumberSelectionOnACardWithoutReportsFindsNone) {
  testing::TempFolder folder;
  // One empty day folder gives a card with no report numbers, so the inputs leave FromNumber and
  // ToNumber empty; the search notifies once and returns no lines.
  folder.MakeFolder("ABC12345678.001/2014/03/01");
  CardSelector selector;
  selector.Load(folder.Path());
  KeptNotices notices;
  const auto lines = RunReportSearch(selector, Inputs(ReportSelection::kByNumber, false),
                                     {{}, [] { return DateTime(); }, notices});
  EXPECT_EQ(lines, std::vector<std::string>());
  EXPECT_EQ(notices.texts, std::vector<std::string>{"BRAK\xA0RAPORT\xD3W"});
}

}  // namespace
}  // namespace ej
