#include "journal/report_folder_guard.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "testing/temp_folder.h"

namespace ej {
namespace {

namespace fs = std::filesystem;

// The report folder itself, a file or folder below it (existing or not), and the same reached
// through a link or "..", lie in it; a neighbour whose name starts alike does not.
TEST(ReportFolderGuardTest, WhatLiesInTheReportFolder) {
  testing::TempFolder temp;
  const fs::path folder = temp.Path() / "journal";
  temp.Write("journal/ABC12345678.001/Historia.dat", "x");
  temp.Write("elsewhere/keep.txt", "x");
  // Windows lets only some users make links: without one, the link's cases are left out.
  std::error_code noLink;
  fs::create_directory_symlink(folder, temp.Path() / "link", noLink);
  const struct {
    fs::path target;
    bool inside;
  } cases[] = {
      {folder, true},
      {folder / "m.xlsx", true},
      {folder / "ABC12345678.001" / "new" / "out.pdf", true},
      {temp.Path() / "link" / "m.xlsx", true},
      {temp.Path() / "elsewhere" / ".." / "journal" / "m.xlsx", true},
      {temp.Path() / "journal-tables" / "m.xlsx", false},
      {temp.Path() / "elsewhere" / "m.xlsx", false},
      {temp.Path(), false},
  };
  for (const auto& c : cases) {
    const bool throughLink = c.target.string().find("link") != std::string::npos;
    if (noLink && throughLink) continue;
    EXPECT_EQ(LiesInReportFolder(c.target, folder), c.inside) << c.target;
    if (!noLink) {
      EXPECT_EQ(LiesInReportFolder(c.target, temp.Path() / "link"), c.inside) << c.target;
    }
  }
  EXPECT_FALSE(LiesInReportFolder(folder / "m.xlsx", fs::path())) << "no report folder yet";
}

TEST(ReportFolderGuardTest, TheRefusalNamesWhatAndWhere) {
  testing::TempFolder temp;
  try {
    RefuseWriteIntoReportFolder(temp.Path() / "m.xlsx", temp.Path(), "The file");
    FAIL() << "not refused";
  } catch (const JournalError& error) {
    EXPECT_EQ(std::string(error.what()),
              "The file \"" + (temp.Path() / "m.xlsx").string() +
                  "\" lies in the report folder, which the program never writes into");
  }
  EXPECT_NO_THROW(
      RefuseWriteIntoReportFolder(temp.Path() / "m.xlsx", temp.Path() / "journal", "The file"));
}

}  // namespace
}  // namespace ej
