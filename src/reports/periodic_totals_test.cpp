/*
 * Checks SumPeriod and RateInReport on cards built from report text by the testing helpers. Card
 * gives every figure of TPeriodTotals a known value across reports 1 to 3. The later tests build
 * small cards of their own for a range without its first report, inverted dates, the 255 counter
 * limit and amount overflow, and match each JournalError's text.
 */
#include "reports/periodic_totals.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "testing/report_card.h"

namespace ej {
namespace {

using testing::Dashes;
using testing::FiscalReceipt;
using testing::ItemLine;
using testing::MakeReport;
using testing::Pad;

// Drops every message, so only the returned totals and the thrown errors are checked.
struct NoNotices : Notifier {
  void Inform(std::string_view) override {}
};

// The heading lines of a VAT rate programming printout; put among a report's documents they make
// it a rate-change report, as with reports 2 and 3.
const std::vector<std::string> kProgramming = {"   P R O G R A M O W A N I E",
                                               "     S T A W E K   P T U", ""};

// One receipt: CHLEB in A at `amount` and MLEKO in B at 1.00, ended by the total or, when
// cancelled, by the cancellation mark, so a cancelled one adds amount + 1.00 to
// CancelledReceiptValue.
std::vector<std::string> Receipt(const char* amount, bool cancelled) {
  return FiscalReceipt(
      {ItemLine("CHLEB", "1x" + std::string(amount), amount, 'A'),
       ItemLine("MLEKO", "1x1.00", "1.00", 'B')},
      cancelled ? std::vector<std::string>{"*  A N U L O W A N Y  *"} : testing::Total(),
      "01-03-2014", "7");
}

// Report 1 opens the range with A 23 %, B 8 %, C exempt (and a later taxed C line), D 0 %;
// report 2 programs new rates (B 7 %, D 5 %) and sells in E; report 3 programs again (B 5 %).
TSDCard Card() {
  // Report 1 holds two fiscal receipts (3.00 and 4.00), one cancelled (2.00) and a non-fiscal
  // payment that counts in neither.
  std::vector<std::string> documents1 = Receipt("3.00", false);
  testing::Append(documents1, Receipt("2.00", true));
  testing::Append(documents1, testing::NonFiscalDocument({"WPŁATA 10.00"}, "01-03-2014"));
  testing::Append(documents1, Receipt("4.00", false));
  std::vector<std::string> documents3 = kProgramming;
  testing::Append(documents3, Receipt("0.50", true));

  std::vector<TReport> reports;
  // The PTU X entry has no place among the seven letters; the single RAM-reset line and the PLN
  // currency lines are what the totals keep from here.
  reports.push_back(
      MakeReport(1, "01-03-2014",
                 {"PTU A 23.00%", "PTU B 8.00%", "C SP.ZW.PTU", "PTU C 5.00%", "PTU D 0.00%",
                  "PTU X 9.00%", Dashes(), Pad("SPRZED.OPOD.PTU A", "100.00"),
                  Pad("SPRZED.ZW.PTU C", "20.00"), Pad("KWOTA PTU A", "18.70"), Dashes(),
                  Pad("WALUTA", "PLN"), "ZŁOTY", "ZEROWANIE PAMIĘCI RAM Z 01-03-2014"},
                 documents1));
  // B 8 to 7 % and D 0 to 5 % are the changes the range marks; its goods-database line is the only
  // one on the card, and its EUR currency is not taken.
  reports.push_back(
      MakeReport(2, "02-03-2014",
                 {"PTU A 23.00%", "PTU B 7.00%", "C SP.ZW.PTU", "PTU D 5.00%", Dashes(),
                  Pad("SPRZED.OPOD.PTU A", "10.00"), Pad("SPRZED.OPOD.PTU E", "10.00"),
                  Pad("KWOTA PTU E", "1.00"), Dashes(), Pad("WALUTA", "EUR"), "EURO",
                  "WYKONANO ZMIANY W BAZIE TOW.  3"},
                 kProgramming));
  // Changes B a second time, which is not marked again, and carries two RAM-reset lines, giving 1
  // + 2 = 3 resets.
  reports.push_back(
      MakeReport(3, "03-03-2014",
                 {"PTU A 23.00%", "PTU B 5.00%", Dashes(), Pad("SPRZED.OPOD.PTU B", "1.00"),
                  Dashes(), "ZEROWANIE PAMIĘCI RAM Z", "ZEROWANIE PAMIĘCI RAM Z"},
                 documents3));
  return testing::CardOf(std::move(reports));
}

TEST(PeriodicTotalsTest, SumsTheRangeWithTheLetterTableOfItsFirstReport) {
  const TSDCard card = Card();
  NoNotices notices;
  const ReportContext context{card, "ABC 12345678", {}, {}, notices};
  const TPeriodTotals totals =
      SumPeriod(context, 1, 3, DateTime::FromDate(2014, 3, 1), DateTime::FromDate(2014, 3, 3));

  // A sums 100 + 10; E has sales and VAT from report 2 yet is absent from report 1's table; C
  // stays exempt and unmarked though report 1 also taxes it at 5 %.
  const struct {
    char letter;
    const char* sales;
    const char* vat;
    bool present, exempt, changed;
  } letters[] = {
      {'A', "110", "18.70", true, false, false}, {'B', "1", "0", true, false, true},
      {'C', "20", "0", true, true, false},       {'D', "0", "0", true, false, true},
      {'E', "10", "1.00", false, false, false},  {'F', "0", "0", false, false, false},
      {'G', "0", "0", false, false, false},
  };
  for (const auto& l : letters) {
    const LetterTotals& t = totals.Letters[l.letter - 'A'];
    EXPECT_EQ(t.Sales, ParseAmount(l.sales)) << l.letter;
    EXPECT_EQ(t.Vat, ParseAmount(l.vat)) << l.letter;
    EXPECT_EQ(t.Present, l.present) << l.letter;
    EXPECT_EQ(t.Exempt, l.exempt) << l.letter << ": an exempt entry is never cleared";
    EXPECT_EQ(t.RateChanged, l.changed) << l.letter << ": only the first rate change counts";
  }
  EXPECT_EQ(totals.VatTotal, ParseAmount("19.70"));
  EXPECT_EQ(totals.GrandTotal, ParseAmount("141.00"))
      << "the gross sales alone, E's too though E is absent: the VAT is inside them";
  EXPECT_EQ(totals.RamResets, 3);
  EXPECT_EQ(totals.GoodsDbChangeReports, 1);
  // 3.00 and 4.00 are fiscal; 2.00 in report 1 and 0.50 in report 3 are cancelled.
  EXPECT_EQ(totals.FiscalReceiptCount, 2);
  EXPECT_EQ(totals.CancelledReceiptCount, 2);
  EXPECT_EQ(totals.CancelledReceiptValue, ParseAmount("4.50")) << "2.00 + 1.00 and 0.50 + 1.00";
  // Report 1's WALUTA line and the line after it, joined by CR LF and kept as Windows-1250 bytes.
  EXPECT_EQ(totals.CurrencyText, "WALUTA                                 PLN\r\nZ\xA3OTY");
}

TEST(PeriodicTotalsTest, RangeWithoutItsFirstReportOrWithInvertedDates) {
  const TSDCard card = Card();
  NoNotices notices;
  // The inverted-date error below must carry "okres", the first of these texts.
  const ReportContext context{card, "X", {"okres", "numery"}, {}, notices};
  // No report is numbered 0, so the letter table and currency stay empty while report 1's sales
  // are still summed: 100 + 20 = 120; equal zero dates are not inverted.
  const TPeriodTotals totals = SumPeriod(context, 0, 1, DateTime(), DateTime());
  for (const LetterTotals& letter : totals.Letters) EXPECT_FALSE(letter.Present);
  EXPECT_EQ(totals.CurrencyText, "");
  EXPECT_EQ(totals.GrandTotal, ParseAmount("120.00"));
  try {
    SumPeriod(context, 1, 3, DateTime::FromDate(2014, 3, 3), DateTime::FromDate(2014, 3, 2));
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "okres");
  }
}

TEST(PeriodicTotalsTest, CountersStopAt255) {
  std::vector<TReport> reports;
  // 200 + 55 RAM-reset lines reach exactly 255; report 3's one more makes 256 and throws.
  reports.push_back(
      MakeReport(1, "01-03-2014", std::vector<std::string>(200, "ZEROWANIE PAMIĘCI RAM Z")));
  reports.push_back(
      MakeReport(2, "02-03-2014", std::vector<std::string>(55, "ZEROWANIE PAMIĘCI RAM Z")));
  reports.push_back(MakeReport(3, "03-03-2014", {"ZEROWANIE PAMIĘCI RAM Z"}));
  const TSDCard card = testing::CardOf(std::move(reports));
  NoNotices notices;
  const ReportContext context{card, "X", {}, {}, notices};
  EXPECT_EQ(SumPeriod(context, 1, 2, DateTime(), DateTime()).RamResets, 255);
  try {
    SumPeriod(context, 1, 3, DateTime(), DateTime());
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "Integer overflow");
  }
}

