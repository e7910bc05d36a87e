/*
 * Tests ArchiveCards through a fixture that archives the search card, with a Historia.dat added,
 * into a temporary folder, and checks the result with VerifyArchive. The tests cover a first copy
 * and an idle second run, files that grow or change on the card, and files the card drops or holds
 * outside the journal. They also cover runs cut short at either point where the sums can lag, and
 * the refusal of nested folders. KeepUntil's month boundaries come last.
 */
#include "archive/card_archive.h"

#include <gtest/gtest.h>

#include "archive/archive_verify.h"
#include "archive/sha256_sums.h"
#include "common/journal_error.h"
#include "files/sha256.h"
#include "testing/search_card.h"

namespace ej {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;

// Paths are relative to the report folder, as findings name them: 0007 is the open day without a
// daily report, and 0005 is a closed day.
constexpr const char* kCard = "ABC12345678.001";
constexpr const char* kOpenDay = "ABC12345678.001/2014/03/02/0007.day";
constexpr const char* kClosedDay = "ABC12345678.001/2014/02/28/0005.day";
constexpr const char* kHistory = "ABC12345678.001/Historia.dat";

// The search card (reports 5 and 6, the open day 7) with a history, archived into a folder of
// its own.
class CardArchiveTest : public ::testing::Test {
 protected:
  // Written before any run, so the history is one of the four journal files every test archives.
  CardArchiveTest() { card_.folder.Write(kHistory, "HISTORIA\r\nDO RAPORTU: -\r\n"); }

  ArchiveRun Archive() {
    CardSelector source;
    source.Rescan(card_.folder.Path());
    // With no progress given the run is never stopped, so the optional always holds a run. The
    // source is rescanned on each call, so files changed since are seen.
    return *ArchiveCards(source, CardScope::kEveryRegister, {}, Archived());
  }
  VerifyRun Verify() {
    CardSelector archive;
    archive.Rescan(Archived());
    return *VerifyArchive(archive, CardScope::kEveryRegister, {});
  }
  fs::path Archived() const { return out_.Path() / "archive"; }
  fs::path Source(const char* file) const { return card_.folder.Path() / file; }
  void Append(const char* file, std::string_view bytes) const {
    // The card's file becomes its old bytes plus the new ones, so the archived copy is its start,
    // the only case where growth is possible.
    card_.folder.Write(file, ReadBytes(Source(file)) + std::string(bytes));
  }
  // Each finding as "check file".
  static std::vector<std::string> Checks(const AuditFindings& findings) {
    std::vector<std::string> checks;
    for (const AuditFinding& finding : findings.Findings) {
      checks.push_back(std::string(finding.Check) + " " + finding.File);
    }
    return checks;
  }

