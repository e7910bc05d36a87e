/*
 * Tests ParseReport and LoadReport on day files built line by line with the journal_text helpers.
 * Most tests go through ParseLines and check the TReport fields filled by the parser's three
 * passes: the report section, the rates and totals, and the documents between NIP lines. The cases
 * cover a full day, headings that must not open the report, the matching rules for rate and totals
 * lines, days without a report, and documents that never end. They also cover markers on the
 * file's last line, and errors that must carry both the file name and the 1-based line.
 */
#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "common/text.h"
#include "journal/report.h"
#include "testing/journal_text.h"

namespace ej {
namespace {

using testing::Append;
using testing::DailyReport;
using testing::Dashes;
using testing::DayText;
using testing::FiscalReceipt;
using testing::Pad;
using testing::Total;

// The number 12 and this path are fixed so that tests can check them on the report and on any
// JournalError's File().
TReport ParseLines(const std::vector<std::string>& lines) {
  return ParseReport(12, "/cards/0012.day", MakeFileBytes(DayText(lines)));
}

// Report lines are Windows-1250 text, so they are converted before being compared with UTF-8
// literals such as "ZŁOTY POLSKI".
std::vector<std::string> Utf8Lines(const ReportLines& lines) {
  std::vector<std::string> out;
  for (size_t i = 0; i < lines.size(); ++i) out.push_back(Cp1250ToUtf8(lines[i]));
  return out;
}

// A single sale line at VAT letter A; the item counts below count receipts by it.
const std::string kChleb = Pad("CHLEB", "2x1.50      3.00 A");

// The title must sit two lines below the NIP line, because DocumentStarts reads line i + 2 to
// decide whether a NIP line opens a non-fiscal document.
std::vector<std::string> NonFiscal(const std::vector<std::string>& body) {
  std::vector<std::string> lines = {"       NIP: 111-222-33-44", Pad("12-05-2014", "#0124"),
                                    "       # N I E F I S K A L N Y #"};
  Append(lines, body);
  return lines;
}

// Sales[A] adds a taxed and an exempt line (100.00 + 20.00 = 120.00), and Vat[B] adds two lines
// (3.70 + 0.10 = 3.80). The KWOTA PTU C line comes after the dash rule that closes the totals, so
// it is never read. Of the two WALUTA lines the later one wins. The line after the goods-database
// marker still counts, because skipRest only skips the rest of that line's own checks.
const std::vector<std::string> kReportBody = {
    "PTU A                               23.00%",
    "PTU B                                8.00%",
    "G SP.ZW.PTU",
    Dashes(),
    "SPRZED.OPOD.PTU A                  100.00",
    "SPRZED.OPOD.PTU B                   50.00",
    "SPRZED.ZW.PTU A                     20.00",
    "SPRZED.ZW.PTU G                      7.50",
    "KWOTA PTU B                          3.70",
    "KWOTA PTU B                          0.10",
    "KWOTA PTU A                         18.70",
    Dashes(),
    "KWOTA PTU C                         99.00",
    "WALUTA                                EUR",
    "KURS 4.20",
    "WALUTA                                PLN",
    "ZŁOTY POLSKI",
    "ZMIANA WALUTY                     12:00",
    "ZEROWANIE PAMIĘCI RAM Z 10.05.2014",
    "ZEROWANIE PAMIĘCI RAM Z 11.05.2014",
    "WYKONANO ZMIANY W BAZIE TOW.          17",
    "   P R O G R A M O W A N I E",
    "     S T A W E K   P T U",
    "Numer kontrolny:",
    "123456",
    "SHA-1 Danych dobowych:",
    "#0a1b2c3d",
};

TEST(ReportParserTest, ReadsACompleteDay) {
  // The RAM reset comes before any heading, so ReadReportSection is not yet inside the report and
  // does not count it.
  std::vector<std::string> lines = {"ZEROWANIE PAMIĘCI RAM Z 01.05.2014"};
  Append(lines, FiscalReceipt({kChleb}, Total("000001/001")));
  // NonFiscalEnd stops three lines after the second marker, so "po dokumencie" is left out and the
  // document has 7 lines: NIP, date, title, WPŁATA, marker, KIEROWNIK, 12:05.
  Append(lines, NonFiscal({"WPŁATA DO KASY  100.00", "       # N I E F I S K A L N Y #",
                           "#0124 KIEROWNIK", "12:05", "po dokumencie"}));
  Append(lines, FiscalReceipt({kChleb}, {"   *  A N U L O W A N Y  *"}));
  Append(lines, DailyReport("12-05-2014", 125, kReportBody));
  const TReport report = ParseLines(lines);

  EXPECT_EQ(report.Number, 12);
  EXPECT_EQ(report.FileName, "/cards/0012.day");
  EXPECT_EQ(report.Date, DateTime::FromDate(2014, 5, 12));
  EXPECT_EQ(report.HeaderNumber, 125);
  // The heading line is not kept, because a line is only pushed once inReport is already set; the
  // report's lines then run to the end of the file, trailer included.
  std::vector<std::string> expectedLines = {Dashes(), Pad("12-05-2014", "Nr 0001")};
  Append(expectedLines, kReportBody);
  Append(expectedLines, {"#0001 KIEROWNIK", "23:59", "ABC 12345678", "NR UNIK. XYZ", "KONIEC"});
  EXPECT_EQ(Utf8Lines(report.Lines), expectedLines);

  // A and B come from PTU lines; G comes from the 11-character "G SP.ZW.PTU" line, whose text from
  // its third character on is the exempt marker.
  ASSERT_EQ(report.VatRates.size(), 3u);
  EXPECT_EQ(report.VatRates[0].Letter, 'A');
  EXPECT_EQ(report.VatRates[0].Rate, ParseAmount("23"));
  EXPECT_EQ(report.VatRates[1].Rate, ParseAmount("8"));
  EXPECT_EQ(report.VatRates[2].Letter, 'G');
  EXPECT_TRUE(report.VatRates[2].Exempt);
  EXPECT_EQ(report.Sales[0], ParseAmount("120.00"));
  EXPECT_EQ(report.Sales[1], ParseAmount("50.00"));
  EXPECT_EQ(report.Sales[6], ParseAmount("7.50"));
  EXPECT_EQ(report.Vat[0], ParseAmount("18.70"));
  EXPECT_EQ(report.Vat[1], ParseAmount("3.80"));
  EXPECT_EQ(report.Vat[2], Amount()) << "a KWOTA PTU line after the totals' dash rule";

  // Each WALUTA line overwrites the name, so the last one read wins; CurrencyText joins that line
  // and the next with CRLF.
  EXPECT_EQ(report.CurrencyName, "PLN");
  EXPECT_EQ(Cp1250ToUtf8(report.CurrencyText),
            "WALUTA                                PLN\r\nZŁOTY POLSKI");
  EXPECT_TRUE(report.CurrencyChanged);
  EXPECT_EQ(report.RamResets, 2) << "the reset before the heading does not count";
  EXPECT_EQ(report.GoodsDbChanges, 17);
  EXPECT_TRUE(report.VatRatesProgrammed);
  EXPECT_EQ(report.Sha1Line, "#0a1b2c3d");
  EXPECT_EQ(Trim(report.NipLine), "NIP: 111-222-33-44");

  // ReceiptCount only goes up for fiscal receipts, so it is 2 while Receipts holds all 3
  // documents.
  EXPECT_EQ(report.ReceiptCount, 2);
  ASSERT_EQ(report.Receipts.size(), 3u);
  EXPECT_FALSE(report.Receipts[0].NonFiscal);
  EXPECT_EQ(report.ReceiptIdOf(report.Receipts[0]), "000001/001");
  EXPECT_TRUE(report.Receipts[1].NonFiscal);
  EXPECT_EQ(report.ReceiptIdOf(report.Receipts[1]), "#0124/12052014");
  EXPECT_EQ(SplitLines(report.LinesOf(report.Receipts[1])).size(), 7u)
      << "through the second marker and two lines";
  // A non-fiscal document only gets its date and ID read and is never given to ParseReceipt, so
  // its item range is empty.
  EXPECT_TRUE(report.ItemsOf(report.Receipts[1]).empty());
  EXPECT_TRUE(report.Receipts[2].Cancelled);
  EXPECT_EQ(report.ItemsOf(report.Receipts[2]).size(), 1u);
}

TEST(ReportParserTest, OnlyARealDailyHeadingStartsTheReport) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"monthly report",
       {"NIP: 1", Pad("31-05-2014", "44"), "x", "R A P O R T   F I S K A L N Y",
        "M I E S I Ę C Z N Y", Dashes(), "31-05-2014", "PTU A 23.00%"}},
      {"heading on the second line",
       {"44", "R A P O R T   F I S K A L N Y", Dashes(), "31-05-2014"}},
      {"zero header number",
       {Pad("31-05-2014", "0"), "x", "R A P O R T   F I S K A L N Y", Dashes(), "31-05-2014"}},
      {"header number that is not an integer",
       {Pad("31-05-2014", "#44"), "x", "R A P O R T   F I S K A L N Y", Dashes(), "31-05-2014"}},
      {"heading followed by more text",
       {Pad("31-05-2014", "44"), "x", "  R A P O R T   F I S K A L N Y  X", Dashes(),
        "31-05-2014"}},
  };
  // Each case misses one condition for opening the report: the monthly line after the heading, the
  // heading being at least the third line, a non-zero header number two lines above it, or a
  // trimmed heading that matches exactly.
  for (const auto& c : cases) {
    const TReport report = ParseLines(c.lines);
    EXPECT_TRUE(report.Lines.empty()) << c.what;
    EXPECT_EQ(report.Date, DateTime()) << c.what;
    EXPECT_TRUE(report.VatRates.empty()) << c.what;
  }
}

