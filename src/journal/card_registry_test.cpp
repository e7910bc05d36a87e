/*
 * Tests for the card registry and the folder listing. They cover which folder names count as
 * register cards and how card folders are grouped and ordered into registers. They also check how
 * the history text gains a medium status line and a dash line, how the history file is found
 * whatever its letter case, and the entry-name order that listings follow.
 */
#include "journal/card_registry.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "common/text.h"
#include "journal/folder_listing.h"
#include "output/saved_text.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

using testing::TempFolder;

// A base name is a register folder only when it is three uppercase ASCII letters followed by
// exactly eight digits. The ID then gets a space after the letters, so "ABC12345678" becomes "ABC
// 12345678". Lowercase letters, ten or twelve digits, a digit among the letters, an extension, a
// non-ASCII letter and the empty name are all rejected.
TEST(CardRegistryTest, FolderNameRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"ABC12345678", "ABC 12345678"}, {"XYZ00000001", "XYZ 00000001"},
      {"abc12345678", nullptr},        {"ABC1234567", nullptr},
      {"AB312345678", nullptr},        {"ABC1234567X", nullptr},
      {"ABC123456789", nullptr},       {"ABC12345678.001", nullptr},
      {"ĄBC12345678", nullptr},        {"", nullptr},
  };
  for (const auto& [base, ecrId] : cases) {
    std::string id;
    // Each name is converted to CP1250 first, so the parser sees the non-ASCII letter as it would
    // come from the disk.
    EXPECT_EQ(ParseEcrFolderName(Utf8ToCp1250(base), id), ecrId != nullptr) << base;
    if (ecrId != nullptr) {
      EXPECT_EQ(id, ecrId);
    }
  }
}

// Only ABC12345678 and XYZ00000001 form registers. Lowercase, short, mixed and dotted variants,
// the hidden folder, the ".BAK" folder, "DEF00000002.x.1" and the plain file named like a card are
// all skipped.
TEST(CardRegistryTest, GroupsCardFoldersIntoRegisters) {
  TempFolder folder;
  for (const char* name :
       {"XYZ00000001.010", "ABC12345678.002", "ABC12345678.001", "abc12345678.003",
        "ABC1234567.001", "AB312345678.001", "ABC1234567X.001", "ABC12345678.001.BAK",
        "ABC12345678", ".ABC12345678.009", "DEF00000002.x.1"}) {
    folder.MakeFolder(name);
  }
  folder.Write("ABC12345678.004", "a file, not a card folder");
  std::vector<std::unique_ptr<TECR>> registry;
  ScanReportFolder(folder.Path(), registry);

  ASSERT_EQ(registry.size(), 2u);
  // Registers come in ID order, not in the order the folders were made: XYZ was made first but
  // comes second.
  EXPECT_EQ(registry[0]->EcrId, "ABC 12345678");
  std::vector<std::string> cards;
  for (const auto& card : registry[0]->Cards) cards.push_back(card->CardNumber);
  // The bare folder "ABC12345678" is a card with an empty number and sorts first, and "002", made
  // before "001", still comes after it.
  EXPECT_EQ(cards, (std::vector<std::string>{"", "001", "002"}));
  EXPECT_EQ(registry[0]->Cards[1]->Path, folder.Path() / "ABC12345678.001");
  EXPECT_EQ(registry[1]->EcrId, "XYZ 00000001");
  ASSERT_EQ(registry[1]->Cards.size(), 1u);
  EXPECT_EQ(registry[1]->Cards[0]->CardNumber, "010");
  // A card folder without a history file has an empty history.
  EXPECT_TRUE(registry[1]->Cards[0]->History.empty());
}

// Joins the UTF-8 lines as CP1250 text ending each line with CRLF, and returns the lines
// CardHistory derives from it.
std::vector<std::string> HistoryOf(const std::vector<std::string>& utf8Lines) {
  std::string text;
  for (const auto& line : utf8Lines) text += Utf8ToCp1250(line) + "\r\n";
  return CardHistory(text).Lines();
}

