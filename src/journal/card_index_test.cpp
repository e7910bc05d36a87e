/*
 * Tests the calendar index against folders written into a temporary folder. It checks how day
 * files are ordered and which entries are ignored, and how LowestReportNumber and
 * HighestReportNumber pick their dates. It checks that an error keeps only the reports before the
 * first failing day file for any thread count, and that a parallel build yields the sequential
 * walk.
 */
#include "journal/card_index.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

using testing::TempFolder;

// A day file closed by a daily report dated dd-MM-yyyy.
std::string ClosedDay(const std::string& date) {
  // Every file gets the same closed-day text, so a report's number and place come only from its
  // file name and folders.
  return testing::DayText(testing::DailyReport(date, 1, {"PTU A 23.00%"}));
}

// Report numbers in index order, with their day folder: "2014/03/01:17".
std::vector<std::string> Walk(const TSDCard& card) {
  std::vector<std::string> out;
  // The report's position within its day is not needed, since the number is printed.
  ForEachReport(card, [&](const TReport& report, size_t y, size_t m, size_t d, size_t) {
    out.push_back(card.Years[y].Name + "/" + card.Years[y].Months[m].Name + "/" +
                  card.Years[y].Months[m].Days[d].Name + ":" + std::to_string(report.Number));
  });
  return out;
}

TSDCard CardAt(const std::filesystem::path& path) {
  TSDCard card;
  card.Path = path;
  return card;
}

// "0002.DAY" shows the extension matched in any case and the leading zeros read as 2; 9 before 10
// shows a numeric, not a text, sort.
TEST(CardIndexTest, DayFilesAreSortedByNumberAndEverythingElseKeepsListingOrder) {
  TempFolder folder;
  for (const char* file : {"2014/03/02/10.day", "2014/03/02/0002.DAY", "2014/03/02/9.day",
                           "2014/03/02/07.day", "2014/03/01/1.day", "2013/12/31/0.day"}) {
    folder.Write(file, ClosedDay("01-03-2014"));
  }
  folder.Write("2014/03/02/notes.txt", "ignored");
  // These entries must not appear in the walk: a sub-folder of a day folder and a file in a year
  // folder are never parsed as day files.
  folder.Write("2014/03/02/sub/5.day", "ignored: a sub-folder of a day folder");
  folder.Write("2014/3.day", "ignored: a file in a year folder");
  // An empty day folder becomes a day without reports, so it adds nothing to the walk.
  folder.MakeFolder("2014/04/01");

  TSDCard card = CardAt(folder.Path());
  BuildCardIndex(card);
  EXPECT_EQ(Walk(card),
            (std::vector<std::string>{"2013/12/31:0", "2014/03/01:1", "2014/03/02:2",
                                      "2014/03/02:7", "2014/03/02:9", "2014/03/02:10"}));
}

// "0012" and "12" both read as 12, so the stable sort must leave them in the order the folder
// listed them.
TEST(CardIndexTest, EqualNumbersKeepTheListingOrder) {
  TempFolder folder;
  folder.Write("d/0012.day", ClosedDay("01-03-2014"));
  folder.Write("d/12.day", ClosedDay("02-03-2014"));
  const auto files = ListDayFiles(folder.Path() / "d");
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].filename(), "0012.day");
  EXPECT_EQ(DayFileNumber(files[0]), DayFileNumber(files[1]));
  // As text "10" sorts before "9"; as numbers 9 < 10. Only the file name is read, so the paths
  // need not exist.
  EXPECT_LT(DayFileNumber("9.day"), DayFileNumber("10.day"));
}

// Report 17 is met in 2014/03/01 and 2014/03/02, and 45 in 2014/04/01 and 2014/05/01. The strict
// comparisons keep the first met in index order, hence 01-03 and 01-04.
TEST(CardIndexTest, RangeFindersTakeTheFirstDateOfEqualNumbers) {
  TempFolder folder;
  folder.Write("2014/05/01/45.day", ClosedDay("01-05-2014"));
  folder.Write("2014/03/01/17.day", ClosedDay("01-03-2014"));
  folder.Write("2014/03/02/17.day", ClosedDay("02-03-2014"));
  folder.Write("2014/04/01/45.day", ClosedDay("01-04-2014"));
  TSDCard card = CardAt(folder.Path());
  BuildCardIndex(card);
  EXPECT_EQ(LowestReportNumber(card), 17);
  EXPECT_EQ(HighestReportNumber(card), 45);
  EXPECT_EQ(card.FirstReportDate, DateTime::FromDate(2014, 3, 1));
  EXPECT_EQ(card.LastReportDate, DateTime::FromDate(2014, 4, 1));

  // A card folder that does not exist yields no reports: both finders give 0 and leave the preset
  // date as it was.
  TSDCard empty = CardAt(folder.Path() / "nothing");
  empty.FirstReportDate = DateTime::FromDays(5);
  BuildCardIndex(empty);
  EXPECT_EQ(LowestReportNumber(empty), 0);
  EXPECT_EQ(HighestReportNumber(empty), 0);
  EXPECT_EQ(empty.FirstReportDate, DateTime::FromDays(5)) << "left as it was";
}