TEST(ReportParserTest, RateAndTotalsLinesFollowTheirMatchRules) {
  // "PTUX" is too short to hold a letter at position 4, so it adds no rate; the rates are A, C and
  // the exempt X. The leading-blank totals line is checked untrimmed, so it does not start with
  // the marker. The first dash rule after the totals stops the loop.
  const TReport report = ParseLines(DailyReport(
      "12-05-2014", 1,
      {"PTU A 23.00 %", "PTU C 5%", "PTUX", "X SP.ZW.PTU", "  SPRZED.OPOD.PTU A   99.00",
       "SPRZED.OPOD.PTU H 5.00", "SPRZED.OPOD.PTU D 12,50", "SPRZED.OPOD.PTU B 12.50 ",
       "SPRZED.OPOD.PTU C 1.25", Dashes(), "WALUTA ", "x"}));
  ASSERT_EQ(report.VatRates.size(), 3u);
  EXPECT_EQ(report.VatRates[0].Rate, Amount()) << "a blank before the % leaves '%' as last word";
  EXPECT_EQ(report.VatRates[1].Rate, ParseAmount("5"));
  EXPECT_EQ(report.VatRates[2].Letter, 'X');
  EXPECT_TRUE(report.VatRates[2].Exempt);
  EXPECT_EQ(report.Sales[0], Amount()) << "a totals line with a leading blank is not one";
  EXPECT_EQ(report.Sales[1], Amount()) << "a line ending in a blank has an empty last word";
  EXPECT_EQ(report.Sales[2], ParseAmount("1.25"));
  EXPECT_EQ(report.Sales[3], Amount());
  // The currency line ends in a blank, so LastWord gives an empty name.
  EXPECT_EQ(report.CurrencyName, "");
}

