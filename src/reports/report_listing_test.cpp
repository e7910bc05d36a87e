/*
 * Checks the full and short listings and AppendReportBody on a card of reports 5, 6 and 7,
 * comparing the lines after conversion to UTF-8 with expected texts laid out in 42 columns.
 */
#include "reports/report_listing.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "testing/report_card.h"

namespace ej {
namespace {

using testing::Dashes;
using testing::Pad;

// Report 5 opens the range; report 6 programs new rates and its text ends right after
// "Numer kontrolny:"; report 7 is a report text of three lines without a dash rule.
TSDCard Card() {
  // Holds a memory-fill line with the dash rule after it and a control-number line, so the dropped
  // pair and the SHA-1 block both show in the full listing.
  std::vector<TReport> reports;
  reports.push_back(testing::MakeReport(
      5, "05-03-2014",
      {"PTU A 23.00%", "PTU B 8.00%", Dashes(), Pad("SPRZED.OPOD.PTU A", "10.00"), Dashes(),
       Pad("ZAPEŁNIENIE PAM. FISKALNEJ", "0.01%"), Dashes(), "LICZNIK 1", Dashes(),
       "             Numer kontrolny:", "abc123", "05-03-2014 21:28",
       "SHA-1 Danych dobowych:", "#hash5"}));
  // Its documents are a rate-programming heading, which makes report 6 a rate-change report.
  reports.push_back(testing::MakeReport(
      6, "06-03-2014", {"PTU A 23.00%", "PTU B 5.00%", "G SP.ZW.PTU", "Numer kontrolny:", "x"},
      {"   P R O G R A M O W A N I E", "     S T A W E K   P T U", ""}));
  // Parsed straight from day-file bytes rather than built by MakeReport.
  reports.push_back(ParseReport(
      7, "7.day",
      MakeFileBytes(testing::DayText({"NIP: 1", Pad("07-03-2014", "107"), "x",
                                      "R A P O R T   F I S K A L N Y", "a", "b", "c"}))));
  return testing::CardOf(std::move(reports));
}

// Rate lines centred in 42 columns; an exempt letter shows as "G SP.ZW.PTU".
const std::string kRates5[] = {"              PTU A  23.00 %              ",
                               "              PTU B   8.00 %              "};
const std::vector<std::string> kRates6 = {"              PTU A  23.00 %              ",
                                          "              PTU B   5.00 %              ",
                                          "               G SP.ZW.PTU                "};
const std::string kNewRates = "             NOWE STAWKI PTU              ";
const std::string kFrom6 = "OD RAPORTU 0006                 06-03-2014";

TEST(ReportListingTest, FullListingShowsRatesChangesAndReportTexts) {
  const TSDCard card = Card();
  std::vector<std::string> lines;
  AppendFullListing(card, 5, 7, lines);
  std::vector<std::string> expected = {Dashes(), kRates5[0], kRates5[1], Dashes(),
                                       // report 5: everything after its first dash rule
                                       Pad("05-03-2014", "Nr 0001"), "PTU A 23.00%", "PTU B 8.00%",
                                       Dashes(), Pad("SPRZED.OPOD.PTU A", "10.00"), Dashes(),
                                       // the memory-fill line and the dash rule after it go
                                       "LICZNIK 1", Dashes(),
                                       "             Numer kontrolny:", "abc123",
                                       "          SHA-1 Danych dobowych:          ", "#hash5",
                                       "05-03-2014 21:28", "SHA-1 Danych dobowych:", "#hash5",
                                       // the last five lines are never written
                                       "",
                                       // report 6: its rate change, then its text
                                       kNewRates, kFrom6, Dashes()};
  // Report 6's new rates after its dash rule, then its body and the blank separator.
  testing::Append(expected, kRates6);
  testing::Append(expected, {Pad("06-03-2014", "Nr 0001"), "PTU A 23.00%", "PTU B 5.00%",
                             "G SP.ZW.PTU", "Numer kontrolny:", "x", "",
                             // report 7: too short for a body
                             ""});
  EXPECT_EQ(testing::Utf8Lines(lines), expected);
}

TEST(ReportListingTest, FullListingOfARangeWithoutItsFirstReport) {
  const TSDCard card = Card();
  std::vector<std::string> lines;
  // No report is numbered 4: no starting rates and no report in range, so only the two dash rules
  // remain.
  AppendFullListing(card, 4, 4, lines);
  EXPECT_EQ(testing::Utf8Lines(lines), (std::vector<std::string>{Dashes(), Dashes()}));
}

TEST(ReportListingTest, ShortListingShowsStartingRatesAndLaterChanges) {
  const TSDCard card = Card();
  const struct {
    int from, to;
    std::vector<std::string> lines;
  } cases[] = {
      {5, 7,
       [] {
         // 5..7: report 5's rates, then report 6's change block, which in the short form opens
         // with a dash rule; 5..5 stops after the starting rates.
         std::vector<std::string> l = {Dashes(), kRates5[0], kRates5[1],
                                       Dashes(), kNewRates,  kFrom6};
         testing::Append(l, kRates6);
         return l;
       }()},
      {5, 5, {Dashes(), kRates5[0], kRates5[1]}},
      {6, 7,
       [] {
         // 6..7: report 6 gives the starting rates and is not repeated as a change.
         std::vector<std::string> l = {Dashes()};
         testing::Append(l, kRates6);
         return l;
       }()},
      {4, 6,
       [] {
         // 4..6: no report 4, so only report 6's change block.
         std::vector<std::string> l = {Dashes(), kNewRates, kFrom6};
         testing::Append(l, kRates6);
         return l;
       }()},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    AppendShortListing(card, c.from, c.to, lines);
    EXPECT_EQ(testing::Utf8Lines(lines), c.lines) << c.from << ".." << c.to;
  }
}

TEST(ReportListingTest, EachReportStartsWithAFreshControlCount) {
  // Report 1's text read ends one line after "Numer kontrolny:": no digest block, and report 2
  // does not inherit the count.
  std::vector<TReport> reports;
  reports.push_back(testing::MakeReport(1, "01-03-2014", {"Numer kontrolny:", "a1"}));
  // Report 2 has the digest lines but no control marker, so they print as plain lines; a count of
  // 2 carried over from report 1 would put a SHA-1 block before its first body line.
  reports.push_back(
      testing::MakeReport(2, "02-03-2014", {"B", "C", "SHA-1 Danych dobowych:", "#h2"}));
  const TSDCard card = testing::CardOf(std::move(reports));
  std::vector<std::string> lines;
  AppendReportBody(card.Years[0].Months[0].Days[0].Reports[0], lines);
  AppendReportBody(card.Years[0].Months[0].Days[0].Reports[1], lines);
  EXPECT_EQ(testing::Utf8Lines(lines),
            (std::vector<std::string>{Pad("01-03-2014", "Nr 0001"), "Numer kontrolny:", "a1",
                                      Pad("02-03-2014", "Nr 0001"), "B", "C",
                                      "SHA-1 Danych dobowych:", "#h2"}));
}

}  // namespace
}  // namespace ej
