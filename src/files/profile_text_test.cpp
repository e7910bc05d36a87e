/*
 * Checks the profile-text rules on sample texts. A table of read cases covers case-blind names,
 * trimming, quotes, first matches, defaults and line ends. A table of write cases checks that each
 * edit changes only its own line and reads back.
 */
#include "files/profile_text.h"

#include <gtest/gtest.h>

namespace ej {
namespace {

TEST(ProfileTextTest, ReadingFollowsThePrivateProfileRules) {
  // Lines end in CR LF, in LF alone and in CR alone, so every kind of line end is read. The tab
  // before "[ Strings ]" tests trimmed headers.
  const std::string file =
      "[Settings]\r\n"
      "Path=  C:\\Raporty\\Kasa 1  \r\n"
      "Quoted=\"  C:\\Raporty  \"\r\n"
      "Single='x'\r\n"
      "Half=\"x\r\n"
      "Twice=\"\"x\"\"\r\n"
      "Empty=\r\n"
      "  Spaced Key  =  v  \r\n"
      "Path=second\r\n"
      "[fmMain_SD_REPORT_VIEW]\n"
      "gbTypeReport=\" Type \"\n"
      "btnExit=\n"
      "[settings]\r\n"
      "Other=from the second section of that name\r\n"
      "\t[ Strings ]\r"
      "rbShort=Krótki\r";
  const struct {
    const char* section;
    const char* key;
    const char* defaultValue;
    std::string value;
  } cases[] = {
      {"Settings", "Path", "", "C:\\Raporty\\Kasa 1"},
      {"SETTINGS", "path", "", "C:\\Raporty\\Kasa 1"},  // names ignore letter case
      {"Settings", "Quoted", "", "  C:\\Raporty  "},    // quotes keep the inner blanks
      {"Settings", "Single", "", "x"},
      {"Settings", "Half", "", "\"x"},
      {"Settings", "Twice", "", "\"x\""},    // one pair only
      {"Settings", "Empty", "default", ""},  // present but empty: empty
      {"Settings", "Spaced Key", "", "v"},
      {"Settings", "Other", "none", "none"},                     // only the first section counts
      {"Settings", "Missing", " Type report ", " Type report"},  // defaults lose trailing blanks
      {"Nowhere", "Path", "x  ", "x"},
      {"fmMain_SD_REPORT_VIEW", "gbTypeReport", "", " Type "},
      {"fmMain_SD_REPORT_VIEW", "btnExit", "     Exit", ""},
      {"Strings", "rbShort", "", "Krótki"},  // CR alone ends a line too
  };
  // Section and key go into the failure message, so a failing row can be found.
  for (const auto& c : cases) {
    EXPECT_EQ(ReadProfileString(file, c.section, c.key, c.defaultValue), c.value)
        << c.section << "/" << c.key;
  }
  // An empty text gives the default, here empty.
  EXPECT_EQ(ReadProfileString("", "Settings", "Path", ""), "");
  const std::string longValue(3000, 'x');
  // A 3000-byte value and a 3000-byte default are both cut to 2047 bytes.
  EXPECT_EQ(ReadProfileString("[S]\r\nK=" + longValue + "\r\n", "S", "K", "").size(), 2047u);
  EXPECT_EQ(ReadProfileString("[S]\r\n", "S", "K", longValue).size(), 2047u);
}

TEST(ProfileTextTest, WritingReplacesInPlaceAndKeepsTheRest) {
  // Each row pairs a starting text with the exact bytes expected, so any change to an untouched
  // line fails.
  const struct {
    const char* what;
    std::string before;
    std::string after;
  } cases[] = {
      {"a new file", "", "[Settings]\r\nPath=C:\\R\r\n"},
      {"a new section after the others", "[Other]\r\nA=1",
       "[Other]\r\nA=1\r\n[Settings]\r\nPath=C:\\R\r\n"},
      {"the value replaced, the key's spelling ours, the rest untouched",
       "; note\r\n[settings]\r\nX=1\r\n path = old \r\nY=2\r\n",
       "; note\r\n[settings]\r\nX=1\r\nPath=C:\\R\r\nY=2\r\n"},
      {"a new key after the section's last entry, before its blank lines",
       "[Settings]\r\nX=1\r\n\r\n[Next]\r\nZ=3\r\n",
       "[Settings]\r\nX=1\r\nPath=C:\\R\r\n\r\n[Next]\r\nZ=3\r\n"},
      {"a section whose last line has no line end", "[Settings]\nX=1",
       "[Settings]\nX=1\r\nPath=C:\\R\r\n"},
  };
  for (const auto& c : cases) {
    // Every case writes the same key and value; reading back checks that the reading rules find
    // the edit.
    const std::string written = WriteProfileString(c.before, "Settings", "Path", "C:\\R");
    EXPECT_EQ(written, c.after) << c.what;
    EXPECT_EQ(ReadProfileString(written, "Settings", "Path", ""), "C:\\R") << c.what;
  }
}

}  // namespace
}  // namespace ej
