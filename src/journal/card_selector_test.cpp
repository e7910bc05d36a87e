/*
 * Tests for CardSelector on temporary report folders. They check what Load selects, the values of
 * the " Reports " box and the choices, and that choosing another card releases the day files of
 * the one before. They also check that choosing the same card again rereads it from the disk.
 * Failed indexing must leave the box showing what was read, and a bad folder must leave nothing
 * selected.
 */
#include "journal/card_selector.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

using testing::TempFolder;

// Every day text is built with the same number argument; the report numbers the labels show follow
// the day file names.
std::string ClosedDay(const std::string& date) {
  return testing::DayText(testing::DailyReport(date, 1, {}));
}

std::vector<std::string> LabelTexts(const CardSelector& selector) {
  const ReportRangeLabels& l = selector.Labels();
  return {l.FromNum, l.ToNum, l.TotalRpt, l.FromDate, l.ToDate};
}

std::string Period(const CardSelector& selector) {
  const CardPeriod& period = selector.Choices().Period;
  return FormatDateTime("dd.MM.yyyy", period.FromDate) + " " +
         FormatDateTime("dd.MM.yyyy", period.ToDate);
}

// A card counts as indexed while its Years are not empty.
bool Indexed(const CardSelector& selector, size_t ecr, size_t card) {
  return !selector.Registry()[ecr]->Cards[card]->Years.empty();
}

TEST(CardSelectorTest, LoadSelectsTheFirstRegisterAndItsLastCard) {
  TempFolder folder;
  folder.Write("ABC12345678.001/2014/03/01/17.day", ClosedDay("01-03-2014"));
  folder.Write("ABC12345678.002/2014/03/01/17.day", ClosedDay("01-03-2014"));
  folder.Write("ABC12345678.003/Historia.dat", "DO RAPORTU: -\r\n");
  folder.Write("ABC12345678.003/2014/03/05/17.day", ClosedDay("05-03-2014"));
  folder.Write("ABC12345678.003/2014/04/30/45.day", ClosedDay("30-04-2014"));
  folder.Write("ZZZ00000001.001/2014/01/01/5.day", ClosedDay("01-01-2014"));
  folder.Write("ZZZ00000001.001/2014/01/02/9.day", ClosedDay("02-01-2014"));

  CardSelector selector;
  // Loading twice checks that a second Load starts afresh instead of adding to the registry.
  for (int load = 0; load < 2; ++load) {
    selector.Load(folder.Path());
    EXPECT_EQ(selector.ReportFolder(), folder.Path());
    EXPECT_EQ(selector.EcrIds(), (std::vector<std::string>{"ABC 12345678", "ZZZ 00000001"}));
    EXPECT_EQ(selector.SelectedEcrIndex(), 0);
    EXPECT_EQ(selector.CardList(), (std::vector<std::string>{"001", "002", "003"}));
    EXPECT_EQ(selector.SelectedCardIndex(), 2);
    EXPECT_EQ(selector.SelectedCard(), selector.Registry()[0]->Cards[2].get());
    EXPECT_EQ(LabelTexts(selector),
              (std::vector<std::string>{"0017", "0045", "29", "05.03.2014", "30.04.2014"}));
    EXPECT_EQ(selector.Choices().Numbers, (std::vector<std::string>{"17", "45"}));
    EXPECT_EQ(Period(selector), "05.03.2014 30.04.2014");
  }
  // The card's history file has one line, so the history adds the open status and the dashes.
  EXPECT_EQ(selector.History().size(), 3u) << "the history line, the status and the dashes";

  selector.SelectEcr(1);
  EXPECT_EQ(LabelTexts(selector),
            (std::vector<std::string>{"0005", "0009", "5", "01.01.2014", "02.01.2014"}));
  EXPECT_EQ(selector.Choices().Months, (std::vector<std::string>{"2014/01"}));
  EXPECT_EQ(selector.FindCardIndex("001"), 0);
  // FindCardIndex looks only in the selected register, which now is ZZZ with card "001" alone.
  EXPECT_EQ(selector.FindCardIndex("002"), -1);
  EXPECT_TRUE(selector.History().empty()) << "a card without Historia.dat";
}

// Only the chosen card keeps its day files: choosing another gives the first one's back.
TEST(CardSelectorTest, ChoosingAnotherCardReleasesTheFirst) {
  TempFolder folder;
  folder.Write("ABC12345678.001/2014/03/01/1.day", ClosedDay("01-03-2014"));
  folder.Write("ABC12345678.002/2014/03/02/2.day", ClosedDay("02-03-2014"));
  folder.Write("ZZZ00000001.001/2014/03/03/3.day", ClosedDay("03-03-2014"));
  CardSelector selector;
  selector.Load(folder.Path());
  // Load indexes the last card of the first register.
  EXPECT_TRUE(Indexed(selector, 0, 1));
  selector.SelectCard(0);
  EXPECT_TRUE(Indexed(selector, 0, 0));
  EXPECT_FALSE(Indexed(selector, 0, 1));
  // Choosing another register also releases the card chosen in the one before.
  selector.SelectEcr(1);
  EXPECT_TRUE(Indexed(selector, 1, 0));
  EXPECT_FALSE(Indexed(selector, 0, 0));
  EXPECT_EQ(LabelTexts(selector)[0], "0003");
}

