/*
 * Tests what a found entry shows, using a search card from the testing helpers. It covers a
 * non-fiscal document's stored lines and a daily report's control copy with its rebuilt header. It
 * also covers a header number wider than six digits and views whose indices fall outside the
 * registry.
 */
#include "search/document_copy.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "search/receipt_scans.h"
#include "search/report_list.h"
#include "testing/search_card.h"

namespace ej {
namespace {

TEST(DocumentCopyTest, AReceiptShowsItsStoredLinesUnchanged) {
  testing::SearchCard card;
  FoundList list;
  FindReceipts({card.selector, {}}, SearchRange::Numbers(6, 6), DocumentTest::NonFiscal(), list);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(testing::Utf8Lines(EntryText(card.selector, list[0])),
            (std::vector<std::string>{
                "       NIP: 111-222-33-44", "01-03-2014                           #0078",
                "       # N I E F I S K A L N Y #", "WPŁATA DO KASY  100.00",
                "       # N I E F I S K A L N Y #", "#1 KASJER 1", "NR UNIK. XYZ"}));
}

TEST(DocumentCopyTest, AReportShowsItsControlCopy) {
  testing::SearchCard card;
  FoundList list;
  FindReports({card.selector, {}}, SearchRange::Numbers(6, 7), list);
  ASSERT_EQ(list.size(), 2u);
  const std::vector<std::string> copy = testing::Utf8Lines(EntryText(card.selector, list[0]));
  const std::vector<std::string> header = {
      "       NIP: 111-222-33-44",
      "01-03-2014                          000107",
      "------------ KOPIA  KONTROLNA ------------",
      "      R A P O R T   F I S K A L N Y       ",
      "               D O B O W Y                ",
  };
  // Five rebuilt header lines, plus 15 report lines: all 16 but the last.
  ASSERT_EQ(copy.size(), 5u + 15u) << "the report's 16 lines without the last";
  EXPECT_EQ(std::vector<std::string>(copy.begin(), copy.begin() + 5), header);
  EXPECT_EQ(copy[5], testing::Dashes());
  EXPECT_EQ(copy.back(), "NR UNIK. XYZ");

  // A report entry for a day without a daily report has a zero date, shown as 30-12-1899, and
  // number 000000. Its copy has only the header lines.
  EXPECT_EQ(testing::Utf8Lines(EntryText(card.selector, list[1])),
            (std::vector<std::string>{"       NIP: 111-222-33-44",
                                      "30-12-1899                          000000", header[2],
                                      header[3], header[4]}))
      << "a day without a daily report: the header lines only";
}

TEST(DocumentCopyTest, HeaderNumberKeepsAllItsDigits) {
  TReport report;
  report.HeaderNumber = 1234567;
  report.Date = DateTime::FromDate(2012, 3, 15);
  // 1234567 is wider than the six digits of %.6d and is not cut.
  EXPECT_EQ(ControlCopy(report)[1], "15-03-2012                         1234567");
}

TEST(DocumentCopyTest, AViewOutsideTheModelShowsNothing) {
  testing::SearchCard card;
  // Each view has an index outside its list, one of them negative, so no lines come back.
  EXPECT_TRUE(EntryText(card.selector, TReceiptView(0, 0, 0, 1, 0, 0, 9, "x")).empty());
  EXPECT_TRUE(EntryText(card.selector, TReportView(1, 0, 0, 0, 0, 0, "x")).empty());
  EXPECT_TRUE(EntryText(card.selector, TReportView(0, 0, 0, 0, 0, -1, "x")).empty());
}

}  // namespace
}  // namespace ej
