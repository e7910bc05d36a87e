/*
 * Runs cli::Run in-process against a small report folder that the fixture builds anew for each
 * test, and checks exit status, standard output and standard error. Usage errors exit 2, failures
 * 1, and found errors or changed files 3. The tests cover each command's output in both encodings,
 * warnings for ignored options, the PDF, XLSX and export files, archive and verify, and
 * incremental export. Files that are written go to separate temporary folders, because writes into
 * the report folder are refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/commands.h"
#include "common/cp1250.h"
#include "common/version.h"
#include "output/xlsx_writer.h"
#include "testing/search_card.h"

namespace ej::cli {
namespace {

using testing::DayText;

// Register ABC 12345678 with card 001 (a day file that cannot be parsed) and card 002 (the
// search sample: reports 5, 6 and the open day 7); register XYZ 00000001 with card 010 (no
// months, no reports).
class CliTest : public ::testing::Test {
 protected:
  CliTest() {
    folder.Write("ABC12345678.001/2014/01/02/0001.day",
                 DayText(testing::FiscalReceipt({"CHLEB 1x3.00      3.00 X"}, testing::Total())));
    folder.Write("ABC12345678.002/2014/02/28/0005.day", testing::Report5());
    folder.Write("ABC12345678.002/2014/03/01/0006.day", testing::Report6());
    folder.Write("ABC12345678.002/2014/03/02/0007.day", testing::Report7());
    // Stored in Windows-1250, as the card holds it; the history command prints it.
    folder.Write("ABC12345678.002/Historia.dat",
                 Utf8ToCp1250("HISTORIA NOŚNIKA\r\nDO RAPORTU: -\r\n"));
    // Register XYZ's card has only an empty year folder, so it has no day files.
    folder.MakeFolder("XYZ00000001.010/2014");
  }

  struct Result {
    int status;
    std::string out;
    std::string err;
    // With no newline, find gives npos and the whole of err is returned.
    std::string FirstErrorLine() const { return err.substr(0, err.find('\n')); }
  };

  // Arguments are taken by value so the FOLDER placeholder can be replaced in the copy.
  Result Run(std::vector<std::string> args) {
    for (std::string& arg : args) {
      if (arg == "FOLDER") arg = folder.Path().string();
    }
    std::ostringstream out, err;
    const int status = cli::Run(args, out, err);
    return {status, out.str(), err.str()};
  }

  testing::TempFolder folder;
};

// Each case must exit 2 with the expected first error line and print nothing to standard output.
TEST_F(CliTest, UsageErrorsExitWith2AndSayWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "missing command"},
      {{"list", "FOLDER"}, "unknown command 'list'"},
      {{"cards"}, "missing report folder"},
      {{"cards", "FOLDER", "more"}, "unexpected argument 'more'"},
      {{"search", "FOLDER", "--colour"}, "unknown option '--colour'"},
      {{"search", "FOLDER", "-x"}, "unknown option '-x'"},
      {{"search", "FOLDER", "--vat"}, "option --vat needs a value"},
      {{"search", "FOLDER", "--listing=yes"}, "option --listing takes no value"},
      {{"cards", "FOLDER", "--ecr", "ABC 12345678"},
       "option --ecr does not apply to the cards command"},
      {{"report", "FOLDER", "--vat", "A"}, "option --vat does not apply to the report command"},
      {{"--encoding", "latin2", "cards", "FOLDER"},
       "invalid value 'latin2' for --encoding: use utf8 or cp1250"},
      {{"--now", "12.12.2026", "cards", "FOLDER"},
       "invalid value '12.12.2026' for --now: use \"dd.MM.yyyy HH:mm\""},
      {{"--now", "31.02.2026 10:00", "cards", "FOLDER"},
       "invalid value '31.02.2026 10:00' for --now: use \"dd.MM.yyyy HH:mm\""},
      {{"search", "FOLDER", "--from", "2014-03-01"},
       "invalid date '2014-03-01' for --from: use dd.MM.yyyy"},
      {{"search", "FOLDER", "--numbers", "--to", "12a"}, "invalid report number '12a' for --to"},
      {{"search", "FOLDER", "--vat", "H"}, "invalid value 'H' for --vat: use a letter A to G"},
      {{"search", "FOLDER", "--by", "price"},
       "invalid value 'price' for --by: use vat, name, name-vat, cancelled, non-fiscal or "
       "reports"},
      {{"search", "FOLDER", "--name", "ŻÓŁTY SER GOUDA W PLASTRACH 150 G X"},
       "--name is longer than 32 characters: 'ŻÓŁTY SER GOUDA W PLASTRACH 150 G X'"},
      {{"search", "FOLDER", "--show", "0"}, "invalid value '0' for --show: entries count from 1"},
      {{"search", "FOLDER", "--show", "x"}, "invalid entry number 'x' for --show"},
      {{"stats", "FOLDER", "--by", "item", "--top", "abc"},
       "invalid number of items 'abc' for --top"},
      {{"stats", "FOLDER", "--by", "item", "--top", "0"},
       "invalid value '0' for --top: use 1 or more"},
      {{"find", "FOLDER", "--receipt-from", "7a"},
       "invalid receipt number '7a' for --receipt-from"},
      {{"search", "FOLDER", "--by", "name", "--listing", "--show", "1"},
       "--show selects a found entry: an item listing has none"},
      {{"search", "FOLDER", "--show", "1", "--xlsx", "found.xlsx"},
       "--xlsx writes a list as a table: not with --show"},
      {{"find", "FOLDER", "--show", "1", "--xlsx", "found.xlsx"},
       "--xlsx writes a list as a table: not with --show"},
      {{"report", "FOLDER", "--by", "week"},
       "invalid value 'week' for --by: use month, period or numbers"},
      {{"report", "FOLDER", "--by", "month", "--month", "2014/13"},
       "invalid month '2014/13' for --month: use YYYY/MM"},
  };
  for (const auto& c : cases) {
    const Result result = Run(c.args);
    EXPECT_EQ(result.status, 2) << c.message;
    EXPECT_EQ(result.FirstErrorLine(), c.message);
    EXPECT_EQ(result.out, "") << c.message;
  }
}

// "-h" is the same as "--help", and both print the usage head first.
TEST_F(CliTest, HelpAndVersion) {
  for (const char* flag : {"--help", "-h"}) {
    const Result help = Run({flag});
    EXPECT_EQ(help.status, 0) << flag;
    EXPECT_TRUE(help.out.starts_with("Usage: ejcli [--encoding utf8|cp1250]")) << flag;
  }
  // Help wins even after a command and folder, because parsing returns before the folder and
  // option checks.
  EXPECT_EQ(Run({"search", "FOLDER", "-h"}).status, 0);
  // --version after a command still succeeds without a folder.
  const Result version = Run({"cards", "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "ejcli " + VersionText() + "\n");
}

TEST_F(CliTest, CardsListsEveryCardWithoutIndexing) {
  // Card 001 is listed although it cannot be parsed: cards only reads folder names. Each line is
  // register TAB card.
  const Result cards = Run({"cards", "FOLDER"});
  EXPECT_EQ(cards.status, 0) << cards.err;
  EXPECT_EQ(cards.out, "ABC 12345678\t001\nABC 12345678\t002\nXYZ 00000001\t010\n")
      << "card 001 would fail to index";
  // The parent of a report folder, or a card folder given by mistake: nothing to list, said so.
  for (const std::filesystem::path& other : {folder.Path() / "ABC12345678.002", folder.Path()}) {
    testing::TempFolder empty;
    // The first pass gives the card folder ABC12345678.002 itself as the report folder, the second
    // an empty temporary folder.
    const std::filesystem::path given = other == folder.Path() ? empty.Path() : other;
    const Result none = Run({"cards", given.string()});
    // cards treats "no register" as an empty result with status 0 and a message on standard error;
    // search fails on the same folder with status 1, as the end of
    // ChoosingAnUnknownRegisterOrCardFails checks.
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "No register in the report folder " + given.string() +
                            " (each card is a folder named after its register and card, like "
                            "ABC12345678.001)\n");
  }
}

// The default number range of a periodic report ends at the card's last closed report: here 6,
// the day of report 7 being still open.
TEST_F(CliTest, AReportByNumbersEndsAtTheLastClosedReport) {
  const Result report =
      Run({"report", "FOLDER", "--by", "numbers", "--short", "--now", "12.12.2026 09:05"});
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_EQ(report.err, "");
  EXPECT_NE(report.out.find("NR RAPORTU OD: 0005 DO: 0006"), std::string::npos) << report.out;
}

// An existing folder without registers is an empty result; a folder that is not there is a
// failure, for every command.
TEST_F(CliTest, AReportFolderThatIsNotThereFails) {
  // A path that does not exist, and a plain file given as the report folder for history.
  const std::string missing = (folder.Path() / "nowhere").string();
  const std::string file = folder.Write("notes.txt", "x").string();
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"cards", missing}, "No such report folder: " + missing},
      {{"search", missing}, "No such report folder: " + missing},
      {{"report", missing, "--by", "month"}, "No such report folder: " + missing},
      {{"history", file}, "Not a folder: " + file},
  };
  for (const auto& c : cases) {
    const Result result = Run(c.args);
    // Status 1, a failure, and not 2: the command line itself is valid.
    EXPECT_EQ(result.status, 1) << c.message;
    EXPECT_EQ(result.FirstErrorLine(), c.message);
    EXPECT_EQ(result.out, "") << c.message;
  }
}

TEST_F(CliTest, HistoryInBothEncodings) {
  // History, then the box the history command adds for an open card, and its dashed rule, all with
  // LF.
  const std::string utf8 =
      "HISTORIA NOŚNIKA\nDO RAPORTU: -\n              NOŚNIK OTWARTY              \n " +
      std::string(testing::Dashes()).substr(1) + "\n";
  EXPECT_EQ(Run({"history", "FOLDER"}).out, utf8);
  const Result cp1250 = Run({"history", "FOLDER", "--encoding=cp1250"});
  // The same text as the journal's own bytes, each line ended by CR LF; the rule here is 40 dash
  // bytes followed by a trailing space.
  std::string expected =
      "HISTORIA NO\x8CNIKA\r\nDO RAPORTU: -\r\n              NO\x8CNIK OTWARTY"
      "              \r\n " +
      std::string(40, '\x96') + " \r\n";
  EXPECT_EQ(cp1250.out, expected);
  // Card 001 has no Historia.dat, so nothing is printed.
  EXPECT_EQ(Run({"history", "FOLDER", "--card", "001"}).out, "") << "no Historia.dat";
}

TEST_F(CliTest, RangeShowsTheReportsBoxOfTheChosenCard) {
  // Reports 5 to 7 are three reports. "To date" is blank because report 7's day has no daily
  // report.
  EXPECT_EQ(Run({"range", "FOLDER"}).out,
            "From number: 0005\nTo number: 0007\nTotal reports: 3\nFrom date: 28.02.2014\n"
            "To date: \n");
  const std::string empty =
      "From number: 0000\nTo number: 0000\nTotal reports: 0\nFrom date: \nTo date: \n";
  // --ecr matches with or without the space and in any letter case. XYZ's card has no reports, so
  // the box shows zeros and blank dates.
  for (const char* spelling : {"XYZ 00000001", "xyz 00000001", "XYZ00000001", "xyz00000001"}) {
    EXPECT_EQ(Run({"range", "FOLDER", "--ecr", spelling}).out, empty) << spelling;
  }
}

TEST_F(CliTest, ChoosingAnUnknownRegisterOrCardFails) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"range", "FOLDER", "--ecr", "ABC 99999999"},
       "No register ABC 99999999 (registers: ABC 12345678, XYZ 00000001)"},
      {{"range", "FOLDER", "--ecr", "ABC1234567"},
       "No register ABC1234567 (registers: ABC 12345678, XYZ 00000001)"},
      {{"range", "FOLDER", "--card", "003"},
       "No card 003 of register ABC 12345678 (cards: 001, 002)"},
      {{"range", "FOLDER", "--ecr", "XYZ 00000001", "--card", "001"},
       "No card 001 of register XYZ 00000001 (cards: 010)"},
      {{"search", "FOLDER", "--to", "02.03.2014", "--show", "9"},
       "--show 9 is past the last of 4 entries"},
  };
  for (const auto& c : cases) {
    const Result result = Run(c.args);
    EXPECT_EQ(result.status, 1) << c.message;
    EXPECT_EQ(result.FirstErrorLine(), c.message);
    EXPECT_EQ(result.out, "");
  }
  // An empty folder has no register to choose, so search fails here while cards succeeds.
  testing::TempFolder empty;
  const Result none = Run({"search", empty.Path().string()});
  EXPECT_EQ(none.status, 1);
  EXPECT_TRUE(none.err.starts_with("No register in the report folder ")) << none.err;
}

TEST_F(CliTest, AParseErrorNamesItsFileAndLine) {
  const Result result = Run({"range", "FOLDER", "--card", "001"});
  EXPECT_EQ(result.status, 1);
  const std::string file =
      (folder.Path() / "ABC12345678.001" / "2014" / "01" / "02" / "0001.day").string();
  // The parse error is two lines on standard error: the message, then the file and line.
  EXPECT_EQ(result.err, "Incorrect VAT rate!\nin " + file + ", line 5\n");
  EXPECT_EQ(result.out, "");
}

TEST_F(CliTest, SearchDefaultsToTheVatCriterionAndTheCardsDates) {
  // The card is open: its last day has no daily report, so the default period runs to the open
  // day's last document (02.03.2014) instead of the missing report date.
  const Result defaults = Run({"search", "FOLDER"});
  EXPECT_EQ(defaults.status, 0) << defaults.err;
  // The defaults are --by vat with --vat A over the card's dates, and each entry prints as
  // "000001/001".
  EXPECT_EQ(defaults.out, "000001/001\n000002/001\n000004/001\n000006/001\n");
  // Ending on 01.03.2014 drops entry 000006, whose document is from the open day 02.03.2014.
  EXPECT_EQ(Run({"search", "FOLDER", "--to", "01.03.2014"}).out,
            "000001/001\n000002/001\n000004/001\n");
  // The report search lists only the closed reports 5 and 6, each with its date.
  EXPECT_EQ(Run({"search", "FOLDER", "--by", "reports"}).out, "0005/28.02.2014\n0006/01.03.2014\n");
  EXPECT_EQ(Run({"search", "FOLDER", "--numbers"}).out,
            "000001/001\n000002/001\n000004/001\n000006/001\n")
      << "numbers default to the first and last of the card's list";
  // With --numbers, --from 6 is report 6, and a lowercase --vat letter is accepted.
  EXPECT_EQ(Run({"search", "FOLDER", "--numbers", "--from", "6", "--vat", "c"}).out,
            "000003/001\n");
  EXPECT_EQ(Run({"search", "FOLDER", "--by", "name", "--name", "mleko", "--contains", "--from",
                 "01.03.2014", "--to", "01.03.2014"})
                .out,
            "000004/001\n000001/001\n");
  // A card without reports has no number range, so the result is empty with status 0.
  const Result none = Run({"search", "FOLDER", "--ecr", "XYZ 00000001", "--numbers"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "") << "a card without reports has no numbers to search";
}

TEST_F(CliTest, ShowPrintsTheSelectedEntrysText) {
  // --show 1 prints the first non-fiscal entry's document text in UTF-8 with LF.
  const Result receipt =
      Run({"search", "FOLDER", "--by", "non-fiscal", "--numbers", "--show", "1"});
  EXPECT_EQ(receipt.status, 0);
  EXPECT_EQ(receipt.out,
            "       NIP: 111-222-33-44\n01-03-2014                           #0078\n"
            "       # N I E F I S K A L N Y #\nWPŁATA DO KASY  100.00\n"
            "       # N I E F I S K A L N Y #\n#1 KASJER 1\nNR UNIK. XYZ\n");
  // The third report entry in cp1250: its lines end with CR LF, and its date line prints as shown.
  const Result report = Run(
      {"search", "FOLDER", "--by", "reports", "--numbers", "--show", "3", "--encoding", "cp1250"});
  EXPECT_EQ(report.status, 0);
  EXPECT_EQ(report.out,
            "       NIP: 111-222-33-44\r\n30-12-1899                          000000\r\n"
            "------------ KOPIA  KONTROLNA ------------\r\n"
            "      R A P O R T   F I S K A L N Y       \r\n"
            "               D O B O W Y                \r\n");
}

// Options the chosen criterion or selection makes meaningless, as the window disables them, and
// --format beside --show: ejcli runs without them and says so.
TEST_F(CliTest, OptionsTheCriterionIgnoresAreWarnedAbout) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"--by", "vat", "--listing"}, "warning: --listing applies only to --by name; ignored\n"},
      {{"--by", "name-vat", "--name", "mleko", "--contains"},
       "warning: --contains applies only to --by name; ignored\n"},
      {{"--by", "reports", "--listing", "--contains"},
       "warning: --listing applies only to --by name; ignored\n"
       "warning: --contains applies only to --by name; ignored\n"},
      {{"--by", "name", "--name", "mleko", "--listing", "--contains"}, ""},
      {{"--name", "chleb"}, "warning: --name applies only to --by name or name-vat; ignored\n"},
      {{"--by", "name", "--name", "chleb", "--vat", "c"},
       "warning: --vat applies only to --by vat or name-vat; ignored\n"},
      {{"--by", "cancelled", "--name", "x", "--vat", "c"},
       "warning: --name applies only to --by name or name-vat; ignored\n"
       "warning: --vat applies only to --by vat or name-vat; ignored\n"},
      {{"report", "--month", "2014/03"}, "warning: --month applies only to --by month; ignored\n"},
      {{"report", "--by", "month", "--short", "--from", "01.03.2014"},
       "warning: --from applies only to --by period or numbers; ignored\n"
       "warning: --short applies only to --by period or numbers; ignored\n"},
      {{"report", "--by", "month", "--month", "2014/03"}, ""},
      {{"--show", "1", "--format", "csv"},
       "warning: --format applies only to a list, not to --show; ignored\n"},
      {{"find", "--show", "1", "--format", "json"},
       "warning: --format applies only to a list, not to --show; ignored\n"},
      {{"find", "--show", "1", "--format", "text"}, ""},
      {{"stats", "--by", "month", "--top", "3"},
       "warning: --top applies only to --by item; ignored\n"},
  };
  // A case whose first word is report, find or stats runs that command; every other case runs
  // "search FOLDER --numbers" with its arguments appended.
  for (const auto& c : cases) {
    const std::string& first = c.args.front();
    const bool named = first == "report" || first == "find" || first == "stats";
    std::vector<std::string> args = {named ? first : "search", "FOLDER"};
    if (!named) args.push_back("--numbers");
    args.insert(args.end(), c.args.begin() + (named ? 1 : 0), c.args.end());
    const Result result = Run(args);
    // Ignored options never fail the command: the status is 0, each warning has its own line, and
    // standard output still holds the result.
    EXPECT_EQ(result.status, 0) << c.err;
    EXPECT_EQ(result.err, c.err);
    EXPECT_NE(result.out, "") << "the search still runs";
  }
}

// --pdf writes the result as the window prints it, besides printing it.
TEST_F(CliTest, PdfWritesThePrintout) {
  // A separate folder, because a file named inside the report folder would be refused.
  const testing::TempFolder outside;
  const std::string report = (outside.Path() / "report.pdf").string();
  const Result printed = Run({"report", "FOLDER", "--by", "numbers", "--from", "5", "--to", "6",
                              "--now", "12.12.2026 09:05", "--pdf", report});
  EXPECT_EQ(printed.status, 0) << printed.err;
  EXPECT_NE(printed.out, "");
  const std::string pdf = testing::ReadBytes(report);
  // The PDF header and the "STRONA:" footer text appear in the file, alongside the report's title
  // line.
  EXPECT_TRUE(pdf.starts_with("%PDF-1.4")) << pdf.substr(0, 20);
  EXPECT_NE(pdf.find("(STRONA:) Tj"), std::string::npos);
  EXPECT_NE(pdf.find("(  RAPORT OKRESOWY Z KOPII ELEKTRONICZNEJ  ) Tj"), std::string::npos);

  const std::string listing = (outside.Path() / "listing.pdf").string();
  EXPECT_EQ(Run({"search", "FOLDER", "--by", "name", "--name", "mleko", "--listing", "--numbers",
                 "--pdf", listing})
                .status,
            0);
  const std::string listed = testing::ReadBytes(listing);
  EXPECT_NE(listed.find("(WYSZUKIWANIE TOWARU) Tj"), std::string::npos);
  // The listing is written without the page footer.
  EXPECT_EQ(listed.find("(STRONA:)"), std::string::npos) << "a listing prints without footer";

  const std::string nowhere = (outside.Path() / "no" / "such.pdf").string();
  // A PDF whose parent folder does not exist fails with status 1 and the system's reason, and
  // nothing reaches standard output.
  const Result failed = Run({"report", "FOLDER", "--pdf", nowhere});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.FirstErrorLine(),
            "Cannot create file \"" + nowhere + "\". No such file or directory");
  EXPECT_EQ(failed.out, "");
  // cards does not take --pdf, so this is a usage error, status 2.
  EXPECT_EQ(Run({"cards", "FOLDER", "--pdf", report}).status, 2);
}

TEST_F(CliTest, ListingGoesToStandardOutput) {
  // The name prints uppercased and the range as given, 0005 -> 12345; no item lines appear between
  // the two 94-character rules.
  const Result listing = Run({"search", "FOLDER", "--by", "name", "--name", "kefir", "--listing",
                              "--numbers", "--from", "5", "--to", "12345"});
  EXPECT_EQ(listing.status, 0);
  EXPECT_EQ(listing.out, "WYSZUKIWANIE TOWARU\nNazwa: KEFIR\nZakres: 0005 -> 12345\n" +
                             std::string(94, '=') + "\n" + std::string(94, '=') + "\n");
}

TEST_F(CliTest, ReportPrintsThePeriodicReportAtTheGivenTime) {
  // The report's date line and its final time line come from --now: 12-12-2026 and 09:05.
  const Result report = Run({"report", "FOLDER", "--by", "numbers", "--from", "5", "--to", "6",
                             "--now", "12.12.2026 09:05"});
  EXPECT_EQ(report.status, 0) << report.err;
  EXPECT_TRUE(
      report.out.starts_with("            NIP: 111-222-33-44            \n12-12-2026\n"
                             "  RAPORT OKRESOWY Z KOPII ELEKTRONICZNEJ  \n"
                             "       NR RAPORTU OD: 0005 DO: 0006       \n"))
      << report.out;
  EXPECT_NE(report.out.find("\nWALUTA                                 EUR\nKURS 1.0000\n"),
            std::string::npos)
      << "the currency text prints as two lines";
  EXPECT_TRUE(
      report.out.ends_with("                                     09:05\n"
                           "             PL ABC 12345678              \n"));
}

// The report folder is often the register's own SD card: nothing is written there, whichever
// option names the file, and the command does no work before it says so.
TEST_F(CliTest, NothingIsWrittenIntoTheReportFolder) {
  // A path inside card folder 002 that does not exist yet.
  const std::string inside = (folder.Path() / "ABC12345678.002" / "out").string();
  const struct {
    std::vector<std::string> args;
    const char* what;
  } cases[] = {
      {{"stats", "FOLDER", "--by", "month", "--xlsx", inside + ".xlsx"}, "The file"},
      {{"find", "FOLDER", "--xlsx", inside + ".xlsx"}, "The file"},
      {{"audit", "FOLDER", "--xlsx", inside + ".xlsx"}, "The file"},
      {{"search", "FOLDER", "--pdf", inside + ".pdf"}, "The file"},
      {{"report", "FOLDER", "--pdf", inside + ".pdf"}, "The file"},
      {{"export", "FOLDER", "--out", inside}, "The export folder"},
  };
  for (const auto& c : cases) {
    const Result refused = Run(c.args);
    EXPECT_EQ(refused.status, 1) << c.args[0];
    // The message names the file exactly as given, so the refusal happens before any file is
    // opened.
    EXPECT_EQ(refused.FirstErrorLine(),
              std::string(c.what) + " \"" + c.args.back() +
                  "\" lies in the report folder, which the program never writes into")
        << c.args[0];
    EXPECT_EQ(refused.out, "") << c.args[0];
  }
  // After all six refusals the card folder still holds only its year folder and Historia.dat, so
  // no refused command created a file or folder there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "ABC12345678.002"),
                          std::filesystem::directory_iterator()),
            2)
      << "the card folder holds its year folder and Historia.dat, nothing more";
}

// JSON Lines is "json" for every command; "jsonl", the export's old name for it, gives the same
// bytes and a warning. A text export is no table for other tools.
TEST_F(CliTest, JsonlIsJsonWithAWarning) {
  const std::string warning = "warning: --format jsonl is now called --format json\n";
  const Result json = Run({"find", "FOLDER", "--card", "002", "--format", "json"});
  const Result jsonl = Run({"find", "FOLDER", "--card", "002", "--format", "jsonl"});
  EXPECT_EQ(json.err, "");
  // jsonl gives the same bytes as json, plus one warning line on standard error.
  EXPECT_EQ(jsonl.out, json.out);
  EXPECT_EQ(jsonl.err, warning);

  testing::TempFolder out;
  const std::string named = (out.Path() / "json").string();
  const std::string old = (out.Path() / "jsonl").string();
  EXPECT_EQ(Run({"export", "FOLDER", "--card", "002", "--out", named, "--format", "json"}).err, "");
  const Result exported =
      Run({"export", "FOLDER", "--card", "002", "--out", old, "--format", "jsonl"});
  EXPECT_EQ(exported.status, 0);
  EXPECT_EQ(exported.err, warning);
  // The first line of export's summary names the first file written, documents.jsonl, followed by
  // a TAB.
  EXPECT_EQ(exported.out.substr(0, exported.out.find('\t')), "documents.jsonl");
  // Each of the four exported tables is byte-for-byte the same under either format name.
  for (const char* table : {"documents", "sale_lines", "daily_reports", "vat_rates"}) {
    const std::string file = std::string(table) + ".jsonl";
    EXPECT_EQ(testing::ReadBytes(out.Path() / "jsonl" / file),
              testing::ReadBytes(out.Path() / "json" / file))
        << file;
  }

  const Result text = Run({"export", "FOLDER", "--out", named, "--format", "text"});
  // export accepts only csv or json, so "text" is a usage error that lists those two.
  EXPECT_EQ(text.status, 2);
  EXPECT_EQ(text.FirstErrorLine(), "invalid value 'text' for --format: use csv or json");
}

// archive and verify over every card by default; a changed card file is exit status 3 and is
// named, as a changed archive file is by verify.
TEST_F(CliTest, ArchiveAndVerifyKeepTheCardsAndSayWhatChanged) {
  testing::TempFolder out;
  const std::string archive = (out.Path() / "archive").string();
  // The archive folder is archive's second positional argument.
  const Result first = Run({"archive", "FOLDER", archive});
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_NE(
      first.out.find("ABC 12345678\t001\tnotice\tcopied\tABC12345678.001/2014/01/02/0001.day\t"),
      std::string::npos);
  // Five files are copied: the three ABC card 002 day files, card 001's day file and Historia.dat.
  EXPECT_NE(first.out.find("\n5 copied, 0 grew, 0 unchanged, 0 changed; "), std::string::npos);
  // A second run finds all five unchanged and copies 0 bytes.
  EXPECT_EQ(Run({"archive", "FOLDER", archive}).out,
            "0 copied, 0 grew, 5 unchanged, 0 changed; 0 bytes copied\n");
  const Result verified = Run({"verify", archive, "--card", "all"});
  EXPECT_EQ(verified.status, 0) << verified.err;
  // One line per ABC card. Card 001 has no dated daily report, so its keep-until date is not
  // known.
  EXPECT_EQ(verified.out,
            "ABC 12345678\t001\tno dated daily report\tkeep until: not known\n"
            "ABC 12345678\t002\treports 28.02.2014 to 01.03.2014\tkeep until 31.12.2019\n");

  folder.Write("ABC12345678.002/2014/02/28/0005.day", "changed on the card");
  const Result changed = Run({"archive", "FOLDER", archive, "--format", "csv"});
  // A card file that differs from its archived copy gives status 3. The CSV output begins with its
  // header and ends lines with CR LF.
  EXPECT_EQ(changed.status, 3);
  EXPECT_EQ(changed.out.substr(0, changed.out.find("\r\n")),
            "register,card,severity,check,file,detail");
  EXPECT_NE(changed.out.find("error,changed,ABC12345678.002/2014/02/28/0005.day,"),
            std::string::npos);
  // A file deleted from the archive is reported by verify as "missing", one JSON object per line,
  // with status 3.
  std::filesystem::remove(out.Path() / "archive/ABC12345678.002/2014/03/01/0006.day");
  const Result missing = Run({"verify", archive, "--format", "json"});
  EXPECT_EQ(missing.status, 3);
  EXPECT_EQ(missing.out,
            "{\"register\":\"ABC 12345678\",\"card\":\"002\",\"severity\":\"error\",\"check\":"
            "\"missing\",\"file\":\"ABC12345678.002/2014/03/01/0006.day\",\"detail\":\"listed in "
            "the sums, not in the archive\"}\n");

  // archive without its second folder fails in argument parsing with the name from the command
  // table.
  EXPECT_EQ(Run({"archive", "FOLDER"}).FirstErrorLine(), "missing archive folder");
  // An archive folder inside the report folder is refused with status 1.
  const Result inside = Run({"archive", "FOLDER", (folder.Path() / "kept").string()});
  EXPECT_EQ(inside.status, 1);
  EXPECT_EQ(inside.FirstErrorLine().substr(0, 20), "The archive folder \"");
}

// export --incremental: each closed day file in exactly one complete batch, the open day later,
// nothing written when nothing is new, a changed exported file named with exit status 3, and a
// batch cut short before or after its DONE settled by the next run.
TEST_F(CliTest, IncrementalExportTakesEachClosedDayOnce) {
  testing::TempFolder out;
  const std::string dir = out.Path().string();
  // A fixed --now names the batch folder: 02.03.2014 21:00 gives batch-20140302-210000.
  const auto Increment = [&] {
    return Run({"export", "FOLDER", "--card", "002", "--out", dir, "--incremental", "--now",
                "02.03.2014 21:00"});
  };
  // exported.tsv lists each exported day file with a TAB after its path.
  const auto Listed = [&] { return testing::ReadBytes(out.Path() / "exported.tsv"); };
  const Result first = Increment();
  EXPECT_EQ(first.status, 0) << first.err;
  // Reports 5 and 6 are exported; day 7 waits because it has no daily report.
  EXPECT_EQ(first.out,
            "batch-20140302-210000/documents.csv\t9\nbatch-20140302-210000/sale_lines.csv\t10\n"
            "batch-20140302-210000/daily_reports.csv\t2\nbatch-20140302-210000/vat_rates.csv\t6\n"
            "2 day files exported into batch-20140302-210000; 1 open day files wait for their "
            "daily report\n");
  // DONE marks the batch as complete.
  EXPECT_TRUE(std::filesystem::exists(out.Path() / "batch-20140302-210000" / "DONE"));
  EXPECT_EQ(Listed().substr(0, Listed().find('\t')), "ABC12345678.002/2014/02/28/0005.day");

  EXPECT_EQ(Increment().out,
            "nothing new to export; 1 open day files wait for their daily report\n");
  // With nothing new, no second batch folder is made.
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "batch-20140302-210000-2"));

  // The open day closes: it alone makes the next batch.
  folder.Write("ABC12345678.002/2014/03/02/0007.day",
               testing::Report7() + DayText(testing::DailyReport("02-03-2014", 109, {})));
  // The same --now would give the same batch name, so the new batch gets the suffix -2.
  const Result closed = Increment();
  EXPECT_NE(closed.out.find("1 day files exported into batch-20140302-210000-2; 0 open"),
            std::string::npos)
      << closed.out;

  // Exported, then changed on the card: named, not exported again.
  folder.Write("ABC12345678.002/2014/02/28/0005.day", testing::Report5() + "X");
  // Appending one byte makes 0005.day one byte longer than when exported, which gives status 3,
  // and the file is not exported again.
  const Result changed = Increment();
  EXPECT_EQ(changed.status, 3);
  EXPECT_EQ(changed.out.substr(0, changed.out.find('\n')),
            "changed\tABC12345678.002/2014/02/28/0005.day\texported with " +
                std::to_string(testing::Report5().size()) + " bytes, now " +
                std::to_string(testing::Report5().size() + 1));
  EXPECT_NE(changed.out.find("nothing new to export"), std::string::npos);

  // A run cut short after its DONE (the list not yet written), one cut short before it.
  const std::string listed = Listed();
  // Drops the list's last line: for "a\nb\n", rfind('\n', 2) is 1 and substr(0, 2) leaves "a\n".
  out.Write("exported.tsv", listed.substr(0, listed.rfind('\n', listed.size() - 2) + 1));
  // A batch folder without DONE, as a run cut short before completing would leave it.
  out.Write("batch-19990101-000000/documents.csv", "half");
  // Status 3 again, because 0005.day still differs from what was exported.
  EXPECT_EQ(Increment().status, 3);
  // The next run lists the complete batch's day file again, restoring the list, and removes the
  // incomplete batch.
  EXPECT_EQ(Listed(), listed) << "the complete batch's day file is listed again";
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "batch-19990101-000000"));
}

// A workbook that cannot be created: the program's message, and not a word of the library's own.
TEST_F(CliTest, AWorkbookThatCannotBeCreatedIsTheProgramsMessageAlone) {
  const testing::TempFolder outside;
  const std::string nowhere = (outside.Path() / "no" / "such.xlsx").string();
  ::testing::internal::CaptureStderr();
  const Result failed = Run({"stats", "FOLDER", "--by", "month", "--xlsx", nowhere});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(failed.status, 1);
  // The exact message is checked only when XlsxAvailable() is true; status 1 is expected in either
  // case.
  if (XlsxAvailable()) {
    EXPECT_EQ(failed.FirstErrorLine(),
              "Cannot create file \"" + nowhere + "\". No such file or directory");
  }
}

TEST_F(CliTest, ReportSelectionsWithoutReports) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {{"report", "FOLDER", "--by", "month", "--month", "2014/05"}, 0, "BRAK\u00A0RAPORTÓW\n"},
      {{"report", "FOLDER", "--ecr", "XYZ 00000001", "--by", "numbers"}, 0, "BRAK\u00A0RAPORTÓW\n"},
      {{"report", "FOLDER", "--ecr", "XYZ 00000001", "--by", "month"}, 0, ""},
      {{"report", "FOLDER", "--by", "numbers", "--from", "7", "--to", "7"},
       1,
       "Report 7 is not closed yet (its day file has no daily report)\n"},
      {{"report", "FOLDER", "--by", "numbers", "--from", "8", "--to", "60"},
       0,
       "BRAK\u00A0RAPORTÓW\n"},
      {{"report", "FOLDER", "--by", "numbers", "--from", "6", "--to", "5", "--short"},
       1,
       "Incorrect numbers of reports!\n"},
      {{"report", "FOLDER", "--from", "02.03.2014", "--to", "01.03.2014", "--short"},
       1,
       "Incorrect period!\n"},
      {{"report", "FOLDER", "--from", "02.03.2014", "--to", "01.03.2014"},
       1,
       "Incorrect period!\n"},
  };
  for (const auto& c : cases) {
    const Result result = Run(c.args);
    EXPECT_EQ(result.status, c.status) << c.args.back();
    EXPECT_EQ(result.err, c.err) << c.args.back();
    EXPECT_EQ(result.out, "") << c.args.back();
  }
  // Under --encoding cp1250 the message on standard error is in Windows-1250 as well and ends with
  // CR LF.
  EXPECT_EQ(
      Run({"--encoding", "cp1250", "report", "FOLDER", "--by", "month", "--month", "2014/05"}).err,
      "BRAK\xA0RAPORT\xD3W\r\n");
}

}  // namespace
}  // namespace ej::cli
