// One reading of a document's kind and total in every command: a sale with a percentage discount
// (its sale lines leave parts of a grosz), a sale whose total line is missing, and cancelled
// receipts with such a discount are seen the same way by find, export, stats, audit and the
// periodic report.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "common/cp1250.h"
#include "testing/journal_text.h"
#include "testing/temp_folder.h"

namespace ej::cli {
namespace {

using testing::Append;
using testing::Dashes;
using testing::FiscalReceipt;
using testing::ItemLine;
using testing::Pad;

class DocumentTotalsTest : public ::testing::Test {
 protected:
  DocumentTotalsTest() {
    std::vector<std::string> day = FiscalReceipt(
        {ItemLine("MLEKO", "1x2.99", "2.99", 'B'), ItemLine("CHLEB", "2x1.50", "3.00", 'A')},
        {"RABAT 10.00%", Pad("S U M A   PLN", "5.39"), "000010/001 #1 KASJER 1          10:15"},
        "12-05-2014", "000101");
    Append(day, FiscalReceipt({ItemLine("JAJA", "1x7.00", "7.00", 'C')},
                              {"000011/001 #1 KASJER 1          11:20"}, "12-05-2014", "000102"));
    for (const char* number : {"000103", "000104"}) {
      Append(day,
             FiscalReceipt({ItemLine("BUŁKA", "1x1.05", "1.05", 'A')},
                           {"RABAT 10.00%", "   *  A N U L O W A N Y  *"}, "12-05-2014", number));
    }
    Append(day,
           testing::DailyReport("12-05-2014", 105,
                                {"PTU A 23.00%", "PTU B 8.00%", "PTU C 5.00%", Dashes(),
                                 Pad("SPRZED.OPOD.PTU A", "2.70"), Pad("SPRZED.OPOD.PTU B", "2.69"),
                                 Pad("SPRZED.OPOD.PTU C", "7.00"), Pad("KWOTA PTU A", "0.50"),
                                 Pad("KWOTA PTU B", "0.20"), Pad("KWOTA PTU C", "0.33"), Dashes(),
                                 Pad("WALUTA", "PLN"), "ZŁOTY"}));
    folder.Write("ABC12345678.001/2014/05/12/0001.day", testing::DayText(day));
  }

  std::string Out(std::vector<std::string> args) {
    args.insert(args.begin() + 1, folder.Path().string());
    std::ostringstream out, err;
    const int status = cli::Run(args, out, err);
    EXPECT_TRUE(status == 0 || status == 3) << args[0] << ": " << err.str();
    return out.str();
  }

  testing::TempFolder folder;
};

TEST_F(DocumentTotalsTest, EveryCommandSeesTheSameKindsAndTotals) {
  // The sale's printed total; the lines of the sale without one, and of each cancelled receipt,
  // added up to the grosz (0.945 is 0.95).
  EXPECT_EQ(Out({"find", "--format", "csv"}),
            "register,card,date,time,kind,id,total\r\n"
            "ABC 12345678,001,12.05.2014,10:15,receipt,000010/001,5.39\r\n"
            "ABC 12345678,001,12.05.2014,11:20,receipt,,7.00\r\n"
            "ABC 12345678,001,12.05.2014,,cancelled,000103/12052014,0.95\r\n"
            "ABC 12345678,001,12.05.2014,,cancelled,000104/12052014,0.95\r\n"
            "ABC 12345678,001,12.05.2014,,report,0001/12.05.2014,\r\n");
  EXPECT_EQ(Out({"find", "--total", "7"}),
            "ABC 12345678\t001\t12.05.2014\t11:20\treceipt\t\t7.00\n");

  const testing::TempFolder tables;
  Out({"export", "--out", tables.Path().string()});
  const std::string documents = testing::ReadBytes(tables.Path() / "documents.csv");
  EXPECT_NE(documents.find(",receipt,2014-05-12,10:15,000010/001,10,5.39\r\n"), std::string::npos);
  EXPECT_NE(documents.find(",receipt,2014-05-12,11:20,,,7.00\r\n"), std::string::npos);
  EXPECT_NE(documents.find(",cancelled,2014-05-12,,000104/12052014,,0.95\r\n"), std::string::npos);

  // The two sales count, their totals add up; the cancelled ones' value is their totals' sum.
  EXPECT_EQ(Out({"stats", "--by", "weekday"}), "weekday\treceipts\ttotal\n1\t2\t12.39\n");
  EXPECT_TRUE(
      Out({"stats", "--by", "day"}).starts_with("day\treceipts\tcancelled\tcancelled_value\t"));
  EXPECT_NE(Out({"stats", "--by", "day"}).find("\n2014-05-12\t2\t2\t1.90\t"), std::string::npos);
  const std::string report = Out({"report", "--by", "numbers", "--now", "12.12.2026 09:05"});
  EXPECT_NE(report.find(Pad("ILOŚĆ PARAGONÓW", "2") + "\n" + Pad("ILOŚĆ ANUL.PARAGONÓW", "2") +
                        "\n" + Pad("WARTOŚĆ ANUL.PARAGONÓW", "1.90") + "\n"),
            std::string::npos)
      << report;

  // The check compares the sale lines with the printed total, and says it cannot without one.
  EXPECT_EQ(Out({"audit"}),
            "ABC 12345678\t001\tnotice\treceipt-total\tABC12345678.001/2014/05/12/0001.day\t"
            "the receipt of printout 102 has no total line: not checked\n");
}

}  // namespace
}  // namespace ej::cli