// A card with four day files whose second and fourth are broken.
struct BrokenCard {
  TempFolder folder;
  BrokenCard() {
    folder.Write("2014/03/01/1.day", ClosedDay("01-03-2014"));
    // Day 32 makes this file fail. It is the second file in index order, so its error is the one
    // expected.
    folder.Write("2014/03/01/2.day", ClosedDay("32-03-2014"));
    folder.Write("2014/03/02/3.day", ClosedDay("02-03-2014"));
    // A fourth file that also fails; its error must never win over the earlier one.
    folder.Write("2014/03/03/4.day",
                 testing::DayText({"NIP: 1", testing::Pad("02-03-2014", "1"),
                                   "PARAGON FISKALNY - KOPIA", "BAD", testing::Dashes()}));
  }
};

TEST(CardIndexTest, AnErrorKeepsWhatCameBeforeTheFirstFailingFile) {
  // With 2 or 8 threads, file 4 may fail before file 2 in time. The lowest failing index must
  // still be the error raised and the cut-off for kept reports.
  for (int threads : {1, 2, 8}) {
    BrokenCard broken;
    TSDCard card = CardAt(broken.folder.Path());
    try {
      BuildCardIndex(card, {threads});
      ADD_FAILURE() << "no error";
    } catch (const JournalError& error) {
      EXPECT_STREQ(error.what(), "'32.03.2014' is not a valid date");
      EXPECT_EQ(error.File(), (broken.folder.Path() / "2014" / "03" / "01" / "2.day").string());
      EXPECT_EQ(error.Line(), 7);
    }
    EXPECT_EQ(Walk(card), std::vector<std::string>{"2014/03/01:1"}) << threads;
    // Only reports are cut at the failure; the three day folders of 2014/03 stay in the index.
    EXPECT_EQ(card.Years.at(0).Months.at(0).Days.size(), 3u) << "days are all indexed";
  }
}

// "2a.day" makes listing its day throw. Day 2014/03/01 keeps its report, while "2.day" beside it
// and "3.day" of the next day are never added.
TEST(CardIndexTest, ANonIntegerDayFileNameStopsTheBuildAtItsDay) {
  TempFolder folder;
  folder.Write("2014/03/01/1.day", ClosedDay("01-03-2014"));
  folder.Write("2014/03/02/2.day", ClosedDay("02-03-2014"));
  folder.Write("2014/03/02/2a.day", ClosedDay("02-03-2014"));
  folder.Write("2014/03/03/3.day", ClosedDay("03-03-2014"));
  TSDCard card = CardAt(folder.Path());
  try {
    BuildCardIndex(card);
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "'2a' is not a valid integer value");
  }
  EXPECT_EQ(Walk(card), std::vector<std::string>{"2014/03/01:1"});
}

// Since 101 is prime, number * 37 % 101 gives 35 distinct names for numbers 1 to 35, in scrambled
// order (1 → 37, 2 → 74, 3 → 10). Each day's sort is thus exercised.
TEST(CardIndexTest, ParallelBuildGivesTheSequentialIndex) {
  TempFolder folder;
  int number = 1;
  for (const char* day : {"2014/01/05", "2014/01/06", "2014/02/01", "2013/12/30", "2015/01/01"}) {
    for (int k = 0; k < 7; ++k, ++number) {
      folder.Write(std::string(day) + "/" + std::to_string(number * 37 % 101) + ".day",
                   ClosedDay("01-03-2014"));
    }
  }
  TSDCard sequential = CardAt(folder.Path());
  BuildCardIndex(sequential, {1});
  // 16 threads is more than there are days, so the thread count is clamped to the number of tasks.
  for (int threads : {2, 3, 16}) {
    TSDCard parallel = CardAt(folder.Path());
    BuildCardIndex(parallel, {threads});
    EXPECT_EQ(Walk(parallel), Walk(sequential)) << threads;
  }
  // Five days of seven files give 35 reports, so the equal walks above are not trivially empty.
  EXPECT_EQ(Walk(sequential).size(), 35u);
}

}  // namespace
}  // namespace ej
