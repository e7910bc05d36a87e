// Entries of a report folder that are not regular files: pipes, folders and odd names. Nothing
// waits on a pipe; every error names its file. (POSIX only: Windows has no named pipes in a
// folder.)
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/journal_error.h"
#include "journal/card_index.h"
#include "journal/card_registry.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

using testing::TempFolder;

// The day holds a daily report with a date, so parsing it gives a non-zero Date and the day counts
// as closed.
std::string ClosedDay() {
  return testing::DayText(testing::DailyReport("01-03-2014", 1, {"PTU A 23.00%"}));
}

// mkfifo does not create parent folders, so they are made first. The ASSERT returns from this void
// helper and leaves the calling test running.
void MakeFifo(const std::filesystem::path& path) {
  std::filesystem::create_directories(path.parent_path());
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

// The error of indexing the card at `card`, or "" when it indexes.
JournalError IndexError(const std::filesystem::path& card) {
  // A JournalError with an empty message stands for "indexed without error", so callers compare
  // messages the same way in both cases.
  TSDCard indexed;
  indexed.Path = card;
  try {
    BuildCardIndex(indexed, {1});
  } catch (const JournalError& error) {
    return error;
  }
  return JournalError("");
}

// Three entries share the history name: a pipe, a folder and a regular file. Only the regular
// file's contents are read.
TEST(UnusualEntriesTest, OnlyARegularFileIsAHistory) {
  TempFolder folder;
  MakeFifo(folder.Path() / "ABC12345678.001" / "Historia.dat");
  folder.MakeFolder("ABC12345678.002/Historia.dat");
  folder.Write("ABC12345678.003/Historia.dat", "DO RAPORTU: -\r\n");
  std::vector<std::unique_ptr<TECR>> registry;
  ScanReportFolder(folder.Path(), registry);  // returns: nothing waits on the pipe
  ASSERT_EQ(registry.at(0)->Cards.size(), 3u);
  EXPECT_TRUE(registry[0]->Cards[0]->History.empty()) << "a pipe";
  EXPECT_TRUE(registry[0]->Cards[1]->History.empty()) << "a folder";
  EXPECT_EQ(registry[0]->Cards[2]->History.Lines().size(), 3u);
}

// The regular 0001.day parses, and the pipe 0002.day makes indexing fail with an error whose
// message and File() both name the pipe.
TEST(UnusualEntriesTest, APipeNamedLikeADayFileIsAnUnreadableDayFile) {
  TempFolder folder;
  folder.Write("2014/03/01/0001.day", ClosedDay());
  MakeFifo(folder.Path() / "2014" / "03" / "01" / "0002.day");
  folder.MakeFolder("2014/03/01/0003.day");  // a folder is not a day file: skipped
  const JournalError error = IndexError(folder.Path());
  const std::string file = (folder.Path() / "2014" / "03" / "01" / "0002.day").string();
  EXPECT_EQ(std::string(error.what()), "Cannot open file \"" + file + "\". Not a regular file");
  EXPECT_EQ(error.File(), file);
}

// Neither name parses as a day-file number: one is not digits, the other is 2^32, outside a 32-bit
// integer. The error still carries the file's full path.
TEST(UnusualEntriesTest, EveryErrorNamesItsFile) {
  const struct {
    const char* name;
    std::string message;
  } cases[] = {
      {"abc.day", "'abc' is not a valid integer value"},
      {"4294967296.day", "'4294967296' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const auto path = folder.Write(std::string("2014/03/01/") + c.name, ClosedDay());
    const JournalError error = IndexError(folder.Path());
    EXPECT_EQ(std::string(error.what()), c.message) << c.name;
    EXPECT_EQ(error.File(), path.string()) << c.name;
  }
}

TEST(UnusualEntriesTest, ANameWithALineBreakStaysOnOneLineOfTheMessage) {
  TempFolder folder;
  // The line break in the name appears as "\x0A" in the message, both when the number is parsed
  // and when ReadFileBytes refuses the pipe.
  MakeFifo(folder.Path() / "2014" / "03" / "01" / "00\n01.day");
  const JournalError error = IndexError(folder.Path());
  EXPECT_EQ(std::string(error.what()), "'00\\x0A01' is not a valid integer value");

  const auto fifo = folder.Path() / "x\ny.day";
  MakeFifo(fifo);
  try {
    ReadFileBytes(fifo);
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot open file \"" +
                                             (folder.Path() / "x\\x0Ay.day").string() +
                                             "\". Not a regular file");
  }
}

TEST(UnusualEntriesTest, DayFileNumbersSortWithoutOverflow) {
  testing::TempFolder folder;
  // Numbers at both ends of the 32-bit range, plus "0012" and "12", must sort by value without
  // overflowing a subtraction.
  for (const char* name : {"2147483647.day", "0012.day", "-2147483648.day", "12.day"}) {
    folder.Write(name, "");
  }
  std::vector<std::string> names;
  for (const auto& file : ListDayFiles(folder.Path())) names.push_back(file.filename().string());
  EXPECT_EQ(names.front(), "-2147483648.day");
  EXPECT_EQ(names.back(), "2147483647.day");
}

}  // namespace
}  // namespace ej