// The choices are worked out when the card is chosen, not each time they are asked for.
TEST(CardSelectorTest, TheChoicesAreWorkedOutOncePerCardChoice) {
  TempFolder folder;
  folder.Write("ABC12345678.001/2014/03/01/1.day", ClosedDay("01-03-2014"));
  CardSelector selector;
  selector.Load(folder.Path());
  // Clearing the index after Load leaves the choices as they were worked out at load time.
  selector.Registry()[0]->Cards[0]->Years.clear();
  EXPECT_EQ(selector.Choices().Numbers, std::vector<std::string>{"1"});
  selector.SelectCard(0);
  EXPECT_EQ(selector.Choices().Numbers, std::vector<std::string>{"1"});
}

TEST(CardSelectorTest, SelectingTheSameCardAgainRebuildsItsIndex) {
  TempFolder folder;
  folder.Write("ABC12345678.001/2014/03/01/0.day", ClosedDay("01-03-2014"));
  CardSelector selector;
  selector.Load(folder.Path());
  // With report 0 alone both ends are 0, so the total reads "0".
  EXPECT_EQ(LabelTexts(selector),
            (std::vector<std::string>{"0000", "0000", "0", "01.03.2014", "01.03.2014"}));
  folder.Write("ABC12345678.001/2014/03/02/3.day", ClosedDay("02-03-2014"));
  // Choosing the same card again rereads the disk and finds report 3: the total is 3 - 0 + 1 = 4.
  selector.SelectCard(0);
  EXPECT_EQ(selector.Labels().TotalRpt, "4");
  EXPECT_EQ(selector.SelectedCard()->Years.at(0).Months.at(0).Days.size(), 2u);
  EXPECT_EQ(selector.Choices().Numbers, (std::vector<std::string>{"0", "3"}));
}

TEST(CardSelectorTest, ACardWithoutReportsShowsAnEmptyRange) {
  TempFolder folder;
  // A month folder without day files gives a month choice but no numbers, and the zero period
  // dates print as 30.12.1899.
  folder.MakeFolder("ABC12345678.001/2014/03");
  CardSelector selector;
  selector.Load(folder.Path());
  EXPECT_EQ(LabelTexts(selector), (std::vector<std::string>{"0000", "0000", "0", "", ""}));
  EXPECT_EQ(selector.Choices().Months, std::vector<std::string>{"2014/03"});
  EXPECT_TRUE(selector.Choices().Numbers.empty());
  EXPECT_EQ(Period(selector), "30.12.1899 30.12.1899");
}

// The box and the lists show what the searches see: the reports read before the failing day
// file, never the values of the card chosen before.
TEST(CardSelectorTest, AFailedIndexShowsWhatWasRead) {
  TempFolder folder;
  folder.Write("ABC12345678.001/2014/03/01/1.day", ClosedDay("01-03-2014"));
  folder.Write("ABC12345678.002/2014/03/02/3.day", ClosedDay("02-03-2014"));
  // The impossible date makes indexing this day file fail.
  folder.Write("ABC12345678.002/2014/03/03/4.day", ClosedDay("31-02-2014"));
  CardSelector selector;
  EXPECT_THROW(selector.Load(folder.Path()), JournalError);
  // The selector stays usable after the failed Load.
  selector.SelectCard(0);
  EXPECT_EQ(LabelTexts(selector),
            (std::vector<std::string>{"0001", "0001", "1", "01.03.2014", "01.03.2014"}));
  EXPECT_THROW(selector.SelectCard(1), JournalError);
  // Only report 3, read before the failing day file, is shown, not the first card's values.
  EXPECT_EQ(LabelTexts(selector),
            (std::vector<std::string>{"0003", "0003", "1", "02.03.2014", "02.03.2014"}));
  EXPECT_EQ(selector.Choices().Numbers, std::vector<std::string>{"3"});
  EXPECT_EQ(Period(selector), "02.03.2014 02.03.2014");
  EXPECT_EQ(selector.SelectedCard()->Years.at(0).Months.at(0).Days.at(0).Reports.size(), 1u);
}

// A folder that is not there, or holds no register, is said so; nothing of the folder loaded
// before stays.
TEST(CardSelectorTest, AFolderWithoutRegistersIsSaidSoAndLeavesNothingSelected) {
  TempFolder folder;
  folder.Write("ABC12345678.001/2014/03/01/1.day", ClosedDay("01-03-2014"));
  folder.MakeFolder("empty/notacard");
  folder.Write("a file", "");
  auto path = [&folder](const char* name) { return (folder.Path() / name).string(); };
  const struct {
    std::filesystem::path reportFolder;
    std::string message;
  } cases[] = {
      {"", "No report folder chosen"},
      {path("missing"), "No such report folder: " + path("missing")},
      {path("a file"), "Not a folder: " + path("a file")},
      {path("empty"),
       "No register in the report folder " + path("empty") +
           " (each card is a folder named after its register and card, like ABC12345678.001)"},
  };
  for (const auto& c : cases) {
    CardSelector selector;
    // The good folder is loaded first, so the checks below prove the failed Load cleared it.
    selector.Load(folder.Path());
    ASSERT_EQ(selector.Labels().FromNum, "0001");
    try {
      selector.Load(c.reportFolder);
      ADD_FAILURE() << c.message;
    } catch (const JournalError& error) {
      // The exact message of each kind of bad folder is checked.
      EXPECT_EQ(error.what(), c.message);
    }
    EXPECT_TRUE(selector.Registry().empty());
    EXPECT_TRUE(selector.CardList().empty());
    EXPECT_EQ(selector.SelectedCard(), nullptr);
    EXPECT_EQ(LabelTexts(selector), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_TRUE(selector.Choices().Numbers.empty());
    EXPECT_TRUE(selector.History().empty());
  }
}

}  // namespace
}  // namespace ej
