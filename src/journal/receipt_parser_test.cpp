/*
 * Drives ParseReport over small day texts built with the testing helpers and checks what
 * ParseReceipt and its readers make of them. Each item case yields one receipt whose items are
 * compared as text lines of name, letter and amounts, so a failing case shows which item differs.
 * Other tests check the receipt ID and numbers, the time and total, cancellation, reading that
 * stops at a bad date line or at the file's end, and the day-file line that errors name.
 */
#include "journal/receipt_parser.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "common/text.h"
#include "journal/document_rules.h"
#include "journal/line_readers.h"
#include "journal/report.h"
#include "testing/journal_text.h"

namespace ej {
namespace {

using testing::Append;
using testing::DayText;
using testing::FiscalReceipt;
using testing::Pad;
using testing::Total;

// One expected sale line, given as text so that it reads like the receipt; its amounts are parsed
// only when compared.
struct ExpectedItem {
  const char* name;  // UTF-8
  char letter;
  const char* amount;
  const char* quantity;
};

// Both forms print four decimals, so "2" matches 2.0000 and "0.350" matches 0.35; the name goes
// from the report's code page to UTF-8 to match the expected text.
std::string Describe(const TReport& report, const TItem& item) {
  return Cp1250ToUtf8(report.NameOf(item)) + " " + item.VatLetter + " " +
         FormatAmount(item.Amount, 4) + " x" + FormatAmount(item.Quantity, 4);
}

std::string Describe(const ExpectedItem& item) {
  return std::string(item.name) + " " + item.letter + " " +
         FormatAmount(ParseAmount(item.amount), 4) + " x" +
         FormatAmount(ParseAmount(item.quantity), 4);
}

// Report number 7 at this path, which the error test expects to find in every JournalError it
// catches.
TReport ParseLines(const std::vector<std::string>& lines) {
  return ParseReport(7, "C:/card/0007.day", MakeFileBytes(DayText(lines)));
}

// Pad fills the line to full width, so each of these two is a one-line item.
const std::string kChleb = Pad("CHLEB", "2x1.50      3.00 A");
const std::string kMleko = Pad("MLEKO 2%", "1x2.99      2.99 B");
// The leading blanks show that a correction is recognised on its trimmed text.
const std::string kCorrection = "          #  K O R E K T A  #";

struct ItemsCase {
  const char* what;
  std::vector<std::string> block;
  std::vector<std::string> after;
  std::vector<ExpectedItem> items;
};

// Own adjustments: 3.00 with "RABAT -0.50" is 2.50 and with "MARŻA 0.25" is 3.25. "JABŁKA
// 1.255x3.99" over "5.01 C" has no x on its value line, so name and quantity come from the first
// line. "PAPIER xero" is cut at its first x, while "WODA 2 x1.50" has a blank before the x, so "2"
// stays in the name and the quantity is 0.
TEST(ReceiptParserTest, ReadsItemBlocks) {
  // In each corrected case the item, the correction and the repeat vanish and only MLEKO is left:
  // a three-line item at 0 to 2 with the correction at 3 resumes at 7, and a discounted one-line
  // item resumes past the repeated RABAT line. The note case also skips the repeated note, as a
  // note was seen earlier in the block.
  const ItemsCase cases[] = {
      {"one-line item", {kChleb}, Total(), {{"CHLEB", 'A', "3.00", "2"}}},
      {"item discount",
       {kChleb, "RABAT                              -0.50"},
       Total(),
       {{"CHLEB", 'A', "2.50", "2"}}},
      {"item markup", {kChleb, "MARŻA 0.25"}, Total(), {{"CHLEB", 'A', "3.25", "2"}}},
      {"one-line item corrected",
       {kChleb, kCorrection, kChleb, kMleko},
       Total(),
       {{"MLEKO 2%", 'B', "2.99", "1"}}},
      {"two-line item corrected",
       {"MASŁO EXTRA", Pad("", "2x4.50      9.00 B"), kCorrection, "MASŁO EXTRA",
        Pad("", "2x4.50      9.00 B"), kMleko},
       Total(),
       {{"MLEKO 2%", 'B', "2.99", "1"}}},
      {"three-line item corrected",
       {"SER GOUDA", "0.350x29.90", Pad("", "10.47 A"), kCorrection, "SER GOUDA", "0.350x29.90",
        Pad("", "10.47 A"), kMleko},
       Total(),
       {{"MLEKO 2%", 'B', "2.99", "1"}}},
      {"discounted item corrected",
       {kChleb, "RABAT -0.50", kCorrection, kChleb, "RABAT -0.50", kMleko},
       Total(),
       {{"MLEKO 2%", 'B', "2.99", "1"}}},
      {"a note makes a later correction skip one line more",
       {"# zamówienie 12", "MASŁO EXTRA", Pad("", "2x4.50      9.00 B"), kCorrection, "MASŁO EXTRA",
        Pad("", "2x4.50      9.00 B"), "# zamówienie 12", kMleko},
       Total(),
       {{"MLEKO 2%", 'B', "2.99", "1"}}},
      {"two-line item, quantity on the second line",
       {"MASŁO EXTRA", Pad("", "2x4.50      9.00 B")},
       Total(),
       {{"MASŁO EXTRA", 'B', "9.00", "2"}}},
      {"two-line item, quantity on the first line",
       {"JABŁKA 1.255x3.99", Pad("", "5.01 C")},
       Total(),
       {{"JABŁKA", 'C', "5.01", "1.255"}}},
      {"three-line item",
       {"SER ŻÓŁTY GOUDA", "0.350x29.90", Pad("", "10.47 A")},
       Total(),
       {{"SER ŻÓŁTY GOUDA", 'A', "10.47", "0.35"}}},
      {"a name is cut at its first lowercase x",
       {Pad("PAPIER xero", "1x5.00      5.00 A")},
       Total(),
       {{"PAPIER", 'A', "5.00", "1"}}},
      {"a blank before the x gives quantity 0 and leaves the number in the name",
       {Pad("WODA", "2 x1.50      3.00 A")},
       Total(),
       {{"WODA                   2", 'A', "3.00", "0"}}},
      {"receipt discount in percent",
       {kChleb, kMleko},
       {"RABAT 10.00%", Total()[0], Total()[1]},
       {{"CHLEB", 'A', "2.70", "2"}, {"MLEKO 2%", 'B', "2.691", "1"}}},
      {"receipt markup in percent", {kChleb}, {"MARŻA 5%"}, {{"CHLEB", 'A', "3.15", "2"}}},
      {"receipt discount as an amount is shared by percentage",
       {kChleb, Pad("BUŁKA", "1x1.00      1.00 A")},
       {"RABAT                   -1.00"},
       {{"CHLEB", 'A', "2.25", "2"}, {"BUŁKA", 'A', "0.75", "1"}}},
      {"receipt markup as an amount, parts rounded to 0.01",
       {Pad("A1", "1x1.00      1.00 A"), Pad("A2", "1x1.00      1.00 A"),
        Pad("A3", "1x1.00      1.00 A")},
       {"MARŻA 1.00"},
       {{"A1", 'A', "1.33", "1"}, {"A2", 'A', "1.33", "1"}, {"A3", 'A', "1.33", "1"}}},
      {"corrected receipt discount skips four lines",
       {kChleb},
       {"RABAT -1.00", kCorrection, "RABAT -1.00", "MARŻA 10.00%", "MARŻA 0.10"},
       {{"CHLEB", 'A', "3.10", "2"}}},
      {"a receipt adjustment on a zero total changes nothing",
       {Pad("GRATIS", "1x0.00      0.00 A")},
       {"RABAT -1.00"},
       {{"GRATIS", 'A', "0.00", "1"}}},
      {"an empty item block gives no items", {}, Total(), {}},
      {"S U M A inside the item block is never an item line",
       {kChleb, "S U M A"},
       {},
       {{"CHLEB", 'A', "3.00", "2"}}},
  };
  // Receipt adjustments: 10% off gives 2.70 and 2.691, unrounded; -1.00 over 3.00 and 1.00 is
  // shared 75.00 to 25.00, giving 2.25 and 0.75; 1.00 over three 1.00 items gives each a part of
  // 0.33, so 1.33 each. The corrected RABAT case skips "MARŻA 10.00%" as the fourth skipped line
  // and applies only "MARŻA 0.10", giving 3.10.
  for (const ItemsCase& c : cases) {
    const TReport report = ParseLines(FiscalReceipt(c.block, c.after));
    ASSERT_EQ(report.Receipts.size(), 1u) << c.what;
    const TReceipt& receipt = report.Receipts[0];
    std::vector<std::string> actual, expected;
    for (const TItem& item : report.ItemsOf(receipt)) actual.push_back(Describe(report, item));
    for (const ExpectedItem& item : c.items) expected.push_back(Describe(item));
    EXPECT_EQ(actual, expected) << c.what;
  }
}

struct ErrorCase {
  const char* what;
  std::vector<std::string> block;
  const char* message;
  int line;
};

// In the empty-line case both lines are short, so a three-line item is read whose value line lies
// past the block; it reads as empty, fails the VAT check and is placed at the block's last line,
// 6. In the MAxI case the value line is valid, so the name error is thrown, at the item's first
// line.
TEST(ReceiptParserTest, ReportsBadItemLinesWithFileAndLine) {
  // The item block starts at line 5 of the day file.
  const ErrorCase cases[] = {
      {"letter outside A to G",
       {kChleb, Pad("CHLEB", "2x1.50      3.00 H")},
       "Incorrect VAT rate!",
       6},
      {"an empty item line kept by a following ROZLICZENIE",
       {"", "ROZLICZENIE KARTĄ"},
       "Incorrect VAT rate!",
       6},
      {"no blank before the x", {Pad("BOxER", "1x2.00      2.00 A")}, "Incorrect item name!", 5},
      {"no blank before the x of a three-line name",
       {"MAxI", "1x2.00", Pad("", "2.00 A")},
       "Incorrect item name!",
       5},
  };
  for (const ErrorCase& c : cases) {
    try {
      ParseLines(FiscalReceipt(c.block, Total()));
      ADD_FAILURE() << c.what << ": no error";
    } catch (const JournalError& error) {
      EXPECT_STREQ(error.what(), c.message) << c.what;
      EXPECT_EQ(error.File(), "C:/card/0007.day") << c.what;
      EXPECT_EQ(error.Line(), c.line) << c.what;
    }
  }
}

TEST(ReceiptParserTest, LineReaders) {
  const std::string line = Utf8ToCp1250(kChleb);
  ASSERT_EQ(line.size(), 42u);
  EXPECT_EQ(ItemName(line), "CHLEB");
  EXPECT_EQ(ItemQuantity(line), ParseAmount("2"));
  EXPECT_EQ(ItemAmount(line), ParseAmount("3.00"));
  EXPECT_EQ(ItemVatLetter(line), 'A');
  // Lines under three characters give no amount and no quantity, and an empty line has no VAT
  // letter.
  EXPECT_EQ(ItemAmount("A"), Amount());
  EXPECT_EQ(ItemQuantity("x1"), Amount());
  EXPECT_THROW(ItemVatLetter(""), JournalError);
  Amount percent;
  EXPECT_TRUE(DiscountPercent("RABAT 10.00%", percent));
  EXPECT_EQ(percent, ParseAmount("10"));
  EXPECT_FALSE(DiscountPercent("RAB%T -1.00", percent));
  EXPECT_FALSE(DiscountPercent("RABAT", percent));
}

TEST(ReceiptParserTest, ReadsTheReceiptIdFromTheNumberLine) {
  const struct {
    std::vector<std::string> after;
    const char* id;
    int number;
    int afterSlash;
  } cases[] = {
      {Total("000034/001"), "000034/001", 34, 1},
      {{"S U M A   PLN   9.99", "ILOŚĆ ARTYKUŁÓW: 3", "000035/002 #1"}, "000035/002", 35, 2},
      {{"S U M A   PLN   9.99", "0000000042 KASA 1"}, "0000000042", 0, 42},
      {{"S U M A   PLN   9.99"}, "", 0, 0},
  };
  // The ID is the first 10 characters of the line after the total, or of the line after an
  // item-count line; without a slash the whole ID is the number after it, and a missing line gives
  // an empty ID and zeros.
  for (const auto& c : cases) {
    const TReport report = ParseLines(FiscalReceipt({kChleb}, c.after));
    const TReceipt& receipt = report.Receipts.at(0);
    EXPECT_EQ(Cp1250ToUtf8(report.ReceiptIdOf(receipt)), c.id);
    EXPECT_EQ(receipt.ReceiptNumber, c.number) << c.id;
    EXPECT_EQ(receipt.NumberAfterSlash, c.afterSlash) << c.id;
    EXPECT_EQ(receipt.Date, DateTime::FromDate(2014, 5, 12));
    EXPECT_EQ(receipt.HeaderNumber, 123);
    EXPECT_FALSE(receipt.Cancelled);
  }
}

// A document's time ends its last line that ends with a blank and a valid HH:MM; a fiscal
// receipt's total is the amount ending its total line.
TEST(ReceiptParserTest, ReadsTheTimeAndTheTotal) {
  const struct {
    const char* what;
    std::vector<std::string> after;
    uint16_t time;
    bool hasTotal;
    const char* total;
  } cases[] = {
      {"the number line's time", Total("000034/001"), 12 * 60 + 34, true, "9.99"},
      {"a later timed line wins",
       {"S U M A   PLN  44.46", "000035/002 #1 KASJER 1   08:51", "PŁATNOŚĆ KARTĄ   23:59"},
       23 * 60 + 59,
       true,
       "44.46"},
      {"no blank before the time, or not a time of day",
       {"S U M A   PLN  1.00", "000036/001 #1 KASJER 1 08:60", "KASJER1:00:00", "X 24:00"},
       kNoTime,
       true,
       "1.00"},
      {"a comma or a word after the sum reads 0", {"S U M A   PLN  12,50"}, kNoTime, true, "0"},
      {"no total line", {"000037/001 #1 KASJER 1    00:00"}, 0, false, "0"},
  };
  // "08:60" has a minute past 59, "KASJER1:00:00" has no blank six characters from its end and "X
  // 24:00" an hour past 23, so none gives a time. Without a total line HasTotal stays false, while
  // the line ending in 00:00 still gives time 0.
  for (const auto& c : cases) {
    const TReport report = ParseLines(FiscalReceipt({kChleb}, c.after));
    const TReceipt& receipt = report.Receipts.at(0);
    EXPECT_EQ(receipt.Time, c.time) << c.what;
    EXPECT_EQ(receipt.HasTotal, c.hasTotal) << c.what;
    EXPECT_EQ(receipt.Total, ParseAmount(c.total)) << c.what;
  }
  EXPECT_EQ(TrailingTime(" 00:00"), 0);
  EXPECT_EQ(TrailingTime("KASJER 1 23:59"), 23 * 60 + 59);
  EXPECT_EQ(TrailingTime("00:00"), kNoTime) << "no blank before it";
  EXPECT_EQ(TrailingTime(" 0a:00"), kNoTime);
}

// The cancellation comes before the total, so the total and its number line are never read and
// ReceiptNumber stays 0; the ID is the last word after the NIP line, "000777", with "/" and the
// date as ddMMyyyy.
TEST(ReceiptParserTest, CancelledReceiptKeepsItemsReadBefore) {
  const TReport report = ParseLines(
      FiscalReceipt({kChleb}, {"   *  A N U L O W A N Y  *", "S U M A   PLN   3.00", "000036/001"},
                    "03/01/2015", "000777"));
  const TReceipt& receipt = report.Receipts.at(0);
  EXPECT_TRUE(receipt.Cancelled);
  EXPECT_EQ(report.ReceiptIdOf(receipt), "000777/03012015");
  EXPECT_EQ(receipt.Date, DateTime::FromDate(2015, 1, 3));
  ASSERT_EQ(report.ItemsOf(receipt).size(), 1u);
  EXPECT_EQ(SaleLinesSum(report, receipt), ParseAmount("3.00"));
  EXPECT_EQ(receipt.ReceiptNumber, 0);
}

// Both 41 and 43 miss the full width by one, so the reading stops at the NIP line with no date,
// items or ID.
TEST(ReceiptParserTest, ADateLineThatIsNot42LongEndsTheReading) {
  for (int width : {41, 43}) {
    std::vector<std::string> lines = FiscalReceipt({kChleb}, Total());
    lines[2] = Pad("12-05-2014", "000123", static_cast<size_t>(width));
    const TReport report = ParseLines(lines);
    const TReceipt& receipt = report.Receipts.at(0);
    EXPECT_EQ(receipt.Date, DateTime()) << width;
    EXPECT_TRUE(report.ItemsOf(receipt).empty()) << width;
    EXPECT_EQ(report.ReceiptIdOf(receipt), "") << width;
  }
  // A second NIP line inside the receipt ends the reading the same way.
  const TReport report =
      ParseLines(FiscalReceipt({kChleb}, {"NIP: 999", "nie data", Total()[0], Total()[1]}));
  // The items read before the second NIP line are kept, but the total after it is never read, so
  // the ID stays empty.
  const TReceipt& receipt = report.Receipts.at(0);
  EXPECT_EQ(report.ItemsOf(receipt).size(), 1u);
  EXPECT_EQ(report.ReceiptIdOf(receipt), "");
}

TEST(ReceiptParserTest, UnreadableDocumentDateNamesItsLine) {
  std::vector<std::string> lines = FiscalReceipt({kChleb}, Total());
  lines[2] = Pad("32-05-2014", "000123");
  try {
    ParseLines(lines);
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "'32.05.2014' is not a valid date");
    // The date is the file's third line, index 2, and AtLine adds 1.
    EXPECT_EQ(error.Line(), 3);
  }
}

TEST(ReceiptParserTest, ShortInputReadsMissingLinesAsEmpty) {
  // The file ends inside the item block, right after a RABAT line, right after "S U M A", or in
  // the document's first lines; what is there is read, what is missing reads as empty.
  const struct {
    std::vector<std::string> lines;
    size_t items;
    const char* receiptId;
    const char* date;
  } cases[] = {
      {{"NIP: 1", Pad("12-05-2014", "1"), "PARAGON FISKALNY - KOPIA", kChleb}, 0, "", "12.05.2014"},
      {{"NIP: 1", Pad("12-05-2014", "1"), "PARAGON FISKALNY - KOPIA", kChleb, "RABAT -1"},
       0,
       "",
       "12.05.2014"},
      {{"NIP: 1", Pad("12-05-2014", "1"), "PARAGON FISKALNY - KOPIA", kChleb, testing::Dashes(),
        "S U M A"},
       1,
       "",
       "12.05.2014"},
  };
  for (const auto& c : cases) {
    std::string text = DayText(c.lines);
    text.resize(text.size() - 2);  // no final line break
    const TReport report = ParseReport(1, "x.day", MakeFileBytes(text));
    ASSERT_EQ(report.Receipts.size(), 1u) << c.lines.back();
    const TReceipt& receipt = report.Receipts[0];
    // Without a closing dashes line the block is never parsed, so the first two cases have no
    // items; the third ends right after "S U M A", so its ID line is missing and the ID is empty.
    EXPECT_EQ(report.ItemsOf(receipt).size(), c.items) << c.lines.back();
    EXPECT_EQ(report.ReceiptIdOf(receipt), c.receiptId) << c.lines.back();
    EXPECT_EQ(FormatDateTime("dd.MM.yyyy", receipt.Date), c.date) << c.lines.back();
    EXPECT_EQ(SplitLines(report.LinesOf(receipt)).size(), c.lines.size()) << c.lines.back();
  }
  // A NIP line at the very end, or with only its date line, opens no document: the title that
  // would tell its kind is missing.
  for (const std::vector<std::string>& lines :
       std::vector<std::vector<std::string>>{{"NIP: 1"}, {"NIP: 1", Pad("12-05-2014", "1")}}) {
    std::string text = DayText(lines);
    text.resize(text.size() - 2);
    const TReport report = ParseReport(1, "x.day", MakeFileBytes(text));
    EXPECT_TRUE(report.Receipts.empty());
    EXPECT_EQ(report.NipLine, "NIP: 1");
  }
}

}  // namespace
}  // namespace ej
