/*
 * Tests verifying an archive that was altered after ArchiveCards wrote it, and the SHA256SUMS text
 * that verification reads. The first test changes, removes and adds day files and spoils the sums,
 * then checks each finding and the card's keeping line. The second checks FormatSums and ParseSums
 * on escaped names, binary-mode and CRLF lines, and a bad line.
 */
#include "archive/archive_verify.h"

#include <gtest/gtest.h>

#include "archive/card_archive.h"
#include "archive/sha256_sums.h"
#include "files/sha256.h"
#include "testing/search_card.h"

namespace ej {
namespace {

namespace fs = std::filesystem;

// An archive of the search card, then the hand of someone who changed it.
TEST(ArchiveVerifyTest, SaysWhichFileWasChangedRemovedOrAdded) {
  testing::SearchCard card;
  testing::TempFolder out;
  const fs::path archive = out.Path() / "archive";
  ArchiveCards(card.selector, CardScope::kEveryRegister, {}, archive);
  const fs::path folder = archive / "ABC12345678.001";
  out.Write(folder / "2014/02/28/0005.day", "changed by hand");
  fs::remove(folder / "2014/03/01/0006.day");
  out.Write(folder / "2014/03/03/0008.day", "added by hand");
  const std::string sums = testing::ReadBytes(folder / kSumsFileName);
  // The bad line goes after the listed ones; its sums-line finding still comes first, ahead of the
  // file findings.
  out.Write(folder / kSumsFileName, sums + "not a hash line\n");

  CardSelector scanned;
  scanned.Rescan(archive);
  const VerifyRun run = *VerifyArchive(scanned, CardScope::kEveryRegister, {});
  std::vector<std::string> found;
  for (const AuditFinding& finding : run.Findings.Findings) {
    found.push_back(std::string(SeverityName(finding.Level)) + " " + std::string(finding.Check) +
                    " " + finding.File);
  }
  EXPECT_EQ(found,
            (std::vector<std::string>{"error sums-line ABC12345678.001/SHA256SUMS",
                                      "error changed ABC12345678.001/2014/02/28/0005.day",
                                      "error missing ABC12345678.001/2014/03/01/0006.day",
                                      "notice unlisted ABC12345678.001/2014/03/03/0008.day"}));
  // The sums are sorted by path, so their first 64 characters are the listed hash of 0005.day, the
  // file changed by hand.
  EXPECT_EQ(run.Findings.Findings[1].Detail, "its SHA-256 is " + Sha256Hex("changed by hand") +
                                                 ", the sums list " + sums.substr(0, 64));

  fs::remove(folder / kSumsFileName);
  // Without sums there is nothing to compare, so only the folder is named and the hand-added
  // 0008.day is no longer unlisted.
  const VerifyRun unlisted = *VerifyArchive(scanned, CardScope::kEveryRegister, {});
  ASSERT_EQ(unlisted.Findings.Findings.size(), 1u);
  EXPECT_EQ(unlisted.Findings.Findings[0].Check, "no-sums");
  EXPECT_EQ(unlisted.Findings.Findings[0].File, "ABC12345678.001");
  EXPECT_EQ(KeepingLine(unlisted.Cards.at(0), CardNames(scanned)),
            "ABC 12345678\t001\tno dated daily report\tkeep until: not known")
      << "report 5 was changed, report 6 removed, and 0007 and 0008 hold no daily report";
}

TEST(Sha256SumsTest, RoundTripsEveryNameSha256sumCanWrite) {
  // The well-known digest of "abc" checks the hash itself.
  EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const std::string hash(64, 'a');
  const FileSums sums = {
      {"2014/03/01/0001.day", hash}, {"odd\\name/0002.day", hash}, {"line\nbreak/0003.day", hash}};
  const std::string text = FormatSums(sums);
  // Lines are sorted by path. A name holding a backslash or a line break gets a leading backslash,
  // with each of them escaped, as sha256sum writes it.
  EXPECT_EQ(text, hash + "  2014/03/01/0001.day\n\\" + hash + "  line\\nbreak/0003.day\n\\" + hash +
                      "  odd\\\\name/0002.day\n");
  const ParsedSums parsed = ParseSums(text + hash + " *binary.day\r\n\n" + "x  y\n");
  EXPECT_EQ(parsed.Sums.size(), 4u);
  EXPECT_EQ(parsed.Sums.at("binary.day"), hash);
  EXPECT_EQ(parsed.BadLines, std::vector<size_t>{6});
  EXPECT_EQ(FormatSums(ParseSums(text).Sums), text);
}

}  // namespace
}  // namespace ej