// Without a heading the report section stays empty, yet pass 3 still splits the file into
// documents at the NIP lines.
TEST(ReportParserTest, AnUnclosedDayStillHasItsDocuments) {
  std::vector<std::string> lines =
      FiscalReceipt({kChleb}, {"S U M A", "000001/001", "", "ROZLICZENIE KARTĄ", "KARTA 3.00"});
  Append(lines, FiscalReceipt({kChleb}, Total("000002/001")));
  const TReport report = ParseLines(lines);
  EXPECT_TRUE(report.Lines.empty());
  EXPECT_EQ(report.Date, DateTime());
  EXPECT_EQ(report.HeaderNumber, 0);
  ASSERT_EQ(report.Receipts.size(), 2u);
  // FiscalReceiptEnd does not stop at an empty line followed by ROZLICZENIE, so the receipt runs
  // on to the next empty line or to the next document's NIP line.
  EXPECT_EQ(SplitLines(report.LinesOf(report.Receipts[0])).size(), 10u)
      << "the empty line before ROZLICZENIE belongs";
  EXPECT_EQ(report.ReceiptIdOf(report.Receipts[1]), "000002/001");
}

TEST(ReportParserTest, ANonFiscalDocumentWithoutSecondMarkerRunsToTheEnd) {
  // With only one marker, NonFiscalEnd returns the limit, here the file's end: 3 opening lines
  // plus 2 body lines make 5.
  const TReport report = ParseLines(NonFiscal({"WYPŁATA", "KONIEC"}));
  ASSERT_EQ(report.Receipts.size(), 1u);
  EXPECT_EQ(SplitLines(report.LinesOf(report.Receipts[0])).size(), 5u);
  EXPECT_EQ(report.ReceiptCount, 0);
}

