// ejcli audit on a generated journal (one register, one card of six days, the last still open)
// with one defect put in at a time: each gives exactly its findings and exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "cli/commands.h"
#include "common/cp1250.h"
#include "common/text.h"
#include "generator/journal_generator.h"
#include "journal/line_readers.h"
#include "testing/temp_folder.h"

namespace ej::cli {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;  // a day file's lines, Windows-1250

// The card folder the "tiny" preset generates; ejcli reports it as register "ABC 12345678" and
// card "001", which Audit checks on every line.
constexpr const char* kCard = "ABC12345678.001";

// A finding as ejcli prints it, without the register and card: severity, check, file, detail.
struct Finding {
  std::string Severity;
  std::string Check;
  std::string File;
  std::string Detail;
  // Defaulted equality lets EXPECT_EQ compare whole vectors of findings, and the operator<< below
  // prints any mismatch readably.
  bool operator==(const Finding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Finding& f) {
  return out << f.Severity << " " << f.Check << " " << f.File << ": " << f.Detail;
}

// The file name of the day file of report `number` in the day folder, as a finding names it.
std::string DayFile(const std::string& day, int number) {
  std::string digits = std::to_string(number);
  // Pads to four digits, so report 6 becomes "0006" and the path ".../2014/03/07/0006.day".
  digits.insert(0, 4 - digits.size(), '0');
  return std::string(kCard) + "/2014/03/" + day + "/" + digits + ".day";
}

// The generated card's last day has no daily report, so an audit of an unchanged copy ends with
// this notice; the tests expect it as the final finding.
const Finding kOpenLastDay = {"notice", "report-date", DayFile("07", 6),
                              "the card's last day is still open: report 0006 is not closed yet "
                              "(its day file has no daily report)"};

class AuditCommandTest : public ::testing::Test {
 protected:
  // Generates the journal once for the suite; each test's constructor copies it into its own
  // folder, so one test's edits never reach another.
  static void SetUpTestSuite() {
    clean = new testing::TempFolder();
    generator::GenerateReportFolder(clean->Path(), *generator::PresetOptions("tiny"));
  }
  static void TearDownTestSuite() { delete clean; }

  AuditCommandTest() { folder.CopyFrom(clean->Path()); }

  fs::path PathOf(const std::string& day, int number) const {
    return folder.Path() / DayFile(day, number);
  }

  Lines Read(const fs::path& path) const {
    Lines lines;
    const std::string text = testing::ReadBytes(path);
    for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
    return lines;
  }

  // Writes each line back with a "\r\n" ending and resolves the path against the test's folder.
  void Write(const fs::path& path, const Lines& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    folder.Write(path.lexically_relative(folder.Path()), text);
  }

  // Reads, edits and rewrites one day file in place; the lambda sees its lines in Windows-1250.
  void Change(const std::string& day, int number, const std::function<void(Lines&)>& change) {
    Lines lines = Read(PathOf(day, number));
    change(lines);
    Write(PathOf(day, number), lines);
  }

  struct Result {
    int Status;
    std::vector<Finding> Findings;
  };

  // Runs "audit FOLDER" plus `more`, with stderr discarded, and splits each stdout line of the
  // text format on tabs into six fields; the first two must name the one generated card.
  Result Audit(std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"audit", folder.Path().string()};
    args.insert(args.end(), more.begin(), more.end());
    std::ostringstream out, err;
    Result result{cli::Run(args, out, err), {}};
    const std::string text = out.str();
    for (std::string_view line : SplitLines(text)) {
      std::vector<std::string> fields;
      size_t start = 0;
      // Takes each field before a tab; the text after the last tab becomes the sixth field at the
      // next step.
      for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1)
        fields.emplace_back(line.substr(start, tab - start));
      fields.emplace_back(line.substr(start));
      EXPECT_EQ(fields.size(), 6u) << line;
      EXPECT_EQ(fields[0] + "\t" + fields[1], "ABC 12345678\t001");
      result.Findings.push_back({fields[2], fields[3], fields[4], fields[5]});
    }
    return result;
  }

  testing::TempFolder folder;
  static testing::TempFolder* clean;
};

testing::TempFolder* AuditCommandTest::clean = nullptr;

// Where the printouts of a day file start (two seller lines above each NIP line), and the
// daily report's printout last.
std::vector<size_t> PrintoutStarts(const Lines& lines) {
  std::vector<size_t> starts;
  for (size_t i = 2; i < lines.size(); ++i) {
    if (Trim(lines[i]).starts_with("NIP:")) starts.push_back(i - 2);
  }
  return starts;
}

// The fourth line of a printout ends with its printout number; the fifth holds its title.
int PrintoutNumberAt(const Lines& lines, size_t start) { return TrailingInteger(lines[start + 3]); }