// The last line that starts with "DO RAPORTU:", after trimming, decides the status: "-" means
// open, anything else closed. Without such a line the status is closed. The match is
// case-sensitive and needs no space after the colon, and both status lines are 42 characters wide.
TEST(CardRegistryTest, MediumStatusFollowsTheLastDoRaportuLine) {
  const std::string open = std::string(14, ' ') + "NOŚNIK OTWARTY" + std::string(14, ' ');
  const std::string closed = std::string(13, ' ') + "NOŚNIK ZAMKNIĘTY" + std::string(13, ' ');
  const struct {
    std::vector<std::string> lines;
    const std::string& status;
  } cases[] = {
      {{"OD RAPORTU: 0001", "DO RAPORTU: -"}, open},
      {{"DO RAPORTU: -", "DO RAPORTU: 0045"}, closed},
      {{"   DO RAPORTU:   -   \t"}, open},
      {{"HISTORIA"}, closed},
      {{"DO RAPORTU:-"}, open},
      {{"do raportu: -"}, closed},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> history = HistoryOf(c.lines);
    // The derived history is the input lines plus the status line and the dash line.
    ASSERT_EQ(history.size(), c.lines.size() + 2);
    EXPECT_EQ(Cp1250ToUtf8(history[history.size() - 2]), c.status) << c.lines.back();
    EXPECT_EQ(history.back(), CenterText(kDashes40));
  }
}

TEST(CardRegistryTest, ReadsTheHistoryFileIgnoringLetterCase) {
  TempFolder folder;
  // A lone CR and a lone LF also end a line, so this text gives three lines plus the status and
  // the dashes, five in all; the last "DO RAPORTU: -" makes it open.
  folder.Write("ABC12345678.001/HISTORIA.DAT", "NR: 001\r\nDO RAPORTU: -\rkoniec\n");
  folder.Write("ABC12345678.002/Historia.dat", "exact\r\n");
  folder.Write("ABC12345678.002/HISTORIA.dat", "other\r\n");
  folder.Write("ABC12345678.003/Historia.dat", "");
  std::vector<std::unique_ptr<TECR>> registry;
  ScanReportFolder(folder.Path(), registry);
  ASSERT_EQ(registry.at(0)->Cards.size(), 3u);
  const std::vector<std::string> first = registry[0]->Cards[0]->History.Lines();
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[0], "NR: 001");
  EXPECT_EQ(first[2], "koniec");
  EXPECT_EQ(Trim(first[3]), Utf8ToCp1250("NOŚNIK OTWARTY"));
  // Where names differ only in letter case the exact one is the history; a file system that
  // ignores case (Windows) holds only one of the two.
  const bool caseSensitive =
      std::filesystem::exists(folder.Path() / "ABC12345678.002" / "Historia.dat") &&
      testing::ReadBytes(folder.Path() / "ABC12345678.002" / "Historia.dat") == "exact\r\n";
  // Only checked where the file system keeps both names apart.
  if (caseSensitive) {
    EXPECT_EQ(registry[0]->Cards[1]->History.Lines().at(0), "exact");
  }
  // Saving the history's text and reading it back yields the same lines.
  EXPECT_EQ(SavedLines({registry[0]->Cards[0]->History.Text()}), first) << "the same lines";
  EXPECT_TRUE(registry[0]->Cards[2]->History.empty()) << "an empty history gets no status";
}

// Names compare case-insensitively first, with uppercase before lowercase on a tie ("ABC" before
// "abc"). Letters come before "_", and digits compare character by character, so "10" comes before
// "9".
TEST(FolderListingTest, ListsInNtfsOrder) {
  const struct {
    const char* a;
    const char* b;
    int sign;
  } cases[] = {
      {"a", "B", -1},     {"B", "a", 1},     {"A", "_", -1},  {"_", "a", 1}, {"abc", "ABC", 1},
      {"ABC", "abc", -1}, {"ab", "abc", -1}, {"10", "9", -1}, {"x", "x", 0},
  };
  for (const auto& c : cases) {
    const int result = CompareEntryNames(c.a, c.b);
    EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " " << c.b;
  }
  TempFolder folder;
  for (const char* name : {"zeta", "Beta", "alpha", "_x", "Alpha2", ".hidden"})
    folder.MakeFolder(name);
  folder.Write("file", "");
  std::vector<std::string> names;
  for (const auto& path : ListSubfolders(folder.Path())) names.push_back(path.filename().string());
  // Only subfolders are listed: the file and the dot-prefixed folder are left out.
  EXPECT_EQ(names, (std::vector<std::string>{"alpha", "Alpha2", "Beta", "zeta", "_x"}));
  // A folder that does not exist gives an empty list rather than an error.
  EXPECT_TRUE(ListSubfolders(folder.Path() / "missing").empty());
}

}  // namespace
}  // namespace ej
