// The Windows file system as the journal's users have it: hidden and system entries are left out
// by their attributes, and names are read in UTF-16 and held as Windows-1250 journal text.
#include <gtest/gtest.h>
#include <windows.h>

#include "journal/card_registry.h"
#include "journal/folder_listing.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

void SetAttribute(const std::filesystem::path& path, DWORD attribute) {
  ASSERT_TRUE(SetFileAttributesW(path.c_str(), GetFileAttributesW(path.c_str()) | attribute))
      << path;
}

TEST(WindowsListingTest, HiddenAndSystemFoldersAreLeftOutByAttribute) {
  testing::TempFolder folder;
  folder.MakeFolder("ABC12345678.001");
  SetAttribute(folder.MakeFolder("ABC12345678.002"), FILE_ATTRIBUTE_HIDDEN);
  SetAttribute(folder.MakeFolder("ABC12345678.003"), FILE_ATTRIBUTE_SYSTEM);
  std::vector<std::string> names;
  for (const auto& path : ListSubfolders(folder.Path())) names.push_back(path.filename().string());
  EXPECT_EQ(names, (std::vector<std::string>{"ABC12345678.001"}));
}

TEST(WindowsListingTest, AFolderNameWithPolishLettersIsWindows1250Text) {
  testing::TempFolder folder;
  folder.MakeFolder(std::filesystem::path(L"ABC12345678.\u0104\u0118"));  // ĄĘ
  std::vector<std::unique_ptr<TECR>> registry;
  ScanReportFolder(folder.Path(), registry);
  ASSERT_EQ(registry.size(), 1u);
  ASSERT_EQ(registry[0]->Cards.size(), 1u);
  EXPECT_EQ(registry[0]->Cards[0]->CardNumber, "\xA5\xCA");
}

}  // namespace
}  // namespace ej