std::string Title(const Lines& lines, size_t start) { return std::string(Trim(lines[start + 4])); }

// The amount ending a line, moved by `cents`, and the line kept 42 wide.
std::string Moved(const std::string& line, int cents, const std::string& tail) {
  const std::string_view head = std::string_view(line).substr(0, line.size() - tail.size());
  const size_t blank = head.find_last_of(' ');
  const std::string amount(head.substr(blank + 1));
  // Raw() / 100 is taken as whole cents here, so the amount is assumed to be stored with two more
  // decimal places.
  const int64_t value = ParseAmount(amount).Raw() / 100 + cents;
  const std::string moved = std::to_string(value / 100) + "." + (value % 100 < 10 ? "0" : "") +
                            std::to_string(value % 100);
  std::string left(head.substr(0, blank));
  while (!left.empty() && left.back() == ' ') left.pop_back();
  const size_t used = left.size() + moved.size() + tail.size();
  return left + std::string(used < 42 ? 42 - used : 1, ' ') + moved + tail;
}

TEST_F(AuditCommandTest, ACleanJournalHasOnlyItsOpenLastDay) {
  const Result result = Audit();
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(result.Findings, std::vector<Finding>{kOpenLastDay});
}

// Two registers of two cards each, each card with a service visit that restarts its report
// numbers: notices, and no error.
TEST(AuditServiceVisitTest, CleanJournalsWithServiceVisitsHaveNoError) {
  testing::TempFolder journal;
  generator::GenerateReportFolder(journal.Path(), *generator::PresetOptions("small-service"));
  std::ostringstream out, err;
  EXPECT_EQ(cli::Run({"audit", journal.Path().string(), "--ecr", "all"}, out, err), 0);
  const std::string text = out.str();
  EXPECT_EQ(CountOccurrences(text, "\tnotice\treport-number\t"), 4) << text;
  EXPECT_EQ(CountOccurrences(text, "\terror\t"), 0) << text;
}

// Deletes one receipt copy from the day of 03.03 and collects the VAT letter of each of its
// "SPRZEDAŻ OPODATKOWANA" lines. The audit should report the gap in printout numbers, then one
// day-totals finding per collected letter, in the same order.
TEST_F(AuditCommandTest, AReceiptRemoved) {
  int removed = 0;
  std::vector<std::string> letters;
  Change("03", 2, [&](Lines& lines) {
    const std::vector<size_t> starts = PrintoutStarts(lines);
    // Starting at 1 leaves a printout before the removed one, so "removed - 1" exists; the daily
    // report comes last, so starts[k + 1] exists.
    size_t k = 1;
    while (Title(lines, starts[k]) != "PARAGON FISKALNY - KOPIA") ++k;
    removed = PrintoutNumberAt(lines, starts[k]);
    for (size_t i = starts[k]; i < starts[k + 1]; ++i) {
      // The prefix is converted because the file bytes are Windows-1250; the letter is the last
      // non-blank character of the first 24 columns.
      if (lines[i].starts_with(Utf8ToCp1250("SPRZEDAŻ OPODATKOWANA ")))
        letters.push_back(std::string(1, Trim(lines[i].substr(0, 24)).back()));
    }
    lines.erase(lines.begin() + static_cast<ptrdiff_t>(starts[k]),
                lines.begin() + static_cast<ptrdiff_t>(starts[k + 1]));
  });
  const Result result = Audit();
  // Status 3 is the exit status for a finding of severity error.
  EXPECT_EQ(result.Status, 3);
  ASSERT_EQ(result.Findings.size(), 2 + letters.size());
  EXPECT_EQ(result.Findings[0],
            (Finding{"error", "printout-number", DayFile("03", 2),
                     "printout " + std::to_string(removed) + " is missing: printout " +
                         std::to_string(removed + 1) + " follows printout " +
                         std::to_string(removed - 1)}));
  for (size_t i = 0; i < letters.size(); ++i) {
    const Finding& totals = result.Findings[1 + i];
    EXPECT_EQ(totals.Check, "day-totals");
    EXPECT_TRUE(totals.Detail.starts_with("VAT letter " + letters[i] + ":")) << totals;
  }
  EXPECT_EQ(result.Findings.back(), kOpenLastDay);
}

// Removing the day file of report 0003 leaves a gap in both counters. Both errors are charged to
// the next day file, 0004, which spans the whole removed printout range.
TEST_F(AuditCommandTest, ADayFileRemoved) {
  const Lines gone = Read(PathOf("04", 3));
  const std::vector<size_t> starts = PrintoutStarts(gone);
  const int first = PrintoutNumberAt(gone, starts.front());
  const int last = PrintoutNumberAt(gone, starts.back());
  fs::remove(PathOf("04", 3));
  const Result result = Audit();
  EXPECT_EQ(result.Status, 3);
  EXPECT_EQ(
      result.Findings,
      (std::vector<Finding>{{"error", "report-number", DayFile("05", 4),
                             "report 0003 is missing: report 0004 follows report 0002"},
                            {"error", "printout-number", DayFile("05", 4),
                             "printouts " + std::to_string(first) + " to " + std::to_string(last) +
                                 " are missing: printout " + std::to_string(last + 1) +
                                 " follows printout " + std::to_string(first - 1)},
                            kOpenLastDay}));
}

