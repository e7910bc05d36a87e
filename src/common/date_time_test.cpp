/*
 * Tests DateTime against the journal's day 0 of 30.12.1899, every format token, the separator rule
 * of ReadJournalDate and the exact messages for unreadable dates.
 */
#include "common/date_time.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"

namespace ej {
namespace {

TEST(DateTimeTest, DayZeroIs30December1899) {
  EXPECT_EQ(FormatDateTime("dd.MM.yyyy", DateTime()), "30.12.1899");
  EXPECT_EQ(DateTime::FromDate(1900, 1, 1).Days(), 2);
  EXPECT_EQ(DateTime::FromDate(2014, 5, 12).Days(), 41771);
  // Day -1 checks that Days rounds down for negative seconds.
  EXPECT_EQ(FormatDateTime("dd.MM.yyyy", DateTime::FromDays(-1)), "29.12.1899");
}

TEST(DateTimeTest, FormatsEveryPattern) {
  const DateTime value = DateTime::FromDateAndTime(2012, 3, 5, 9, 7);
  const std::pair<const char*, const char*> cases[] = {
      {"dd.MM.yyyy", "05.03.2012"}, {"dd-MM-yyyy", "05-03-2012"}, {"ddMMyyyy", "05032012"},
      {"MM-yyyy", "03-2012"},       {"HH:mm", "09:07"},
  };
  for (const auto& [pattern, text] : cases) EXPECT_EQ(FormatDateTime(pattern, value), text);
}

TEST(DateTimeTest, JournalDateRuleReplacesBothSeparators) {
  // The trailing " rest" is dropped because only the first 10 characters are read.
  for (const char* line : {"12-05-2014", "12.05.2014", "12/05/2014", "12x05y2014 rest"}) {
    EXPECT_EQ(ReadJournalDate(line), DateTime::FromDate(2014, 5, 12)) << line;
  }
  EXPECT_EQ(ReadJournalDate("29.02.2012"), DateTime::FromDate(2012, 2, 29));
}

TEST(DateTimeTest, UnreadableDatesNameTheTextAfterReplacement) {
  // Each message quotes the text after replacement: "1.5.2014" has its 5 and 0 overwritten, giving
  // "1...2.14", and the tab shows as \x09.
  const std::pair<const char*, const char*> cases[] = {
      {"29-02-2013", "'29.02.2013' is not a valid date"},
      {"1.5.2014", "'1...2.14' is not a valid date"},
      {"", "'' is not a valid date"},
      {"01.0\t.2014", "'01.0\\x09.2014' is not a valid date"},
      {"00.01.2014", "'00.01.2014' is not a valid date"},
      {"01.13.2014", "'01.13.2014' is not a valid date"},
      {"01.01.0000", "'01.01.0000' is not a valid date"},
      {" 1.01.2014", "' 1.01.2014' is not a valid date"},
  };
  for (const auto& [line, message] : cases) {
    try {
      ReadJournalDate(line);
      ADD_FAILURE() << "no error for " << line;
    } catch (const JournalError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace ej
