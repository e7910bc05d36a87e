/*
 * Checks the byte helpers on hand-made cases. The Trim test also checks the eight-bytes-at-a-time
 * path against a plain byte loop.
 */
#include "common/text.h"

#include <gtest/gtest.h>

namespace ej {
namespace {

TEST(TextTest, TrimRemovesCodesUpTo32Only) {
  // The length 12 keeps both the written NUL and the terminating one, so byte 0 is trimmed as
  // well.
  EXPECT_EQ(Trim(std::string_view("\t \x01 ABC \r\n\0", 12)), "ABC");
  // The literal is split so that \xA0 is not read together with the following A as one longer hex
  // escape.
  EXPECT_EQ(Trim("\xA0"
                 "A\xA0"),
            "\xA0"
            "A\xA0");  // a non-breaking space is kept
  EXPECT_EQ(Trim("   "), "");
}

// Trim reads eight bytes at a time: a kept byte at every place of a word, on either side, and
// every byte value around the boundary of 32 give what the byte-by-byte rule gives.
TEST(TextTest, TrimMatchesTheByteRuleAtEveryPlace) {
  auto byteRule = [](std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
    return text.substr(begin, end - begin);
  };
  // Kept bytes sit just above the limit (33) and across the high range (127, 128, 255), while
  // blanks reach 32 itself. Bytes of 128 and up check that a set high bit alone counts as kept.
  for (const char kept : {'\x21', 'A', '\x7F', '\x80', '\xA0', '\xFF'}) {
    for (const char blank : {'\x00', '\x01', '\x1F', '\x20'}) {
      // Up to 19 blanks on each side gives texts shorter than a word and texts spanning two full
      // words, with the kept bytes at every offset within a word.
      for (size_t before = 0; before < 20; ++before) {
        for (size_t after = 0; after < 20; ++after) {
          for (size_t inner = 1; inner < 4; ++inner) {
            const std::string text =
                std::string(before, blank) + std::string(inner, kept) + std::string(after, blank);
            ASSERT_EQ(Trim(text), byteRule(text))
                << before << " " << inner << " " << after << " " << int(kept) << int(blank);
          }
        }
        // An all-blank text of every length, zero included, must trim to nothing.
        const std::string blanks(before, blank);
        ASSERT_EQ(Trim(blanks), "");
      }
    }
  }
}

TEST(TextTest, CenterTextGivesTheOddBlankToTheRight) {
  EXPECT_EQ(CenterText("AB", 5), " AB  ");
  EXPECT_EQ(CenterText("ABC", 5), " ABC ");
  EXPECT_EQ(CenterText("ABCDEF", 5), "ABCDEF");
  EXPECT_EQ(CenterText("", 2), "  ");
  EXPECT_EQ(CenterText(kDashes40), " " + std::string(kDashes40) + " ");
}

TEST(TextTest, CountOccurrencesCountsOverlapsAndNothingPastTheEnd) {
  const struct {
    const char* text;
    const char* pattern;
    int count;
  } cases[] = {
      {"MLEKO", "LEKO", 1}, {"AAAA", "AA", 3}, {"MLEKO", "", 0},  {"MLEKO", "mleko", 0},
      {"KO", "KOT", 0},     {"", "A", 0},      {"ABAB", "AB", 2},
  };
  for (const auto& c : cases) EXPECT_EQ(CountOccurrences(c.text, c.pattern), c.count) << c.text;
}

TEST(TextTest, LastWordIsAfterTheLastBlank) {
  EXPECT_EQ(LastWord("WALUTA PLN"), "PLN");
  EXPECT_EQ(LastWord("WALUTA "), "");
  EXPECT_EQ(LastWord("PLN"), "PLN");
  EXPECT_EQ(LastWord("A\tB"), "A\tB");
}

TEST(TextTest, DashLineIsComparedTrimmed) {
  EXPECT_TRUE(IsDashLine(" " + std::string(kDashes40) + " "));
  EXPECT_FALSE(IsDashLine(std::string(kDashes40.substr(1))));
  EXPECT_FALSE(IsDashLine(std::string(40, '-')));
}

TEST(TextTest, SplitLinesEndsLinesAtCrLfCrOrLf) {
  const std::vector<std::string_view> expected = {"A", "", "B", "C", ""};
  // The input has CR LF, then a lone CR giving an empty line, then LF, then a trailing CR LF
  // giving the last empty line. Nothing follows the final break.
  EXPECT_EQ(SplitLines("A\r\n\rB\nC\n\r\n"), expected);
  EXPECT_EQ(SplitLines("A"), std::vector<std::string_view>{"A"});
  EXPECT_TRUE(SplitLines("").empty());
}

}  // namespace
}  // namespace ej