// Picks a receipt without discount, margin or "#" lines, so its sale lines should add up to its
// total, and raises its first sale line by 1.00 without touching the total.
TEST_F(AuditCommandTest, ASaleLineChangedWithoutItsTotal) {
  std::string id, total;
  int printout = 0;
  char letter = 0;
  Change("03", 2, [&](Lines& lines) {
    const std::vector<size_t> starts = PrintoutStarts(lines);
    for (size_t k = 0; k + 1 < starts.size() && id.empty(); ++k) {
      if (Title(lines, starts[k]) != "PARAGON FISKALNY - KOPIA") continue;
      size_t item = 0, sum = 0;
      bool adjusted = false;
      for (size_t i = starts[k] + 5; i < starts[k + 1]; ++i) {
        const std::string_view t = Trim(lines[i]);
        adjusted |=
            t.starts_with("RABAT") || t.starts_with(Utf8ToCp1250("MARŻA")) || t.starts_with("#");
        // A sale line is 42 wide with a blank in column 40, so column 41 holds its VAT letter.
        if (item == 0 && lines[i].size() == 42 && lines[i][40] == ' ') item = i;
        if (t.starts_with("S U M A")) sum = i;
      }
      if (adjusted || item == 0 || sum == 0) continue;
      letter = lines[item].back();
      lines[item] = Moved(lines[item], 100, std::string(" ") + letter);
      total = std::string(LastWord(Trim(lines[sum])));
      // The receipt id is the first ten characters of the line after "S U M A", or of the line
      // after that when an item-count line comes between.
      id = lines[sum + 1].substr(0, 10) == Utf8ToCp1250("ILOŚĆ ARTY")
               ? lines[sum + 2].substr(0, 10)
               : lines[sum + 1].substr(0, 10);
      printout = PrintoutNumberAt(lines, starts[k]);
    }
  });
  ASSERT_FALSE(id.empty()) << "a receipt without adjustments on the day";
  const Result result = Audit();
  EXPECT_EQ(result.Status, 3);
  ASSERT_EQ(result.Findings.size(), 3u);
  // The audit should see the old total plus 1.00; a total of "12.34" becomes 1334 cents and reads
  // "13.34".
  const int64_t cents = ParseAmount(total).Raw() / 100 + 100;
  EXPECT_EQ(result.Findings[0],
            (Finding{"error", "receipt-total", DayFile("03", 2),
                     "receipt " + id + " (printout " + std::to_string(printout) +
                         "): its sale lines add up to " + std::to_string(cents / 100) + "." +
                         (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100) +
                         ", its total line reads " + total}));
  EXPECT_EQ(result.Findings[1].Check, "day-totals");
  EXPECT_TRUE(result.Findings[1].Detail.starts_with(std::string("VAT letter ") + letter + ":"));
  EXPECT_EQ(result.Findings[2], kOpenLastDay);
}

// Dates report 0004 on 03.03.2014, before report 0003 of 04.03.2014. The file writes dates as
// dd-mm-yyyy, while the finding writes dd.mm.yyyy.
TEST_F(AuditCommandTest, AReportDatedBeforeTheOneBefore) {
  Change("05", 4, [](Lines& lines) {
    for (std::string& line : lines) {
      if (line.starts_with("05-03-2014") && line.ends_with("Nr 0004"))
        line.replace(0, 10, "03-03-2014");
    }
  });
  const Result result = Audit();
  EXPECT_EQ(result.Status, 3);
  EXPECT_EQ(result.Findings,
            (std::vector<Finding>{{"error", "report-date", DayFile("05", 4),
                                   "report 0004 of 03.03.2014 is dated before report 0003 of "
                                   "04.03.2014"},
                                  kOpenLastDay}));
}

// Raising the VAT amount of letter A on the daily report by 0.05 leaves it out of step with the
// day's receipts, and the audit reports it as a day-vat error.
TEST_F(AuditCommandTest, AVatAmountChanged) {
  Change("03", 2, [](Lines& lines) {
    for (std::string& line : lines) {
      if (line.starts_with("KWOTA PTU A")) line = Moved(line, 5, "");
    }
  });
  const Result result = Audit();
  EXPECT_EQ(result.Status, 3);
  ASSERT_EQ(result.Findings.size(), 2u);
  EXPECT_EQ(result.Findings[0].Check, "day-vat");
  EXPECT_EQ(result.Findings[0].File, DayFile("03", 2));
  EXPECT_TRUE(
      result.Findings[0].Detail.starts_with("VAT letter A (22.00 %): the daily report's VAT is"))
      << result.Findings[0];
  EXPECT_EQ(result.Findings[1], kOpenLastDay);
}

