/*
 * Tests IniFile on real files in a temporary folder. A missing file reads as defaults and is
 * created on write, and a UTF-8 file keeps its mark. A failed write names the path and leaves
 * whatever stood there.
 */
#include "files/ini_file.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

TEST(IniFileTest, ReadsAndWritesTheFileOnDisk) {
  testing::TempFolder folder;
  const IniFile ini(folder.Path() / "ejview.ini");
  EXPECT_EQ(ini.ReadString("Settings", "Path", "none"), "none") << "no file yet";
  EXPECT_FALSE(std::filesystem::exists(ini.Path()));
  // Written to a file without a mark, this one Windows-1250 byte stays that single byte.
  ini.WriteString("Settings", "Path", "C:\\Raporty \xA5");  // Windows-1250 "Ą"
  EXPECT_EQ(testing::ReadBytes(ini.Path()), "[Settings]\r\nPath=C:\\Raporty \xA5\r\n");
  // Section and key match with letter case ignored.
  EXPECT_EQ(ini.ReadString("settings", "PATH", ""), "C:\\Raporty \xA5");
  // The NAME.new file used for the replace is gone after a successful write.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "ejview.ini.new"));
}

TEST(IniFileTest, AUtf8FileStaysUtf8) {
  testing::TempFolder folder;
  const auto path =
      folder.Write("Strings.ini", "\xEF\xBB\xBF[fmMain_SD_REPORT_VIEW]\r\nrbShort=Krótki\r\n");
  const IniFile ini(path);
  // UTF-8 text in the file comes back as Windows-1250 bytes.
  EXPECT_EQ(ini.ReadString("fmMain_SD_REPORT_VIEW", "rbShort", ""), "Kr\xF3tki");
  ini.WriteString("fmMain_SD_REPORT_VIEW", "rbLong", "Pe\xB3ny");
  EXPECT_EQ(testing::ReadBytes(path),
            "\xEF\xBB\xBF[fmMain_SD_REPORT_VIEW]\r\nrbShort=Krótki\r\nrbLong=Pełny\r\n");
}

TEST(IniFileTest, AFailedWriteSaysWhereAndKeepsTheOldFile) {
  testing::TempFolder folder;
  const IniFile missingFolder(folder.Path() / "nowhere" / "ejview.ini");
  try {
    missingFolder.WriteString("Settings", "Path", "x");
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_EQ(error.what(),
              "Unable to write to " + (folder.Path() / "nowhere" / "ejview.ini").string());
  }
  // A folder standing where the file should be: the write fails and the folder stays.
  folder.MakeFolder("taken.ini/inside");
  const IniFile taken(folder.Path() / "taken.ini");
  // A folder is no regular file, so it reads as empty and the default comes back.
  EXPECT_EQ(taken.ReadString("S", "K", "default"), "default");
  EXPECT_THROW(taken.WriteString("S", "K", "V"), JournalError);
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "taken.ini" / "inside"));
}

}  // namespace
}  // namespace ej
