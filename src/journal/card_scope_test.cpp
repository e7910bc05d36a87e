#include "journal/card_scope.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

using testing::TempFolder;

std::string ClosedDay(const std::string& date, int32_t number) {
  return testing::DayText(testing::DailyReport(date, number, {}));
}

bool Indexed(const CardSelector& selector, size_t ecr, size_t card) {
  return !selector.Registry()[ecr]->Cards[card]->Years.empty();
}

// Four cards of two registers, the third one's second day file damaged when asked for.
void WriteCards(const TempFolder& folder, bool damaged) {
  folder.Write("ABC12345678.001/2014/03/01/1.day", ClosedDay("01-03-2014", 1));
  folder.Write("ABC12345678.002/2014/03/02/2.day", ClosedDay("02-03-2014", 2));
  folder.Write("ZZZ00000001.001/2014/03/03/3.day", ClosedDay("03-03-2014", 3));
  folder.Write("ZZZ00000001.001/2014/03/04/4.day",
               ClosedDay(damaged ? "31-02-2014" : "04-03-2014", 4));
  folder.Write("ZZZ00000001.002/2014/03/05/5.day", ClosedDay("05-03-2014", 5));
}

int32_t FirstReportNumber(const TSDCard& card) {
  return card.Years.at(0).Months.at(0).Days.at(0).Reports.at(0).Number;
}

// The next card is read while the caller works on the one before: every card is visited in
// scope order with its day files, and afterwards only the card visited last keeps them.
TEST(CardScopeTest, EveryCardIsVisitedInOrderWithItsDayFiles) {
  TempFolder folder;
  WriteCards(folder, false);
  CardSelector selector;
  selector.Rescan(folder.Path());
  std::vector<int32_t> visited;
  std::vector<size_t> progress;
  EXPECT_TRUE(ForEachCardInScope(
      selector, CardScope::kEveryRegister, {},
      [&](size_t done, size_t) {
        progress.push_back(done);
        return true;
      },
      [&](const TSDCard& card, CardPosition) { visited.push_back(FirstReportNumber(card)); }));
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3, 5}));
  EXPECT_EQ(progress, (std::vector<size_t>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(Indexed(selector, 0, 0));
  EXPECT_FALSE(Indexed(selector, 0, 1));
  EXPECT_FALSE(Indexed(selector, 1, 0));
  EXPECT_TRUE(Indexed(selector, 1, 1));
}

// A card that cannot be indexed ends the walk when its turn comes, after the cards before it,
// and is left without its day files; so is a card read ahead when the caller stops.
TEST(CardScopeTest, AFailingOrUnvisitedCardKeepsNoDayFiles) {
  TempFolder folder;
  WriteCards(folder, true);
  CardSelector selector;
  selector.Rescan(folder.Path());
  std::vector<int32_t> visited;
  auto visit = [&](const TSDCard& card, CardPosition) {
    visited.push_back(FirstReportNumber(card));
  };
  EXPECT_THROW(ForEachCardInScope(selector, CardScope::kEveryRegister, {}, {}, visit),
               JournalError);
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2}));
  EXPECT_FALSE(Indexed(selector, 1, 0));

  visited.clear();
  auto stopAfterOne = [](size_t done, size_t) { return done < 1; };
  EXPECT_FALSE(ForEachCardInScope(selector, CardScope::kEveryRegister, {}, stopAfterOne, visit));
  EXPECT_EQ(visited, (std::vector<int32_t>{1}));
  EXPECT_TRUE(Indexed(selector, 0, 0));
  EXPECT_FALSE(Indexed(selector, 0, 1)) << "read ahead, never visited";
}

// The chosen card is not read again: it is visited as it is.
TEST(CardScopeTest, TheChosenCardIsVisitedAsItIs) {
  TempFolder folder;
  WriteCards(folder, false);
  CardSelector selector;
  selector.Load(folder.Path());
  const TSDCard* chosen = selector.SelectedCard();
  std::vector<const TSDCard*> visited;
  ForEachCardInScope(selector, CardScope::kRegister, {0, 0}, {},
                     [&](const TSDCard& card, CardPosition) { visited.push_back(&card); });
  ASSERT_EQ(visited.size(), 2u);
  EXPECT_EQ(visited[1], chosen);
  EXPECT_TRUE(Indexed(selector, 0, 0)) << "the card visited last";
  EXPECT_TRUE(Indexed(selector, 0, 1)) << "the chosen card";
}

}  // namespace
}  // namespace ej
