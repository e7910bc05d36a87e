/*
 * Checks the choices a card selector works out for a loaded folder: the month and number lists,
 * the first, last and last closed numbers, and the default period. Cases cover closed cards, an
 * open last day, an open day as the only one or before the first report, and a card with nothing
 * dated or no day files at all. Periods are compared as dd.MM.yyyy texts, so a zero date shows as
 * the "30.12.1899" the empty case expects.
 */
#include "journal/report_choices.h"

#include <gtest/gtest.h>

#include "journal/card_selector.h"
#include "testing/search_card.h"

namespace ej {
namespace {

using testing::DayText;
using testing::FiscalReceipt;
using testing::ItemLine;
using testing::Total;

// Takes day, month, year in reading order and passes them to FromDate as year, month, day.
DateTime D(int day, int month, int year) { return DateTime::FromDate(year, month, day); }

std::string Text(DateTime date) { return FormatDateTime("dd.MM.yyyy", date); }

// A day file whose daily report is not printed yet: two receipts of the given dates.
std::string OpenDay(const std::string& first, const std::string& second) {
  // Two fiscal receipts and no daily report, so the day stays open and its report has no date
  // line.
  auto lines =
      FiscalReceipt({ItemLine("MLEKO", "1x2.99", "2.99", 'A')}, Total("000001/001"), first, "11");
  testing::Append(lines, FiscalReceipt({ItemLine("CHLEB", "1x3.00", "3.00", 'C')},
                                       Total("000002/001"), second, "12"));
  return DayText(lines);
}

struct LoadedFolder {
  explicit LoadedFolder(const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [path, text] : files) folder.Write(path, text);
    // Makes the card folder even when no files are given, so a card exists for the empty cases to
    // load.
    folder.MakeFolder("ABC12345678.001");
    selector.Load(folder.Path());
  }
  testing::TempFolder folder;
  CardSelector selector;
};

TEST(ReportChoicesTest, ListTheCardsMonthsNumbersAndRange) {
  testing::SearchCard card;
  // The shared search card holds reports 5 to 7, with 7's day still open.
  const ReportChoices* choices = &card.selector.Choices();
  EXPECT_EQ(choices->Months, (std::vector<std::string>{"2014/02", "2014/03"}));
  EXPECT_EQ(choices->Numbers, (std::vector<std::string>{"5", "6", "7"}));
  EXPECT_EQ(choices->FirstNumber(), 5);
  EXPECT_EQ(choices->LastNumber(), 7);
  EXPECT_EQ(choices->LastClosedNumber(), 6) << "report 7's day is still open";
  // A selector that has loaded nothing gives empty choices rather than failing.
  EXPECT_TRUE(CardSelector().Choices().Numbers.empty()) << "no card, no choices";
}

// The open day's report has no date, so the card's last report date is 0; the pickers default to
// every dated document instead, while the " Reports " box still shows the open day as empty.
TEST(ReportChoicesTest, AnOpenCardsPeriodCoversEveryDatedDocument) {
  // The label fields are what the selector shows as the card's own first and last report dates:
  // empty where that date is 0, as for an open day.
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* from;
    const char* to;
    const char* fromLabel;
    const char* toLabel;
  } cases[] = {
      {"closed days, then an open one",
       {{"ABC12345678.001/2014/02/28/0005.day", testing::Report5()},
        {"ABC12345678.001/2014/03/01/0006.day", testing::Report6()},
        {"ABC12345678.001/2014/03/02/0007.day", testing::Report7()}},
       "28.02.2014",
       "02.03.2014",
       "28.02.2014",
       ""},
      {"the only day is open",
       {{"ABC12345678.001/2014/03/02/0001.day", OpenDay("02-03-2014", "03-03-2014")}},
       "02.03.2014",
       "03.03.2014",
       "",
       ""},
      {"an open day before the first report (numbered lower)",
       {{"ABC12345678.001/2014/02/27/0004.day", OpenDay("26-02-2014", "27-02-2014")},
        {"ABC12345678.001/2014/02/28/0005.day", testing::Report5()}},
       "26.02.2014",
       "28.02.2014",
       "",
       "28.02.2014"},
      {"nothing dated", {}, "30.12.1899", "30.12.1899", "", ""},
  };
  // Each case loads a fresh temporary folder, so no card carries over between cases.
  for (const auto& c : cases) {
    LoadedFolder loaded(c.files);
    const ReportChoices* choices = &loaded.selector.Choices();
    EXPECT_EQ(Text(choices->Period.FromDate), c.from) << c.what;
    EXPECT_EQ(Text(choices->Period.ToDate), c.to) << c.what;
    EXPECT_EQ(loaded.selector.Labels().FromDate, c.fromLabel) << c.what;
    EXPECT_EQ(loaded.selector.Labels().ToDate, c.toLabel) << c.what;
  }
}

// A closed card keeps its report dates exactly, even where a later-numbered report carries an
// earlier date than the first (the number decides, as in the " Reports " box).
TEST(ReportChoicesTest, AClosedCardKeepsItsReportDates) {
  testing::TempFolder folder;
  folder.Write("ABC12345678.001/2014/02/28/0005.day", testing::Report5());
  folder.Write("ABC12345678.001/2014/03/01/0006.day", testing::Report6());
  CardSelector selector;
  selector.Load(folder.Path());
  // Calls DefaultPeriod on the selected card directly, bypassing the choices built at load.
  const CardPeriod period = DefaultPeriod(*selector.SelectedCard());
  EXPECT_EQ(period.FromDate, D(28, 2, 2014));
  EXPECT_EQ(period.ToDate, D(1, 3, 2014));
  EXPECT_EQ(selector.Choices().LastClosedNumber(), 6) << "the last report is closed";
}

// Only the empty card folder exists, so every number accessor gives nothing.
TEST(ReportChoicesTest, ACardWithoutReportsHasNoNumbers) {
  LoadedFolder loaded({});
  const ReportChoices* choices = &loaded.selector.Choices();
  EXPECT_TRUE(choices->Numbers.empty());
  EXPECT_FALSE(choices->FirstNumber().has_value());
  EXPECT_FALSE(choices->LastNumber().has_value());
  EXPECT_FALSE(choices->LastClosedNumber().has_value());
}

}  // namespace
}  // namespace ej