// A service visit from the fifth of March: report numbers and the printout counter start again.
TEST_F(AuditCommandTest, CountersResetByAServiceVisit) {
  // The first printout number of day 05 becomes printout 1 after renumbering.
  const int reset =
      PrintoutNumberAt(Read(PathOf("05", 4)), PrintoutStarts(Read(PathOf("05", 4)))[0]);
  const int before = [&] {
    const Lines lines = Read(PathOf("04", 3));
    return PrintoutNumberAt(lines, PrintoutStarts(lines).back());
  }();
  for (const auto& [day, number] : {std::pair{"05", 4}, {"06", 5}, {"07", 6}}) {
    Change(day, number, [&](Lines& lines) {
      for (const size_t start : PrintoutStarts(lines)) {
        std::string& line = lines[start + 3];
        // Shifts the numbers so that day 05's first printout becomes 1; for example, with reset
        // 40, printout 42 becomes 3.
        const std::string renumbered = std::to_string(PrintoutNumberAt(lines, start) - reset + 1);
        // Keeps the first ten columns and right-aligns the new number in the remaining 32, so the
        // line stays 42 wide.
        line = line.substr(0, 10) + std::string(32 - renumbered.size(), ' ') + renumbered;
      }
    });
    // Renaming 0004, 0005 and 0006 to 0001, 0002 and 0003 makes the report numbers restart after
    // day 04 as well.
    fs::rename(PathOf(day, number), PathOf(day, number - 3));
  }
  const Result result = Audit();
  // Both counters going back match a service visit, so the audit gives notices only and exit
  // status 0.
  EXPECT_EQ(result.Status, 0);
  EXPECT_EQ(
      result.Findings,
      (std::vector<Finding>{
          {"notice", "report-number", DayFile("05", 1),
           "report 0001 follows report 0003: the counter went back"},
          {"notice", "printout-number", DayFile("05", 1),
           "printout 1 follows printout " + std::to_string(before) + ": the counter went back"},
          {"notice", "report-date", DayFile("07", 3),
           "the card's last day is still open: report 0003 is not closed yet (its day file "
           "has no daily report)"}}));
}

// Cutting day 04 at its last printout removes its daily report. Report 0003 then stays open
// although later days follow, and the daily report's printout number leaves a gap before day 05.
TEST_F(AuditCommandTest, ADayWithoutItsDailyReport) {
  int report = 0;
  Change("04", 3, [&](Lines& lines) {
    const size_t start = PrintoutStarts(lines).back();
    report = PrintoutNumberAt(lines, start);
    lines.resize(start);
  });
  const Result result = Audit();
  EXPECT_EQ(result.Status, 3);
  EXPECT_EQ(
      result.Findings,
      (std::vector<Finding>{
          {"error", "report-date", DayFile("04", 3),
           "report 0003 is not closed (its day file has no daily report), yet later days "
           "follow it"},
          {"error", "printout-number", DayFile("05", 4),
           "printout " + std::to_string(report) + " is missing: printout " +
               std::to_string(report + 1) + " follows printout " + std::to_string(report - 1)},
          kOpenLastDay}));
}

TEST_F(AuditCommandTest, TablesAndUsage) {
  std::ostringstream out, err;
  // The csv format writes a header row and ends rows with "\r\n"; json writes one object per line.
  EXPECT_EQ(cli::Run({"audit", folder.Path().string(), "--format", "csv"}, out, err), 0);
  EXPECT_EQ(out.str(),
            "register,card,severity,check,file,detail\r\n"
            "ABC 12345678,001,notice,report-date," +
                kOpenLastDay.File + "," + kOpenLastDay.Detail + "\r\n");
  out.str("");
  EXPECT_EQ(
      cli::Run({"audit", folder.Path().string(), "--format", "json", "--ecr", "all"}, out, err), 0);
  EXPECT_EQ(out.str(),
            "{\"register\":\"ABC 12345678\",\"card\":\"001\",\"severity\":\"notice\","
            "\"check\":\"report-date\",\"file\":\"" +
                kOpenLastDay.File + "\",\"detail\":\"" + kOpenLastDay.Detail + "\"}\n");
  // An unknown --format is a usage error (status 2); a folder that does not exist gives status 1.
  EXPECT_EQ(cli::Run({"audit", folder.Path().string(), "--format", "xml"}, out, err), 2);
  EXPECT_EQ(cli::Run({"audit", (folder.Path() / "none").string()}, out, err), 1);
}

}  // namespace
}  // namespace ej::cli