// Receipts that never end, nested in each other (each opened before the last is closed, one dash
// rule and total at the very end): each receipt keeps only its own lines, so the sale lines found
// stay one per item line however many receipts there are, instead of every receipt reading all
// the sale lines after it.
TEST(ReportParserTest, ReceiptsThatNeverEndDoNotRunIntoEachOther) {
  // Each of the 2000 receipts ends at the next one's NIP line, so 1999 of them hold exactly their
  // own 4 lines and the last also takes the closing lines.
  const int count = 2000;
  std::vector<std::string> lines;
  for (int r = 0; r < count; ++r) {
    Append(lines, {"       NIP: 111-222-33-44", Pad("12-05-2014", "7"),
                   "        PARAGON FISKALNY - KOPIA", kChleb});
  }
  Append(lines, {Dashes(), "S U M A   PLN       3.00"});
  Append(lines, Total());
  const TReport report = ParseLines(lines);
  ASSERT_EQ(report.Receipts.size(), static_cast<size_t>(count));
  size_t items = 0;
  for (const TReceipt& receipt : report.Receipts) {
    items += report.ItemsOf(receipt).size();
    EXPECT_EQ(SplitLines(report.LinesOf(receipt)).size(),
              &receipt == &report.Receipts.back() ? 8u : 4u);
  }
  EXPECT_EQ(items, 1u) << "only the last receipt reaches the dash rule that closes items";
}

// Reading one line past the end gives an empty view. The currency text then ends in an empty
// second line, and the SHA-1 line is not set because "" does not start with '#'.
TEST(ReportParserTest, LinesPastTheEndReadAsEmpty) {
  const std::string day = DayText(DailyReport("12-05-2014", 3, {}));
  // Each marker is the file's last line, without a line break.
  const TReport currency = ParseReport(3, "3.day", MakeFileBytes(day + "WALUTA PLN"));
  EXPECT_EQ(currency.CurrencyName, "PLN");
  EXPECT_EQ(currency.CurrencyText, "WALUTA PLN\r\n");
  const TReport sha = ParseReport(3, "3.day", MakeFileBytes(day + "SHA-1 Danych dobowych:"));
  EXPECT_EQ(sha.Sha1Line, "");
  // The SHA-1 marker line is itself one of the report's lines, so it is counted.
  EXPECT_EQ(sha.Lines.size(), 8u);
}

TEST(ReportParserTest, Errors) {
  const struct {
    const char* what;
    std::vector<std::string> lines;
    const char* message;
    int line;
  } cases[] = {
      {"report date",
       {"NIP: 1", "7", "x", "R A P O R T   F I S K A L N Y", Dashes(), "2014-05-12"},
       "'20.4-.5-12' is not a valid date",
       6},
      {"dash rule as last line",
       {"NIP: 1", "7", "x", "R A P O R T   F I S K A L N Y", Dashes()},
       "'' is not a valid date",
       6},
      {"sales past the amount range, on the line that overflows",
       DailyReport("12-05-2014", 3,
                   {"PTU A 23.00%", Dashes(), Pad("SPRZED.OPOD.PTU A", "900000000000000.00"),
                    Pad("SPRZED.OPOD.PTU A", "900000000000000.00"), Dashes()}),
       "Integer overflow", 11},
  };
  for (const auto& c : cases) {
    try {
      ParseLines(c.lines);
      ADD_FAILURE() << c.what;
    } catch (const JournalError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.what;
      EXPECT_EQ(error.File(), "/cards/0012.day");
      EXPECT_EQ(error.Line(), c.line) << c.what;
    }
  }
}

// RamResets is a uint8_t, so 255 resets fit and the 256th throws. The body starts at the file's
// eighth line, so that line is 7 + 256.
TEST(ReportParserTest, A256thRamResetOverflows) {
  std::vector<std::string> body(255, "ZEROWANIE PAMIĘCI RAM Z");
  EXPECT_EQ(ParseLines(DailyReport("12-05-2014", 3, body)).RamResets, 255);
  body.push_back("ZEROWANIE PAMIĘCI RAM Z");
  try {
    ParseLines(DailyReport("12-05-2014", 3, body));
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "Integer overflow");
    EXPECT_EQ(error.Line(), 7 + 256);
  }
}

// LoadReport gives the path to ReadFileBytes, whose error already names the file in its message;
// LoadReport also sets File() when it is empty.
TEST(ReportParserTest, LoadReportNamesAMissingFile) {
  try {
    LoadReport(1, "/nonexistent/0001.day");
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot open file \"/nonexistent/0001.day\". No such file or directory");
    EXPECT_EQ(error.File(), "/nonexistent/0001.day");
  }
}

}  // namespace
}  // namespace ej
