/*
 * Tests finding documents on the search card and over two registers, criteria that contradict
 * themselves, the find text, the kind names, and the case-blind text match with its byte-pair
 * filter. Found turns each FindDocuments entry into a "kind id" string, so one expected list
 * checks both the order and the content. TwoRegisters writes day files into a temporary folder and
 * rescans it, so each test builds its own selector. The random byte-pair test compares the fast
 * filter with the one-byte-at-a-time filter over texts drawn from a fixed seed, so a failing round
 * can be replayed.
 */
#include "search/document_find.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "common/platform/byte_pair_scan.h"
#include "search/text_match.h"
#include "testing/search_card.h"

namespace ej {
namespace {

// Every date on the test cards lies in 2014, so a case names only the day and the month.
DateTime Day(int day, int month) { return DateTime::FromDate(2014, month, day); }

// "kind id" of each found document, in order.
std::vector<std::string> Found(CardSelector& selector, const FindCriteria& criteria,
                               CardScope scope = CardScope::kCard, size_t ecr = 0,
                               size_t card = 0) {
  std::vector<std::string> texts;
  const auto documents = FindDocuments(selector, scope, {ecr, card}, criteria, {});
  for (const FoundDocument& found : documents->Entries) {
    // Ids come in Windows-1250 and are turned into UTF-8 here, so the expected strings can hold
    // Polish letters as written.
    texts.push_back(std::string(kDocumentKindNames.NameOf(found.Kind)) + " " +
                    Cp1250ToUtf8(documents->IdOf(found)));
  }
  return texts;
}

FindCriteria Kinds(std::initializer_list<DocumentKind> kinds) {
  FindCriteria criteria;
  // Every kind is on by default, so all four are cleared first; each listed kind is then switched
  // on at its DocumentKind's index.
  criteria.Kinds = {false, false, false, false};
  for (const DocumentKind kind : kinds) criteria.Kinds[static_cast<size_t>(kind)] = true;
  return criteria;
}

// Every criterion and some combinations on the search card (see testing/search_card.h): every
// receipt there has the total 9.99 and the time 12:34; the cancelled receipt and the non-fiscal
// document have no time, the daily reports none either.
TEST(DocumentFindTest, EachCriterionAndTheirCombinations) {
  testing::SearchCard card;
  auto with = [](auto set) {
    FindCriteria criteria;
    set(criteria);
    return criteria;
  };
  // Ten documents in scope order: two receipts and report 0005 of 28.02, five documents and report
  // 0006 of 01.03, then receipt 000006 of the open day, which has no report yet. Two different
  // receipts share the id 000001/001, so an id alone does not tell documents apart.
  const std::vector<std::string> all = {"receipt 000001/001",        "receipt 000002/001",
                                        "report 0005/28.02.2014",    "receipt 000003/001",
                                        "receipt 000004/001",        "cancelled 0077/01032014",
                                        "non-fiscal #0078/01032014", "receipt 000001/001",
                                        "report 0006/01.03.2014",    "receipt 000006/001"};
  // The six fiscal receipts, which every total and time case below expects: only they have the
  // total 9.99 and the time 12:34.
  const std::vector<std::string> receipts = {"receipt 000001/001", "receipt 000002/001",
                                             "receipt 000003/001", "receipt 000004/001",
                                             "receipt 000001/001", "receipt 000006/001"};
  // Each case names what it shows, the criteria, and the documents expected in scope order.
  const struct {
    const char* what;
    FindCriteria criteria;
    std::vector<std::string> found;
  } cases[] = {
      {"nothing asked: every document, the open day without a report", with([](auto&) {}), all},
      {"one day, ends included",
       with([](auto& c) { c.FromDate = c.ToDate = Day(1, 3); }),
       {"receipt 000004/001", "cancelled 0077/01032014", "non-fiscal #0078/01032014",
        "receipt 000001/001", "report 0006/01.03.2014"}},
      {"the start alone", with([](auto& c) { c.FromDate = Day(2, 3); }), {"receipt 000006/001"}},
      {"two kinds",
       Kinds({DocumentKind::kCancelled, DocumentKind::kNonFiscal}),
       {"cancelled 0077/01032014", "non-fiscal #0078/01032014"}},
      {"text in any letter case, the cancelled receipt's too",
       with([](auto& c) { c.Text = "mleko"; }),
       {"receipt 000001/001", "receipt 000002/001", "receipt 000004/001", "cancelled 0077/01032014",
        "receipt 000001/001", "receipt 000006/001"}},
      {"the NIP line: every document and control copy",
       with([](auto& c) { c.Text = "nip: 111-222"; }), all},
      {"a line of the non-fiscal document",
       with([](auto& c) { c.Text = Utf8ToCp1250("wpłata"); }),
       {"non-fiscal #0078/01032014"}},
      {"the exact total", with([](auto& c) { c.Total = ParseAmount("9.99"); }), receipts},
      {"a cancelled receipt's total is its sale lines'",
       with([](auto& c) { c.Total = ParseAmount("2.99"); }),
       {"cancelled 0077/01032014"}},
      {"total bounds, ends included",
       with([](auto& c) {
         // Bounds of 2.99 and 3 keep only the cancelled receipt's 2.99 and leave out the 9.99
         // receipts, which shows that the lower end is included.
         c.TotalMin = ParseAmount("2.99");
         c.TotalMax = ParseAmount("3");
       }),
       {"cancelled 0077/01032014"}},
      {"a time window", with([](auto& c) { c.TimeFrom = 12 * 60 + 34; }), receipts},
      {"a window past midnight leaves 12:34 out",
       with([](auto& c) {
         // From 22:00 to 12:33 wraps past midnight, covering 22:00–23:59 and 0:00–12:33; the
         // receipts' 12:34 (754 minutes) falls just outside, and the documents without a time are
         // left out too.
         c.TimeFrom = 22 * 60;
         c.TimeTo = 12 * 60 + 33;
       }),
       {}},
      {"a window past midnight that reaches 12:34", with([](auto& c) {
         // Moving the end to 12:34 takes the receipts in, because both ends of a window count.
         c.TimeFrom = 22 * 60;
         c.TimeTo = 12 * 60 + 34;
       }),
       receipts},
      {"receipt numbers",
       with([](auto& c) {
         // Numbers 2 to 4 keep three receipts; the cancelled and non-fiscal documents are not
         // among them.
         c.ReceiptFrom = 2;
         c.ReceiptTo = 4;
       }),
       {"receipt 000002/001", "receipt 000003/001", "receipt 000004/001"}},
      {"all at once: receipts of 28.02 with CHLEB",
       with([](auto& c) {
         // Assigning Kinds' result replaces the whole criteria, so it must come before the other
         // fields are set. The lone end 13:00 keeps the 12:34 receipts, and the text keeps the
         // three of 28.02.
         c = Kinds({DocumentKind::kReceipt});
         c.FromDate = c.ToDate = Day(28, 2);
         c.Text = "CHLEB";
         c.TimeTo = 13 * 60;
       }),
       {"receipt 000001/001", "receipt 000002/001", "receipt 000003/001"}},
  };
  for (const auto& c : cases) {
    // The same card and selector are searched for every case.
    EXPECT_EQ(Found(card.selector, c.criteria), c.found) << c.what;
  }
}

TEST(DocumentFindTest, AFoundDocumentsValuesAndText) {
  testing::SearchCard card;
  // With the default position and empty criteria, all ten documents are found, indexed as in the
  // first test's list: 0 is receipt 000001 of 28.02, 2 is report 0005, and 6 is the non-fiscal
  // document.
  const auto found = FindDocuments(card.selector, CardScope::kCard, {}, {}, {})->Entries;
  ASSERT_EQ(found.size(), 10u);
  EXPECT_EQ(found[0].Date, Day(28, 2));
  EXPECT_EQ(found[0].Time, 12 * 60 + 34);
  EXPECT_EQ(found[0].Total, ParseAmount("9.99"));
  EXPECT_EQ(found[2].Kind, DocumentKind::kReport);
  // A daily report has neither a time nor a total, so those cells stay empty in the found
  // documents' table.
  EXPECT_EQ(found[2].Time, kNoTime);
  EXPECT_FALSE(found[2].Total.has_value());
  EXPECT_EQ(found[6].Time, kNoTime) << "the non-fiscal document's last lines have no time";
  // Choosing the non-fiscal document shows its stored lines in Windows-1250; choosing a report
  // shows its control copy, whose third line is the heading.
  EXPECT_EQ(FoundDocumentText(card.selector, found[6]).at(3),
            Utf8ToCp1250("WPŁATA DO KASY  100.00"));
  EXPECT_EQ(FoundDocumentText(card.selector, found[2]).at(2),
            "------------ KOPIA  KONTROLNA ------------");
}

TEST(DocumentFindTest, ContradictingCriteriaAreRefusedBeforeAnyCardIsRead) {
  testing::SearchCard card;
  const struct {
    const char* message;
    FindCriteria criteria;
  } cases[] = {
      {"Zły okres",
       [] {
         FindCriteria c;
         c.FromDate = Day(2, 3);
         c.ToDate = Day(1, 3);
         return c;
       }()},
      {"The smallest total is above the largest",
       [] {
         FindCriteria c;
         c.TotalMin = ParseAmount("10");
         c.TotalMax = ParseAmount("9.99");
         return c;
       }()},
      {"The first receipt number is above the last",
       [] {
         FindCriteria c;
         c.ReceiptFrom = 5;
         c.ReceiptTo = 4;
         return c;
       }()},
  };
  for (const auto& c : cases) {
    try {
      // Only the period's message comes from the messages given here; the total and receipt-number
      // messages are fixed.
      FindDocuments(card.selector, CardScope::kCard, {}, c.criteria, {"Zły okres", "x"});
      ADD_FAILURE() << c.message;
    } catch (const JournalError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

// Registers ABC 12345678 (card 001: report 5; card 002: reports 6 and 7) and XYZ 00000001 (card
// 010 without day files).
struct TwoRegisters {
  // Three cards: ABC.001, ABC.002 with two day files, and XYZ.010, which holds a copy of report
  // 7's day file.
  TwoRegisters() {
    folder.Write("ABC12345678.001/2014/02/28/0005.day", testing::Report5());
    folder.Write("ABC12345678.002/2014/03/01/0006.day", testing::Report6());
    folder.Write("ABC12345678.002/2014/03/02/0007.day", testing::Report7());
    folder.Write("XYZ00000001.010/2014/05/01/0001.day", testing::Report7());
    selector.Rescan(folder.Path());
  }
  // Counts the cards whose Years are filled, which is how the test tells which cards are held in
  // memory.
  size_t IndexedCards() const {
    size_t indexed = 0;
    for (const auto& ecr : selector.Registry()) {
      for (const auto& card : ecr->Cards) indexed += card->Years.empty() ? 0 : 1;
    }
    return indexed;
  }
  testing::TempFolder folder;
  CardSelector selector;
};

// The scopes, in registry and card order; one card at a time is read, and an entry of a card no
// longer in memory is read again to show it.
TEST(DocumentFindTest, ScopesAndCardsInMemory) {
  TwoRegisters folder;
  const FindCriteria receipts = Kinds({DocumentKind::kReceipt});
  EXPECT_EQ(Found(folder.selector, receipts, CardScope::kCard, 0, 0),
            (std::vector<std::string>{"receipt 000001/001", "receipt 000002/001"}));
  // Scope kRegister from card 1 covers both cards of register 0, not only the card given.
  EXPECT_EQ(Found(folder.selector, receipts, CardScope::kRegister, 0, 1).size(), 6u)
      << "card 001's two and card 002's four";
  std::vector<size_t> progress;
  const auto every = FindDocuments(folder.selector, CardScope::kEveryRegister, {}, receipts, {},
                                   [&](size_t done, size_t total) {
                                     progress.push_back(done * 10 + total);
                                     return true;
                                   })
                         ->Entries;
  // The product done*10+total packs both arguments into one number: 3, 13, 23 and 33 mean three
  // cards in scope, with done running from 0 to 3.
  EXPECT_EQ(progress, (std::vector<size_t>{3, 13, 23, 33}));
  // Seven receipts: card 001's two, card 002's four, and the one on XYZ.010, which comes last,
  // from register 1.
  ASSERT_EQ(every.size(), 7u);
  EXPECT_EQ(every.back().Ecr, 1u);
  EXPECT_EQ(folder.IndexedCards(), 1u) << "only the card read last";
  // The entry every[0] lies on card 001, which is no longer in memory, so showing it reads that
  // card again; afterwards the count is still 1.
  EXPECT_EQ(FoundDocumentText(folder.selector, every[0]).at(1), testing::Pad("28-02-2014", "101"));
  EXPECT_EQ(folder.IndexedCards(), 1u);

  // The callback refuses once done reaches 2, so the search ends before the third card and gives
  // nullopt.
  const auto stopped = FindDocuments(folder.selector, CardScope::kEveryRegister, {}, receipts, {},
                                     [](size_t done, size_t) { return done < 2; });
  EXPECT_FALSE(stopped.has_value());
}

TEST(DocumentFindTest, ACardThatCannotBeIndexedStopsTheSearch) {
  TwoRegisters folder;
  // A day file is added to card 002 whose receipt the journal rejects. Indexing that card throws,
  // and the error names the card's file.
  folder.folder.Write(
      "ABC12345678.002/2014/03/03/0008.day",
      testing::DayText(testing::FiscalReceipt({"CHLEB 1x3.00      3.00 X"}, testing::Total())));
  try {
    FindDocuments(folder.selector, CardScope::kEveryRegister, {}, {}, {});
    ADD_FAILURE() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "Incorrect VAT rate!");
    EXPECT_NE(error.File().find("ABC12345678.002"), std::string::npos) << error.File();
  }
}

TEST(DocumentFindTest, TheFindTextAndTheKindNames) {
  // Outer blanks go, letters are upper-cased into Windows-1250, and text that has a character with
  // no Windows-1250 form gives nothing.
  EXPECT_EQ(FindTextOf("  żółty ser  "), Utf8ToCp1250("ŻÓŁTY SER"));
  EXPECT_EQ(FindTextOf("a  b"), "A  B") << "blanks inside stay";
  EXPECT_FALSE(FindTextOf("日本").has_value());
  for (const char* name : {"receipt", "cancelled", "non-fiscal", "report"}) {
    EXPECT_EQ(kDocumentKindNames.NameOf(*kDocumentKindNames.FromName(name)), name);
  }
  // FromName matches names exactly, letter case included.
  EXPECT_FALSE(kDocumentKindNames.FromName("Receipt").has_value());
}

TEST(TextMatchTest, FindsTheTextInAnyLetterCase) {
  const struct {
    const char* pattern;
    const char* text;
    size_t at;
  } cases[] = {
      {"SER", "ŻÓŁTY ser gouda", 6},         {"żół", "X ŻÓŁTY", 2}, {"a", "bbbA", 3},
      {"abc", "ab", std::string_view::npos}, {"ABAB", "ABABAB", 0}, {"bab", "aabab", 2},
      {"x", "", std::string_view::npos},
  };
  for (const auto& c : cases) {
    // Positions count Windows-1250 bytes, one per character, so SER is found at 6, after ŻÓŁTY and
    // a space. ABAB in ABABAB and bab in aabab check starts that overlap a partial match.
    const std::string text = Utf8ToCp1250(c.text);
    EXPECT_EQ(FoldedPattern(Utf8ToCp1250(c.pattern)).FindIn(text), c.at) << c.pattern;
  }
  // The second argument is where the search starts, so the match at 0 is skipped and 3 is found.
  EXPECT_EQ(FoldedPattern("AB").FindIn("abxab", 1), 3u) << "from a position";
}

// The filter that compares sixteen positions at a time finds what one at a time finds, at every
// distance and near every end, in random text.
TEST(TextMatchTest, TheFastFilterFindsWhatTheSlowOneFinds) {
  // A fixed-seed linear congruential generator gives the same texts on every run; only its top 31
  // bits are used.
  uint64_t state = 12345;
  auto next = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(state >> 33);
  };
  for (int round = 0; round < 2000; ++round) {
    std::string text(next() % 70, ' ');
    // Texts of up to 69 bytes, drawn from eight characters, take in both letter cases, a blank,
    // and two bytes above 0x7F.
    for (char& c : text) c = "abAB\xb9\xa5 x"[next() % 8];
    const size_t distance = next() % 5;
    // Each of the two positions, distance bytes apart, accepts any of its listed bytes; the lists
    // mix bytes that occur in the texts with some that may not.
    const std::array<char, 2> first = {"aA\xb9"[next() % 3], "bB\xa5"[next() % 3]};
    const std::array<char, 2> last = {"aAx"[next() % 3], "bB "[next() % 3]};
    // Starting positions step by 7 up to the text's end inclusive, so searches from the end and
    // from near it are compared too.
    for (size_t from = 0; from <= text.size(); from += 7) {
      ASSERT_EQ(FindBytePair(text, from, distance, first, last),
                FindBytePairOneByOne(text, from, distance, first, last))
          << "round " << round << " from " << from;
    }
  }
}

}  // namespace
}  // namespace ej
