/*
 * Checks the two block builders line by line, converting their Windows-1250 output to UTF-8 so
 * expected lines can be written as UTF-8 literals. C centres an expected text in 42 columns,
 * counting characters rather than bytes. The head test appends to a vector already holding one
 * line, showing that appends do not clear it, and runs every mode plus one value outside them. The
 * two summary tests show a full block with all optional lines and a short block with the fewest.
 */
#include "reports/report_text.h"

#include <gtest/gtest.h>

#include "common/cp1250.h"
#include "testing/journal_text.h"

namespace ej {
namespace {

using testing::Chars;

// Centred in 42 columns, the odd blank on the right (UTF-8 in and out).
std::string C(const std::string& text) {
  // Chars counts characters, so a Polish letter takes one column as in the Windows-1250 output; a
  // 7-character text gets 17 blanks before and 18 after.
  const size_t before = (42 - Chars(text)) / 2;
  return std::string(before, ' ') + text + std::string(42 - Chars(text) - before, ' ');
}

// A fixed today makes the printed date and the 09:05 footer time predictable.
const DateTime kToday = DateTime::FromDateAndTime(2026, 12, 12, 9, 5);
const DateTime kMay1 = DateTime::FromDate(2014, 5, 1);
const DateTime kMay31 = DateTime::FromDate(2014, 5, 31);

TEST(ReportTextTest, HeadBlockOfEachMode) {
  const std::string nip = C("NIP: 525-000-11-22");
  const std::string numbers = "       NR RAPORTU OD: 0005 DO: 0030       ";
  const std::string from = "           OD DATY: 01-05-2014            ";
  const std::string to = "           DO DATY: 31-05-2014            ";
  const std::string periodic = C("RAPORT OKRESOWY Z KOPII ELEKTRONICZNEJ");
  const std::string nonFiscal = C("# N I E F I S K A L N Y #");
  const std::string shortTitle = C("SKRÓCONY RAPORT OKRESOWY");
  const struct {
    TPeriodicMode mode;
    std::vector<std::string> lines;
  } cases[] = {
      {TPeriodicMode::pmFullPeriod, {nip, "12-12-2026", periodic, from, to, numbers}},
      {TPeriodicMode::pmFullNumbers, {nip, "12-12-2026", periodic, numbers, from, to}},
      {TPeriodicMode::pmShortPeriod, {nip, "12-12-2026", nonFiscal, shortTitle, from, to, numbers}},
      {TPeriodicMode::pmShortNumbers,
       {nip, "12-12-2026", nonFiscal, shortTitle, numbers, from, to}},
      {TPeriodicMode::pmFullMonth,
       {nip, "12-12-2026", C("RAPORT MIESIĘCZNY Z KOPII ELEKTRONICZNEJ"), C("05-2014"), numbers}},
      {static_cast<TPeriodicMode>(7), {}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines = {"before"};
    AppendReportHeader(Utf8ToCp1250("NIP: 525-000-11-22"), 5, 30, kMay1, kMay31, c.mode, kToday,
                       lines);
    std::vector<std::string> expected = {"before"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(testing::Utf8Lines(lines), expected) << static_cast<int>(c.mode);
  }
}

// Totals with every optional line: A taxed and changed, B taxed, C exempt, D not present but
// with sales, two RAM resets, three goods-database reports and cancelled receipts.
TPeriodTotals FullTotals() {
  TPeriodTotals totals;
  auto set = [&](int letter, const char* sales, const char* vat, bool present, bool exempt,
                 bool changed) {
    // Fields go in the order sales, VAT, present, exempt, rate changed.
    totals.Letters[letter] = {ParseAmount(sales), ParseAmount(vat), present, exempt, changed};
  };
  set(0, "1234.50", "230.87", true, false, true);
  set(1, "100", "7.41", true, false, false);
  set(2, "20.5", "0", true, true, false);
  set(3, "9.99", "0", false, false, false);
  totals.VatTotal = ParseAmount("238.28");
  totals.GrandTotal = ParseAmount("1603.27");
  totals.RamResets = 2;
  totals.GoodsDbChangeReports = 3;
  totals.FiscalReceiptCount = 417;
  totals.CancelledReceiptCount = 4;
  // A tiny negative cancelled value, expected to print as 0.00 with no sign.
  totals.CancelledReceiptValue = ParseAmount("-0.004");
  totals.CurrencyText =
      Utf8ToCp1250("WALUTA EWIDENCYJNA                     PLN\r\nOBOWIĄZUJE OD 01-03-2014");
  return totals;
}

// The sales lines of A, B and C come before the VAT lines, exempt C has no VAT line, and A's
// changed rate shows as A+.
TEST(ReportTextTest, FullSummaryWithEveryOptionalLine) {
  std::vector<std::string> lines;
  AppendPeriodSummary(FullTotals(), 5, 30, kMay1, kMay31, TPeriodicMode::pmFullNumbers, kToday,
                      "ABC 12345678", lines);
  EXPECT_EQ(testing::Utf8Lines(lines),
            (std::vector<std::string>{
                "          ŁĄCZNY RAPORT OKRESOWY          ",
                "       NR RAPORTU OD: 0005 DO: 0030       ",
                "           OD DATY: 01-05-2014            ",
                "           DO DATY: 31-05-2014            ",
                testing::Dashes(),
                "SPRZED.OPOD.PTU A                  1234.50",
                "SPRZED.OPOD.PTU B                   100.00",
                "SPRZED.ZW.PTU C                      20.50",
                "KWOTA PTU A+                        230.87",
                "KWOTA PTU B                           7.41",
                "SUMA PTU                            238.28",
                "SUMA NALEŻNOŚCI                    1603.27",
                "ZEROWANIE RAM                            2",
                "WYKONANO ZMIANY W BAZIE TOW.             3",
                "ILOŚĆ PARAGONÓW                        417",
                "ILOŚĆ ANUL.PARAGONÓW                     4",
                "WARTOŚĆ ANUL.PARAGONÓW                0.00",
                "WALUTA EWIDENCYJNA                     PLN\r\nOBOWIĄZUJE OD 01-03-2014",
                testing::Dashes(),
                "                                     09:05",
                C("PL ABC 12345678"),
            }));
}

TEST(ReportTextTest, ShortSummaryCarriesTheNonFiscalMarkAndLeavesOutEmptyCounters) {
  // Only letter G, with negative amounts, and no counters: the RAM, goods and cancelled lines drop
  // out, the receipt count still prints 0, and the empty currency text gives an empty line.
  TPeriodTotals totals;
  totals.Letters[6] = {ParseAmount("-5"), ParseAmount("-0.93"), true, false, false};
  totals.VatTotal = ParseAmount("-0.93");
  totals.GrandTotal = ParseAmount("-5.93");
  std::vector<std::string> lines;
  // PL, a blank and 45 characters overflow 42 columns, so the footer keeps 39 of them.
  const std::string longEcr(45, 'X');
  AppendPeriodSummary(totals, 5, 30, kMay1, kMay31, TPeriodicMode::pmShortPeriod, kToday, longEcr,
                      lines);
  EXPECT_EQ(testing::Utf8Lines(lines), (std::vector<std::string>{
                                           testing::Dashes(),
                                           "          ŁĄCZNY RAPORT OKRESOWY          ",
                                           testing::Dashes(),
                                           "SPRZED.OPOD.PTU G                    -5.00",
                                           "KWOTA PTU G                          -0.93",
                                           "SUMA PTU                             -0.93",
                                           "SUMA NALEŻNOŚCI                      -5.93",
                                           "ILOŚĆ PARAGONÓW                          0",
                                           "",
                                           testing::Dashes(),
                                           "        # N I E F I S K A L N Y #         ",
                                           "                                     09:05",
                                           "PL " + std::string(39, 'X'),
                                       }));
}

}  // namespace
}  // namespace ej