  testing::SearchCard card_;
  testing::TempFolder out_;
};

TEST_F(CardArchiveTest, CopiesOnceThenLeavesTheFilesAndKeepsTrueSums) {
  const ArchiveRun first = Archive();
  // Four journal files are copied: days 5, 6 and 7 and the history. The bytes copied are the sum
  // of their card sizes.
  EXPECT_EQ(ArchiveSummary(first.Counts),
            "4 copied, 0 grew, 0 unchanged, 0 changed; " +
                std::to_string(fs::file_size(Source(kClosedDay)) +
                               fs::file_size(Source("ABC12345678.001/2014/03/01/0006.day")) +
                               fs::file_size(Source(kOpenDay)) + fs::file_size(Source(kHistory))) +
                " bytes copied");
  for (const char* file : {kClosedDay, kOpenDay, kHistory}) {
    EXPECT_EQ(ReadBytes(Archived() / file), ReadBytes(Source(file))) << file;
  }
  // The sums as sha256sum writes them, sorted by path.
  const std::string sums = ReadBytes(Archived() / kCard / kSumsFileName);
  // The first line is 64 hex characters and two spaces, 66 in all, then day 5, the path that sorts
  // first.
  EXPECT_EQ(sums.substr(0, 66), Sha256Hex(ReadBytes(Source(kClosedDay))) + "  ");
  EXPECT_EQ(sums.substr(66, sums.find('\n') - 66), "2014/02/28/0005.day");
  EXPECT_NE(sums.find("  Historia.dat\n"), std::string::npos);

  const ArchiveRun second = Archive();
  // The size and modification time are the same as when copied, so nothing is read or relisted.
  // Unchanged files draw no finding, and the sums file is not rewritten.
  EXPECT_EQ(ArchiveSummary(second.Counts),
            "0 copied, 0 grew, 4 unchanged, 0 changed; 0 bytes copied");
  EXPECT_TRUE(second.Findings.Findings.empty());
  EXPECT_EQ(ReadBytes(Archived() / kCard / kSumsFileName), sums);
  const VerifyRun verified = Verify();
  EXPECT_TRUE(verified.Findings.Findings.empty()) << Checks(verified.Findings).front();
  ASSERT_EQ(verified.Cards.size(), 1u);
  EXPECT_EQ(verified.Cards[0].FirstReport, DateTime::FromDate(2014, 2, 28));
  EXPECT_EQ(verified.Cards[0].LastReport, DateTime::FromDate(2014, 3, 1));
  // Day 6, dated 01.03.2014, is the last report. March's VAT falls due on 25.04.2014, and five
  // years from the end of 2014 is 31.12.2019.
  EXPECT_EQ(verified.Cards[0].KeepUntil, DateTime::FromDate(2019, 12, 31));
}

// The open day and the history grow while the card is in the register; a closed day, or a file
// that shrank, is never written over.
TEST_F(CardArchiveTest, GrowingFilesAreTakenChangedOnesKept) {
  Archive();
  const std::string closedBefore = ReadBytes(Source(kClosedDay));
  // The archived open day has no daily report and the history grows by its name, so both are
  // taken.
  Append(kOpenDay, testing::DayText({"ANOTHER LINE"}));
  Append(kHistory, "NOWA KARTA\r\n");
  // The closed day's archived bytes are still the start of the card's, but its daily report keeps
  // it from growing, so it is changed.
  Append(kClosedDay, "EXTRA\r\n");
  // Shorter bytes are never growth, so this is changed.
  card_.folder.Write("ABC12345678.001/2014/03/01/0006.day", "shorter");
  const ArchiveRun run = Archive();
  EXPECT_EQ(Checks(run.Findings),
            (std::vector<std::string>{"changed ABC12345678.001/2014/02/28/0005.day",
                                      "changed ABC12345678.001/2014/03/01/0006.day",
                                      "grew ABC12345678.001/2014/03/02/0007.day",
                                      "grew ABC12345678.001/Historia.dat"}));
  EXPECT_EQ(run.Findings.Errors(), 2u);
  EXPECT_EQ(ReadBytes(Archived() / kClosedDay), closedBefore) << "the archived copy stays";
  EXPECT_EQ(ReadBytes(Archived() / kOpenDay), ReadBytes(Source(kOpenDay)));
  EXPECT_EQ(ReadBytes(Archived() / kHistory), ReadBytes(Source(kHistory)));
  // Changed files keep their archived bytes and listed hashes, and the grown ones were relisted,
  // so every hash matches.
  EXPECT_TRUE(Verify().Findings.Findings.empty()) << "the sums follow what grew";

  // Once closed, the day no longer grows: its archived copy has its daily report.
  Archive();
  Append(kOpenDay, testing::DayText(testing::DailyReport("02-03-2014", 109, {})));
  // Days 5 and 6 still differ and are named first. The report appended to day 7 is growth because
  // its archived copy had none.
  EXPECT_EQ(Checks(Archive().Findings).at(2), "grew ABC12345678.001/2014/03/02/0007.day");
  Append(kOpenDay, "MORE\r\n");
  // The archived day 7 now holds a daily report, so any further append is a change and is not
  // written.
  EXPECT_EQ(Checks(Archive().Findings).at(2), "changed ABC12345678.001/2014/03/02/0007.day");
}

TEST_F(CardArchiveTest, KeepsWhatTheCardNoLongerHasAndLeavesOtherEntriesAlone) {
  Archive();
  fs::remove(Source(kOpenDay));
  card_.folder.Write("ABC12345678.001/notes.txt", "not journal");
  card_.folder.Write("ABC12345678.001/2014/02/28/0005.bak", "not journal");
  // A link to a folder outside the card (where the system has links).
  testing::TempFolder outside;
  outside.Write("2014/01/01/0001.day", "outside the source");
  std::error_code noLinks;
  // The error code stays set where the system makes no links, and the expected findings then leave
  // the link out.
  fs::create_directory_symlink(outside.Path() / "2014", Source("ABC12345678.001") / "2013",
                               noLinks);
  const ArchiveRun run = Archive();
  std::vector<std::string> expected = {"not-journal ABC12345678.001/2014/02/28/0005.bak",
                                       "not-journal ABC12345678.001/notes.txt",
                                       "not-in-source ABC12345678.001/2014/03/02/0007.day"};
  // Entries outside the journal are named when the card is listed, before any file is archived.
  // Files the card no longer has are named after the batches.
  if (!noLinks) expected.insert(expected.begin(), "not-journal ABC12345678.001/2013");
  EXPECT_EQ(Checks(run.Findings), expected);
  EXPECT_EQ(run.Findings.Errors(), 0u);
  EXPECT_TRUE(fs::exists(Archived() / kOpenDay));
  // The link is named, not followed, so nothing from the outside folder reaches the archive.
  EXPECT_FALSE(fs::exists(Archived() / kCard / "2013")) << "a link is not followed";
  EXPECT_FALSE(fs::exists(Archived() / kCard / "notes.txt"));
}

TEST_F(CardArchiveTest, ACutShortRunIsCompletedByTheNext) {
  // As a run killed after putting a file in place, before listing it: a file beside its name
  // and one in place that the sums do not list.
  Archive();
  const std::string sums = ReadBytes(Archived() / kCard / kSumsFileName);
  const size_t history = sums.find("  Historia.dat\n");
  // Historia.dat sorts last, so cutting at the newline before its line keeps the three day lines,
  // leaving the history in place but unlisted.
  out_.Write(fs::path("archive") / kCard / kSumsFileName,
             sums.substr(0, sums.rfind('\n', history) + 1));
  out_.Write(fs::path("archive") / (std::string(kClosedDay) + ".new"), "half");
  // The half-written file beside day 5 draws no finding; only the unlisted history is named.
  EXPECT_EQ(Checks(Verify().Findings),
            (std::vector<std::string>{"unlisted ABC12345678.001/Historia.dat"}));
  // All four files are unchanged by size and time, but the history is hashed because the sums lack
  // it, and it is relisted.
  EXPECT_EQ(ArchiveSummary(Archive().Counts),
            "0 copied, 0 grew, 4 unchanged, 0 changed; 0 bytes copied");
  EXPECT_EQ(ReadBytes(Archived() / kCard / kSumsFileName), sums);
  EXPECT_TRUE(Verify().Findings.Findings.empty());
}

// Cut short between listing a grown file's new hash and renaming it: verify sees the old bytes
// as changed until the next run grows the file again.
TEST_F(CardArchiveTest, AGrownFileListedButNotInPlaceGrowsAgain) {
  Archive();
  Append(kOpenDay, testing::DayText({"ANOTHER LINE"}));
  const fs::path sums = Archived() / kCard / kSumsFileName;
  const std::string listed = ReadBytes(sums);
  const std::string before = Sha256Hex(ReadBytes(Archived() / kOpenDay));
  std::string cut = listed;
  // The card's new hash replaces the archived day's old one, as if the run had listed the growth
  // and stopped before the rename.
  cut.replace(cut.find(before), before.size(), Sha256Hex(ReadBytes(Source(kOpenDay))));
  out_.Write(fs::path("archive") / kCard / kSumsFileName, cut);
  EXPECT_EQ(Checks(Verify().Findings),
            (std::vector<std::string>{"changed ABC12345678.001/2014/03/02/0007.day"}));
  // The archived bytes are still a start of the card's, so the file grows again. Its hash is
  // already listed, so the sums stay as they are.
  EXPECT_EQ(Checks(Archive().Findings),
            (std::vector<std::string>{"grew ABC12345678.001/2014/03/02/0007.day"}));
  EXPECT_TRUE(Verify().Findings.Findings.empty());
}

TEST_F(CardArchiveTest, RefusesAnArchiveInsideTheSourceAndTheReverse) {
  CardSelector source;
  source.Rescan(card_.folder.Path());
  for (const fs::path& archive :
       {card_.folder.Path() / "archive", card_.folder.Path().parent_path()}) {
    EXPECT_THROW(ArchiveCards(source, CardScope::kEveryRegister, {}, archive), JournalError)
        << archive;
  }
  // The refusal comes before the archive folder is created.
  EXPECT_FALSE(fs::exists(card_.folder.Path() / "archive"));
}

TEST(KeepUntilTest, FiveYearsFromTheEndOfTheYearTheVatFellDue) {
  const struct {
    DateTime last;
    DateTime keep;
  } cases[] = {
      {DateTime::FromDate(2014, 3, 29), DateTime::FromDate(2019, 12, 31)},
      {DateTime::FromDate(2014, 11, 30), DateTime::FromDate(2019, 12, 31)},
      {DateTime::FromDate(2014, 12, 1), DateTime::FromDate(2020, 12, 31)},
      {DateTime::FromDate(2015, 1, 2), DateTime::FromDate(2020, 12, 31)},
  };
  // November's VAT falls due on 25.12.2014, giving 31.12.2019. December's falls due on 25.01.2015,
  // which keeps the card a year longer.
  for (const auto& c : cases) EXPECT_EQ(KeepUntil(c.last), c.keep);
}

}  // namespace
}  // namespace ej
