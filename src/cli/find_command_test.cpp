// ejcli find on a small folder: register ABC 12345678 with card 002 (the search card's three day
// files, see testing/search_card.h) and card 001 (report 5 alone), and register XYZ 00000001 with
// card 010 (the open day of report 7 alone).
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands.h"
#include "common/cp1250.h"
#include "testing/search_card.h"

namespace ej::cli {
namespace {

// gtest builds a new fixture for each test, so the day file that Errors adds to card 001 does not
// reach the other tests.
class FindCommandTest : public ::testing::Test {
 protected:
  FindCommandTest() {
    // Each path is the register and serial, a dot and the card, then year/month/day and the report
    // number; the rows show these as "ABC 12345678", "001" and 28.02.2014.
    folder.Write("ABC12345678.001/2014/02/28/0005.day", testing::Report5());
    folder.Write("ABC12345678.002/2014/02/28/0005.day", testing::Report5());
    folder.Write("ABC12345678.002/2014/03/01/0006.day", testing::Report6());
    folder.Write("ABC12345678.002/2014/03/02/0007.day", testing::Report7());
    folder.Write("XYZ00000001.010/2014/03/02/0007.day", testing::Report7());
  }

  struct Result {
    int status;
    std::string out;
    std::string err;
  };

  // Runs the command in process: the command name and folder are put first, and standard output
  // and error are caught in string streams together with the exit status.
  Result Find(std::vector<std::string> args) {
    args.insert(args.begin(), {"find", folder.Path().string()});
    std::ostringstream out, err;
    const int status = cli::Run(args, out, err);
    return {status, out.str(), err.str()};
  }

