/*
 * Drives RunItemSearch over the sample search card: each criterion of ItemSearchInputs picks one
 * scan, and Describe flattens its entries or listing line into one string to compare. WholeCard
 * fills every input at once, with the period 01.02–31.03.2014 covering the card and the numbers 5
 * to 7, so each case changes only what it tests. The other tests cover the range errors, a
 * selector with nothing loaded, and number searches without a lower number.
 */
#include "search/item_search.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "testing/search_card.h"

namespace ej {
namespace {

// The inputs of a search over the whole sample card, by period.
ItemSearchInputs WholeCard(ItemCriterion criterion) {
  ItemSearchInputs in;
  in.Criterion = criterion;
  in.FromDate = DateTime::FromDate(2014, 2, 1);
  in.ToDate = DateTime::FromDate(2014, 3, 31);
  in.FromNumber = 5;
  in.ToNumber = 7;
  in.NameText = "MLEKO";
  in.VatLetter = 'C';
  return in;
}

// The result as one text: its kind, then the entries or the listing's first data line.
std::string Describe(const ItemSearchResult& result) {
  std::string text = result.Kind == ItemResultKind::kListing ? "listing:" : "found:";
  for (size_t i = 0; i < result.Entries.size(); ++i) text += " " + result.Entries.Text(i);
  // The fifth line is the first data line, and 22 characters keep its report number, receipt
  // number and date: 4 + 1 + 6 + 1 + 10 for "0005 000001 28.02.2014".
  if (result.ListingLines.size() > 4) text += " " + result.ListingLines[4].substr(0, 22);
  return text;
}

TEST(ItemSearchTest, RunsTheOneOperationOfTheDispatchTable) {
  testing::SearchCard card;
  const SearchContext context{card.selector, {}};
  const struct {
    const char* what;
    ItemSearchInputs inputs;
    const char* result;
  } cases[] = {
      {"VAT letter C; listing switch and name mode play no part",
       [] {
         auto in = WholeCard(ItemCriterion::kVat);
         // Listing and the name mode only shape name searches, so this case gives the plain VAT
         // search's entries.
         in.Listing = true;
         in.Mode = NameMode::kConstName;
         return in;
       }(),
       "found: 000001/001 000003/001"},
      {"exact name", WholeCard(ItemCriterion::kItemName),
       "found: 000001/001 000004/001 000006/001"},
      {"name part",
       [] {
         auto in = WholeCard(ItemCriterion::kItemName);
         in.Mode = NameMode::kConstName;
         return in;
       }(),
       "found: 000001/001 000002/001 000004/001 000006/001"},
      {"exact-name listing",
       [] {
         auto in = WholeCard(ItemCriterion::kItemName);
         in.Listing = true;
         return in;
       }(),
       "listing: 0005 000001 28.02.2014"},
      {"name-part listing by numbers",
       [] {
         auto in = WholeCard(ItemCriterion::kItemName);
         in.Listing = true;
         in.Mode = NameMode::kConstName;
         // With ByNumbers set the dates play no part, and FromNumber 6 skips report 5, so the
         // listing starts at report 6.
         in.ByNumbers = true;
         in.FromNumber = 6;
         return in;
       }(),
       "listing: 0006 000004 01.03.2014"},
      {"name and VAT always matches the name exactly",
       [] {
         auto in = WholeCard(ItemCriterion::kItemVat);
         in.Mode = NameMode::kConstName;
         in.NameText = "CHLEB";
         return in;
       }(),
       "found: 000001/001 000003/001"},
      {"cancelled", WholeCard(ItemCriterion::kCancelled), "found: 0077/01032014"},
      {"non-fiscal", WholeCard(ItemCriterion::kNonFiscal), "found: #0078/01032014"},
      {"reports by numbers",
       [] {
         auto in = WholeCard(ItemCriterion::kReports);
         // Numbers 5 to 7 reach report 7 of a day still open, which shows as its bare number
         // because it has no date.
         in.ByNumbers = true;
         return in;
       }(),
       "found: 0005/28.02.2014 0006/01.03.2014 0007"},
  };
  for (const auto& c : cases) {
    const auto result = RunItemSearch(context, c.inputs);
    ASSERT_TRUE(result.has_value()) << c.what;
    EXPECT_EQ(Describe(*result), c.result) << c.what;
  }
}

TEST(ItemSearchTest, InvertedRangesAndNoRegister) {
  testing::SearchCard card;
  const SearchContext context{card.selector, {}};
  auto in = WholeCard(ItemCriterion::kItemName);
  in.Listing = true;
  // After the swap ToDate (01.02) comes before FromDate (31.03), so the period check throws before
  // any listing is built.
  std::swap(in.FromDate, in.ToDate);
  EXPECT_THROW(RunItemSearch(context, in), JournalError);
  in = WholeCard(ItemCriterion::kReports);
  in.ByNumbers = true;
  // FromNumber 8 is above ToNumber 7. With a default RangeMessages the error carries the text
  // checked below.
  in.FromNumber = 8;
  try {
    RunItemSearch(context, in);
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "Incorrect numbers of reports!");
  }

  // A selector with nothing loaded gives no result at all, not an empty one.
  CardSelector unloaded;
  EXPECT_FALSE(RunItemSearch({unloaded, {}}, WholeCard(ItemCriterion::kVat)).has_value());
}

// A card without reports leaves both number lists without a selection: every search by numbers,
// even an otherwise inverted one, finds nothing and raises nothing.
TEST(ItemSearchTest, NumberSearchWithoutNumbersFindsNothing) {
  testing::SearchCard card;
  const SearchContext context{card.selector, {}};
  for (ItemCriterion criterion : {ItemCriterion::kVat, ItemCriterion::kItemName,
                                  ItemCriterion::kReports, ItemCriterion::kCancelled}) {
    for (bool listing : {false, true}) {
      auto in = WholeCard(criterion);
      in.ByNumbers = true;
      in.Listing = listing;
      // With no FromNumber there is no lower bound to check against ToNumber, and nothing is
      // searched.
      in.FromNumber.reset();
      const auto result = RunItemSearch(context, in);
      ASSERT_TRUE(result.has_value());
      EXPECT_EQ(Describe(*result),
                listing && criterion == ItemCriterion::kItemName ? "listing:" : "found:");
    }
  }
}

}  // namespace
}  // namespace ej
