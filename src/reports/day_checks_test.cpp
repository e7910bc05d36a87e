/*
 * Builds day files from text lines with the testing helpers and runs the receipt-total, day-totals
 * and day-vat checks on them. Each finding is compared as one string of its severity name, its
 * check name and its detail, with the detail converted from Windows-1250 to UTF-8. The expected
 * amounts follow the allowances of the checks: half a grosz per receipt total, one more half grosz
 * per line when a receipt adjustment is spread, half a grosz per receipt for the day's totals, and
 * one grosz for VAT. The last test checks PrintoutNumbers on lines that start with NIP.
 */
#include "reports/day_checks.h"

#include <gtest/gtest.h>

#include "reports/printout_numbers.h"
#include "testing/report_card.h"

namespace ej {
namespace {

using testing::FiscalReceipt;
using testing::ItemLine;
using testing::Pad;

// A receipt of the given item block and lines after it, with its total line and number.
std::vector<std::string> Receipt(const std::vector<std::string>& items,
                                 const std::vector<std::string>& adjustments,
                                 const std::string& total, const std::string& id = "000034/001") {
  // The adjustment lines come after the item block, then the total line, then the number line.
  // This is the order in which HasReceiptAdjustment and the total lookup read a receipt.
  std::vector<std::string> after = adjustments;
  after.push_back(Pad("S U M A   PLN", total));
  after.push_back(id + " #1 KASJER 1          12:34");
  return FiscalReceipt(items, after);
}

// The daily report's rates, sales and VAT lines.
std::vector<std::string> Totals(const std::vector<std::string>& sales) {
  // Rates for letters A (23 %) and B (8 %), and E as an exempt letter, then the sales and VAT
  // lines between two dash lines.
  std::vector<std::string> body = {"PTU A                               23.00%",
                                   "PTU B                                8.00%",
                                   "               E SP.ZW.PTU", testing::Dashes()};
  testing::Append(body, sales);
  body.push_back(testing::Dashes());
  return body;
}

std::vector<std::string> Details(const std::vector<DayFinding>& findings) {
  std::vector<std::string> details;
  for (const DayFinding& finding : findings) {
    // The detail is converted so that it can be compared with UTF-8 literals such as "BUŁKA" or
    // "PARAGONÓW".
    details.push_back(std::string(SeverityName(finding.Level)) + " " + std::string(finding.Check) +
                      ": " + Cp1250ToUtf8(finding.Detail));
  }
  return details;
}

std::vector<std::string> ReceiptFindings(const std::vector<std::string>& receipt) {
  // The report body is empty. This does not matter here because only CheckReceiptTotals runs, and
  // it reads the receipts alone.
  const TReport report = testing::MakeReport(1, "12-05-2014", {}, receipt);
  std::vector<DayFinding> findings;
  CheckReceiptTotals(report, findings);
  return Details(findings);
}

TEST(DayChecksTest, ReceiptTotals) {
  const std::string bread = ItemLine("CHLEB", "2x1.50", "3.00", 'A');
  const std::string milk = ItemLine("MLEKO", "1x2.49", "2.49", 'B');
  // 3.00 + 2.49 = 5.49 equals the total exactly.
  EXPECT_EQ(ReceiptFindings(Receipt({bread, milk}, {}, "5.49")), std::vector<std::string>{});
  // 5.49 against 5.50 is 0.01 apart. Without a receipt adjustment the allowance stays at half a
  // grosz, so this is an error.
  EXPECT_EQ(ReceiptFindings(Receipt({bread, milk}, {}, "5.50")),
            std::vector<std::string>{"error receipt-total: receipt 000034/001 (printout 123): its "
                                     "sale lines add up to 5.49, its total line reads 5.50"});
  // A 10 % discount makes 4.941 of 5.49; the register rounds it, each line or the whole.
  EXPECT_EQ(ReceiptFindings(Receipt({bread, milk}, {Pad("RABAT 10%", "-0.55")}, "4.94")),
            std::vector<std::string>{});
  // A discount of 1.00 spread by two-decimal shares: each line's part is rounded.
  const std::string roll = ItemLine("BUŁKA", "3x0.33", "0.99", 'A');
  // The allowance is 0.005 × (1 + 3 lines) = 0.02. The sale lines hold 1.98 against a total of
  // 1.97, a difference of 0.01, which passes.
  EXPECT_EQ(ReceiptFindings(Receipt({roll, roll, roll}, {Pad("RABAT", "-1.00")}, "1.97")),
            std::vector<std::string>{})
      << "three parts of -0.33 leave 1.98; half a grosz for each of three lines allows it";
  // 1.98 against 1.95 is 0.03 apart, more than the 0.02 allowed, so there is one error.
  EXPECT_EQ(ReceiptFindings(Receipt({roll, roll, roll}, {Pad("RABAT", "-1.00")}, "1.95")).size(),
            1u);
  // Without a total line, PrintedTotal finds nothing. The expected text names the receipt by its
  // printout alone, which ReceiptName does only when no receipt number was read.
  EXPECT_EQ(ReceiptFindings(FiscalReceipt({bread}, {"000034/001 #1 KASJER 1"})),
            std::vector<std::string>{
                "notice receipt-total: the receipt of printout 123 has no total line: not "
                "checked"});
  // IsSale rejects the cancelled receipt, so it is skipped before its total is looked up, and not
  // even a notice is written.
  EXPECT_EQ(ReceiptFindings(FiscalReceipt({bread}, {"      *  A N U L O W A N Y  *", "388"})),
            std::vector<std::string>{})
      << "a cancelled receipt has no total to check";
}

std::vector<std::string> DayFindings(const std::vector<std::string>& documents,
                                     const std::vector<std::string>& body) {
  // Day-totals runs first, so its findings come before those of day-vat in the returned list.
  const TReport report = testing::MakeReport(1, "12-05-2014", body, documents);
  std::vector<DayFinding> findings;
  CheckDayTotals(report, findings);
  CheckDayVat(report, findings);
  return Details(findings);
}

TEST(DayChecksTest, DayTotalsAndVat) {
  // Two receipts: A holds 3.00 and B holds 2.49. The second receipt also holds 1.00 on the exempt
  // letter E.
  std::vector<std::string> receipts =
      Receipt({ItemLine("CHLEB", "2x1.50", "3.00", 'A')}, {}, "3.00");
  testing::Append(receipts, Receipt({ItemLine("MLEKO", "1x2.49", "2.49", 'B'),
                                     ItemLine("JAJA", "1x1.00", "1.00", 'E')},
                                    {}, "3.49"));
  // VAT expected: A 3.00 × 23 / 123 ≈ 0.561 against 0.56, and B 2.49 × 8 / 108 ≈ 0.184 against
  // 0.18. Both are within one grosz, and E is exempt with no VAT line.
  const std::vector<std::string> matching = {
      Pad("SPRZED.OPOD.PTU A", "3.00"), Pad("SPRZED.OPOD.PTU B", "2.49"),
      Pad("SPRZED.ZW.PTU E", "1.00"), Pad("KWOTA PTU A", "0.56"), Pad("KWOTA PTU B", "0.18")};
  EXPECT_EQ(DayFindings(receipts, Totals(matching)), std::vector<std::string>{});

  // B's sales differ from the receipts by 0.10, over the 0.005 × 2 receipts = 0.01 allowed. VatIn
  // gives 2.59 × 8 / 108 ≈ 0.192, so 0.19 draws no day-vat finding.
  std::vector<std::string> wrong = matching;
  wrong[1] = Pad("SPRZED.OPOD.PTU B", "2.59");
  wrong[4] = Pad("KWOTA PTU B", "0.19");
  EXPECT_EQ(DayFindings(receipts, Totals(wrong)),
            (std::vector<std::string>{
                "error day-totals: VAT letter B: the day's receipts add up to 2.49, the daily "
                "report's sales to 2.59 (allowed difference 0.01 for 2 receipts)",
            }))
      << "0.19 of 2.59 at 8 % is right";

  // A's VAT 0.58 is 0.019 from 0.561, over one grosz. E is exempt, so its expected VAT is 0 and
  // 0.05 is an error. The findings follow the order of kVatLetters.
  std::vector<std::string> vat = matching;
  vat[3] = Pad("KWOTA PTU A", "0.58");
  vat.push_back(Pad("KWOTA PTU E", "0.05"));
  EXPECT_EQ(DayFindings(receipts, Totals(vat)),
            (std::vector<std::string>{
                "error day-vat: VAT letter A (23.00 %): the daily report's VAT is 0.58; its "
                "sales of 3.00 give 0.561",
                "error day-vat: VAT letter E (SP.ZW.PTU): the daily report's VAT is 0.05; its "
                "sales of 1.00 give 0.00",
            }));

  // F has no rate line. Its sales are zero but its VAT is not, so day-vat gives a notice rather
  // than skipping the letter. Day-totals finds 0.00 on both sides for F.
  std::vector<std::string> unrated = matching;
  unrated.push_back(Pad("SPRZED.OPOD.PTU F", "0.00"));
  unrated.push_back(Pad("KWOTA PTU F", "0.10"));
  EXPECT_EQ(DayFindings(receipts, Totals(unrated)),
            std::vector<std::string>{
                "notice day-vat: VAT letter F has sales of 0.00 and VAT of 0.10 but no rate line: "
                "its VAT is not checked"});

  // With no sales line, CheckDayTotals writes its notice and CheckDayVat returns silently, so only
  // one finding appears.
  EXPECT_EQ(DayFindings(receipts, {"LICZBA PARAGONÓW 2"}),
            std::vector<std::string>{"notice day-totals: the daily report has no sales lines: "
                                     "the day's totals are not checked"});
}

TEST(DayChecksTest, ADayWithoutItsReportIsNotChecked) {
  const std::vector<std::string> receipt =
      Receipt({ItemLine("CHLEB", "2x1.50", "3.00", 'A')}, {}, "3.00");
  // The day file holds only a receipt. Both checks return at once when the report date is zero,
  // which is the case the test name describes.
  const TReport open = ParseReport(1, "1.day", MakeFileBytes(testing::DayText(receipt)));
  std::vector<DayFinding> findings;
  CheckDayTotals(open, findings);
  CheckDayVat(open, findings);
  EXPECT_TRUE(findings.empty());
}

TEST(DayChecksTest, PrintoutNumbersStandAfterNipLines) {
  // Three lines start with "NIP:" after any spaces. The "SELLER NIP:" line is expected not to
  // count, and the date line without a number gives a printout with no number.
  std::vector<std::string> lines = {"  NIP: 111-222-33-44",
                                    Pad("12-05-2014", "17"),
                                    "",
                                    "NIP: 111-222-33-44",
                                    "12-05-2014 without a number",
                                    "SELLER NIP: 123 is not a printout",
                                    "NIP:",
                                    "18"};
  const TReport report = ParseReport(1, "1.day", MakeFileBytes(testing::DayText(lines)));
  const std::vector<PrintoutNumber> printouts = PrintoutNumbers(report);
  ASSERT_EQ(printouts.size(), 3u);
  EXPECT_EQ(printouts[0].Number, 17);
  EXPECT_EQ(printouts[1].Number, std::nullopt);
  EXPECT_EQ(printouts[1].Line, 4u);
  EXPECT_EQ(printouts[2].Number, 18);
}

}  // namespace
}  // namespace ej
