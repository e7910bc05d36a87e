/*
 * Checks both layouts against the sheet's measures: the two-column flow, with its wrapping, column
 * breaks and footer positions, and the listing's full-width cutting and page breaks inside a given
 * printable area.
 */
#include "output/print_layout.h"

#include <gtest/gtest.h>

namespace ej {
namespace {

// Only the texts, so a page's body or footer can be compared as one list.
std::vector<std::string> Texts(const std::vector<PrintedLine>& lines) {
  std::vector<std::string> texts;
  for (const PrintedLine& line : lines) texts.push_back(line.Text);
  return texts;
}

std::vector<std::string> Numbered(int count, size_t width = 10) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) {
    std::string line = "LINE " + std::to_string(i);
    lines.push_back(line + std::string(width > line.size() ? width - line.size() : 0, '.'));
  }
  return lines;
}

TEST(PrintLayoutTest, AnEmptyTextIsOnePageWithItsFooter) {
  const FontMetricsMm font = CourierNew10();
  const auto pages = LayOutTwoColumns({}, font);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].Lines.empty());
  EXPECT_EQ(Texts(pages[0].Footer), (std::vector<std::string>{"STRONA:", "1", "/ 1"}));
  // The label starts at 10 + 137.58 mm from the sheet's left edge.
  EXPECT_NEAR(pages[0].Footer[0].X, 147.58, 1e-9);
  // The one-digit number starts one character width left of its right edge, 10 + 168.01 = 178.01
  // mm.
  EXPECT_NEAR(pages[0].Footer[1].X + font.CharWidth, 178.01, 1e-9) << "right-aligned";
  EXPECT_NEAR(pages[0].Footer[2].X, 178.54, 1e-9);
  // The footer texts sit 2.91 mm below the top of the footer band, 279.33 mm from the sheet's top.
  EXPECT_NEAR(pages[0].Footer[0].Y, 297 - 10 - 10.58 + 2.91, 1e-9);
}

TEST(PrintLayoutTest, TheTextFlowsDownTwoColumnsAPage) {
  const FontMetricsMm font = CourierNew10();
  const auto pages = LayOutTwoColumns(Numbered(300), font);
  // 66 lines a column: (276.42 - 11.06) / 3.996 on the first, (276.42 - 10) / 3.996 after.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].Lines.size(), 132u);
  EXPECT_EQ(pages[1].Lines.size(), 132u);
  EXPECT_EQ(pages[2].Lines.size(), 36u);
  EXPECT_EQ(pages[0].Lines[0].Text, "LINE 1....");
  EXPECT_NEAR(pages[0].Lines[0].X, 10, 1e-9);
  EXPECT_NEAR(pages[0].Lines[0].Y, 11.06, 1e-9);
  // The second column starts at x = 10 + 95 mm and at the margin itself, 10 mm, without the 1.06
  // mm offset that only page 1's first column gets.
  EXPECT_EQ(pages[0].Lines[66].Text, "LINE 67...");
  EXPECT_NEAR(pages[0].Lines[66].X, 105, 1e-9);
  EXPECT_NEAR(pages[0].Lines[66].Y, 10, 1e-9);
  EXPECT_EQ(pages[1].Lines[0].Text, "LINE 133..");
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(Texts(pages[i].Footer),
              (std::vector<std::string>{"STRONA:", std::to_string(i + 1), "/ 3"}));
  }
  // No line may reach into the footer band, whose top is 297 - 10 - 10.58 = 276.42 mm.
  for (const PrintedPage& page : pages) {
    for (const PrintedLine& line : page.Lines) EXPECT_LE(line.Y + font.LineHeight, 276.42 + 1e-9);
  }
}

TEST(PrintLayoutTest, ALineLongerThanAColumnWrapsInsideIt) {
  const FontMetricsMm font = CourierNew10();
  // A column is floor(95 / 2.1167) = 44 characters.
  const std::string journalLine(42, 'X');  // a 42-column journal line fits: 44 columns
  const struct {
    std::string line;
    std::vector<std::string> printed;
  } cases[] = {
      {journalLine, {journalLine}},
      {std::string(44, 'A'), {std::string(44, 'A')}},
      {std::string(30, 'A') + " " + std::string(30, 'B'),
       {std::string(30, 'A'), std::string(30, 'B')}},
      {std::string(100, 'C'), {std::string(44, 'C'), std::string(44, 'C'), std::string(12, 'C')}},
      {"", {""}},
  };
  // Each case is laid out alone, so its pieces are the whole body of page 1; 30 A's, a blank and
  // 30 B's break at the blank (position 30), and 100 C's without a blank are cut at 44, 88 and the
  // rest.
  for (const auto& c : cases) {
    const auto pages = LayOutTwoColumns({c.line}, font);
    EXPECT_EQ(Texts(pages[0].Lines), c.printed) << c.line;
  }
}

TEST(PrintLayoutTest, TheListingPrintsFullWidthWithoutFooter) {
  const FontMetricsMm font = CourierNew10();
  // 201.6 mm holds 95 characters of 2.1167 mm, and 288.6 mm holds 72 lines of 3.9963 mm, so 200
  // lines make pages of 72, 72 and 56.
  const PrintableArea area{4.2, 4.2, 201.6, 288.6};
  const std::string listingLine(94, '=');
  const auto pages = LayOutListing({listingLine, std::string(120, 'x')}, font, area);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].Footer.empty());
  EXPECT_EQ(Texts(pages[0].Lines),
            (std::vector<std::string>{listingLine, std::string(95, 'x'), std::string(25, 'x')}));
  EXPECT_NEAR(pages[0].Lines[0].X, 4.2, 1e-9);
  EXPECT_NEAR(pages[0].Lines[0].Y, 4.2, 1e-9);

  const auto many = LayOutListing(Numbered(200), font, area);  // 72 lines a page
  ASSERT_EQ(many.size(), 3u);
  EXPECT_EQ(many[0].Lines.size(), 72u);
  EXPECT_EQ(many[1].Lines[0].Text, "LINE 73...");
  // No lines still give one empty page.
  EXPECT_EQ(LayOutListing({}, font, area).size(), 1u);
}

}  // namespace
}  // namespace ej
