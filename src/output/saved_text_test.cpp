/*
 * Checks SavedText byte for byte against a table of cases, embedded CR, LF and CR LF breaks among
 * them, then checks SavedLines on one case.
 */
#include "output/saved_text.h"

#include <gtest/gtest.h>

namespace ej {
namespace {

TEST(SavedTextTest, EveryLineEndsInCrLfAndEmbeddedBreaksSplit) {
  const struct {
    std::vector<std::string> lines;
    std::string bytes;
  } cases[] = {
      {{}, ""},
      {{""}, "\r\n"},
      {{"A", "", ""}, "A\r\n\r\n\r\n"},
      {{"WALUTA  PLN\r\nKURS 1.0000", "x"}, "WALUTA  PLN\r\nKURS 1.0000\r\nx\r\n"},
      {{"a\rb", "c\nd", "e\r\n"}, "a\r\nb\r\nc\r\nd\r\ne\r\n\r\n"},
      {{"\x8C\xA5\xB9\x96"}, "\x8C\xA5\xB9\x96\r\n"},  // Windows-1250 bytes stay as they are
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SavedText(c.lines), c.bytes) << ::testing::PrintToString(c.lines);
  }
  // The CR LF inside "a\r\nb" splits it into two lines, and the empty result line still gives one
  // empty line of its own.
  EXPECT_EQ(SavedLines({"a\r\nb", ""}), (std::vector<std::string>{"a", "b", ""}));
}

}  // namespace
}  // namespace ej