TEST(PeriodicTotalsTest, RateInReportTakesTheLastTaxedEntry) {
  const TSDCard card = Card();
  const TReport& first = card.Years[0].Months[0].Days[0].Reports[0];
  // C's exempt entry is passed over for the later taxed 5 % entry; G has no entry at all.
  EXPECT_EQ(RateInReport(first, 'C'), ParseAmount("5"));
  EXPECT_EQ(RateInReport(first, 'A'), ParseAmount("23"));
  EXPECT_FALSE(RateInReport(first, 'G').has_value());
}

// Each day's sales are in range, their sum over the period is not: the error names the day file
// whose sales no longer fit, and no total is printed.
TEST(PeriodicTotalsTest, SumsPastTheAmountRangeOverflow) {
  std::vector<TReport> reports;
  for (int number : {1, 2}) {
    reports.push_back(MakeReport(
        number, "01-03-2014",
        {"PTU A 23.00%", Dashes(), Pad("SPRZED.OPOD.PTU A", "500000000000000.00"), Dashes()}));
  }
  const TSDCard card = testing::CardOf(std::move(reports));
  NoNotices notices;
  const ReportContext context{card, "X", {}, {}, notices};
  try {
    SumPeriod(context, 1, 2, DateTime::FromDate(2014, 3, 1), DateTime::FromDate(2014, 3, 1));
    FAIL() << "no error";
  } catch (const JournalError& error) {
    EXPECT_STREQ(error.what(), "Integer overflow");
    EXPECT_EQ(error.File(), "2.day");
  }
}

}  // namespace
}  // namespace ej