  testing::TempFolder folder;
};

TEST_F(FindCommandTest, ScopesAndCriteria) {
  // Without --ecr and --card, the rows come from ABC's card 002. Text rows end in LF; CSV starts
  // with a header and ends its rows in CRLF; JSON writes ISO dates and a numeric total. A text run
  // that finds nothing prints nothing at all, as the --total-min 10 case shows.
  const struct {
    std::vector<std::string> args;
    std::string out;
  } cases[] = {
      {{"--kind", "cancelled,non-fiscal"},
       "ABC 12345678\t002\t01.03.2014\t\tcancelled\t0077/01032014\t2.99\n"
       "ABC 12345678\t002\t01.03.2014\t\tnon-fiscal\t#0078/01032014\t\n"},
      {{"--kind", "report", "--card", "all"},
       "ABC 12345678\t001\t28.02.2014\t\treport\t0005/28.02.2014\t\n"
       "ABC 12345678\t002\t28.02.2014\t\treport\t0005/28.02.2014\t\n"
       "ABC 12345678\t002\t01.03.2014\t\treport\t0006/01.03.2014\t\n"},
      {{"--ecr", "all", "--from", "02.03.2014"},
       "ABC 12345678\t002\t02.03.2014\t12:34\treceipt\t000006/001\t9.99\n"
       "XYZ 00000001\t010\t02.03.2014\t12:34\treceipt\t000006/001\t9.99\n"},
      {{"--ecr", "xyz00000001", "--text", "  mleko ", "--total", "9,99", "--time-from", "12:34",
        "--time-to", "12:34", "--receipt-from", "6", "--receipt-to", "6"},
       "XYZ 00000001\t010\t02.03.2014\t12:34\treceipt\t000006/001\t9.99\n"},
      {{"--card", "001", "--total-min", "10"}, ""},
      {{"--ecr", "all", "--text", "WPŁATA", "--format", "csv"},
       "register,card,date,time,kind,id,total\r\n"
       "ABC 12345678,002,01.03.2014,,non-fiscal,#0078/01032014,\r\n"},
      {{"--card", "001", "--kind", "receipt", "--format", "json", "--receipt-to", "1"},
       "{\"register\":\"ABC 12345678\",\"card\":\"001\",\"date\":\"2014-02-28\",\"time\":\"12:34\","
       "\"kind\":\"receipt\",\"id\":\"000001/001\",\"total\":9.99}\n"},
  };
  // Every case must succeed with an empty standard error. "  mleko " and "xyz00000001" match
  // despite their spaces and lower case.
  for (const auto& c : cases) {
    const Result result = Find(c.args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, c.out) << c.args.front();
  }
}

TEST_F(FindCommandTest, ShowAndEncodings) {
  const Result shown = Find({"--kind", "non-fiscal", "--show", "1"});
  EXPECT_EQ(shown.status, 0);
  EXPECT_NE(shown.out.find("WPŁATA DO KASY  100.00\n"), std::string::npos) << shown.out;
  const Result report = Find({"--kind", "report", "--show", "2"});
  EXPECT_NE(report.out.find("------------ KOPIA  KONTROLNA ------------\n"), std::string::npos);
  // Without --card, the reports are card 002's two, so --show 3 fails with status 1 and names that
  // count.
  const Result past = Find({"--kind", "report", "--show", "3"});
  EXPECT_EQ(past.status, 1);
  EXPECT_EQ(past.err, "--show 3 is past the last of 2 documents\n");

  // Prepends --encoding cp1250 and keeps only standard output.
  const auto run = [this](std::vector<std::string> args) {
    args.insert(args.begin(), {"--encoding", "cp1250"});
    return Find(args).out;
  };
  // The argument stays UTF-8 and lower case, yet it finds WPŁATA.
  EXPECT_EQ(run({"--text", "wpłata", "--format", "csv"}),
            "register,card,date,time,kind,id,total\r\n"
            "ABC 12345678,002,01.03.2014,,non-fiscal,#0078/01032014,\r\n");
  // Under cp1250 a text row ends in CRLF, unlike the LF of the default output.
  EXPECT_EQ(run({"--kind", "cancelled"}),
            "ABC 12345678\t002\t01.03.2014\t\tcancelled\t0077/01032014\t2.99\r\n");
  EXPECT_EQ(run({"--kind", "cancelled", "--format", "json"}),
            "{\"register\":\"ABC 12345678\",\"card\":\"002\",\"date\":\"2014-03-01\",\"time\":null,"
            "\"kind\":\"cancelled\",\"id\":\"0077/01032014\",\"total\":2.99}\n")
      << "JSON is UTF-8 with LF whatever the encoding";
  // --card is dropped with a warning when --ecr all is given.
  const Result warned = Find({"--ecr", "all", "--card", "001", "--kind", "cancelled"});
  EXPECT_EQ(warned.err, "warning: --card does not apply to --ecr all; ignored\n");
}

// Usage errors exit with 2, before any card is read; errors raised by the search over the values
// or the folder exit with 1. Only the first line of standard error is compared, after
// Cp1250ToUtf8, and standard output must stay empty.
TEST_F(FindCommandTest, Errors) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;  // the first line
  } cases[] = {
      {{"--kind", "receipt,invoice"},
       2,
       "invalid value 'receipt,invoice' for --kind: use receipt, cancelled, non-fiscal or report, "
       "separated by commas"},
      {{"--text", "   "}, 2, "--text is empty"},
      {{"--text", std::string(43, 'x')},
       2,
       "--text is longer than 42 characters: '" + std::string(43, 'x') + "'"},
      {{"--text", "日本"},
       2,
       "--text holds a character the journal's code page (Windows-1250) has not"},
      {{"--total", "1.234"},
       2,
       "invalid amount '1.234' for --total: use digits with a dot or a comma and at most two "
       "decimals"},
      {{"--time-from", "24:00"}, 2, "invalid time '24:00' for --time-from: use HH:MM"},
      {{"--format", "xml"}, 2, "invalid value 'xml' for --format: use text, csv or json"},
      {{"--from", "02.03.2014", "--to", "01.03.2014"}, 1, "Incorrect period!"},
      {{"--total-min", "5", "--total-max", "4.99"}, 1, "The smallest total is above the largest"},
      {{"--receipt-from", "5", "--receipt-to", "4"},
       1,
       "The first receipt number is above the last"},
      {{"--ecr", "ABC 99999999"},
       1,
       "No register ABC 99999999 (registers: ABC 12345678, XYZ 00000001)"},
  };
  for (const auto& c : cases) {
    const Result result = Find(c.args);
    EXPECT_EQ(result.status, c.status) << c.err;
    EXPECT_EQ(Cp1250ToUtf8(result.err.substr(0, result.err.find('\n'))), c.err);
    EXPECT_EQ(result.out, "") << c.err;
  }
  // A card that cannot be indexed stops the search over every card, naming its file.
  folder.Write(
      "ABC12345678.001/2014/03/03/0008.day",
      testing::DayText(testing::FiscalReceipt({"CHLEB 1x3.00      3.00 X"}, testing::Total())));
  const Result broken = Find({"--ecr", "all"});
  // The failure leaves standard output empty: no rows from the other cards are printed.
  EXPECT_EQ(broken.status, 1);
  EXPECT_EQ(broken.out, "");
  // The message is followed by "in " and the file, with the line number in it.
  EXPECT_TRUE(broken.err.starts_with("Incorrect VAT rate!\nin ")) << broken.err;
  EXPECT_NE(broken.err.find("0008.day, line 5"), std::string::npos) << broken.err;
}

}  // namespace
}  // namespace ej::cli
