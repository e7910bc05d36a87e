// ejcli stats on generated journals: the month rows add up what the month's periodic report adds
// up, to the grosz, on every card whose report numbers follow the dates.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "cli/commands.h"
#include "common/amount.h"
#include "common/cp1250.h"
#include "common/text.h"
#include "generator/journal_generator.h"
#include "testing/temp_folder.h"

namespace ej::cli {
namespace {

// Exit status and the lines printed to standard output; standard error is discarded.
struct Output {
  int Status;
  std::vector<std::string> Lines;
};

// Puts a fixed encoding and a fixed clock before each command, so output is Windows-1250 bytes and
// does not depend on the current time.
Output Ejcli(std::vector<std::string> args) {
  std::ostringstream out, err;
  args.insert(args.begin(), {"--encoding", "cp1250", "--now", "12.12.2026 09:05"});
  const int status = cli::Run(args, out, err);
  Output output{status, {}};
  const std::string text = out.str();
  for (std::string_view line : SplitLines(text)) output.Lines.emplace_back(line);
  return output;
}

// Splits on tabs and keeps empty fields: "a\t\tb" gives three fields, and a line with no tab gives
// one.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The figures of a periodic report's summaries added up, by the names stats gives them: one
// summary ("ŁĄCZNY RAPORT OKRESOWY") for each stretch of one currency.
std::map<std::string, std::string> SummaryOf(const std::vector<std::string>& report) {
  std::map<std::string, Amount> sums;
  bool inSummary = false;
  for (const std::string& line : report) {
    // The heading line turns summing on and the "OBOWIĄZUJE OD" line turns it off again, so the
    // figures of every summary in the report add up.
    if (Trim(line) == Utf8ToCp1250("ŁĄCZNY RAPORT OKRESOWY")) inSummary = true;
    if (!inSummary) continue;
    const Amount value = ParseAmount(LastWord(line));
    for (const char* prefix : {"SPRZED.OPOD.PTU ", "SPRZED.ZW.PTU "}) {
      // The key is the VAT letter that follows the prefix, so "SPRZED.OPOD.PTU A ..." adds to
      // sales_A. Taxed and exempt lines share the same keys.
      if (line.starts_with(prefix)) sums[std::string("sales_") + line[strlen(prefix)]] += value;
    }
    // "KWOTA PTU " is 10 characters long, so line[10] is the letter.
    if (line.starts_with("KWOTA PTU ")) sums[std::string("vat_") + line[10]] += value;
    if (line.starts_with(Utf8ToCp1250("ILOŚĆ PARAGONÓW"))) sums["receipts"] += value;
    if (line.starts_with(Utf8ToCp1250("ILOŚĆ ANUL.PARAGONÓW"))) sums["cancelled"] += value;
    if (line.starts_with(Utf8ToCp1250("WARTOŚĆ ANUL.PARAGONÓW"))) sums["cancelled_value"] += value;
    if (line.starts_with(Utf8ToCp1250("OBOWIĄZUJE OD"))) inSummary = false;
  }
  std::map<std::string, std::string> figures;
  for (const auto& [name, sum] : sums) {
    // The two counts print as whole numbers; every other figure prints with 2 decimals, as stats
    // prints them.
    const bool count = name == "receipts" || name == "cancelled";
    figures[name] = FormatAmount(sum, count ? 0 : 2);
  }
  return figures;
}

// Every month of every card: the stats row's figures are the periodic report's (a letter the
// report does not print has no sales).
void ExpectMonthsAgree(const std::string& folder) {
  // Each line of the cards output names a register and a card as its first two tab fields.
  const Output cards = Ejcli({"cards", folder});
  ASSERT_EQ(cards.Status, 0);
  size_t months = 0;
  for (const std::string& card : cards.Lines) {
    const std::vector<std::string> ids = Fields(card);
    const std::vector<std::string> select = {"--ecr", ids[0], "--card", ids[1]};
    std::vector<std::string> stats = {"stats", folder, "--by", "month"};
    stats.insert(stats.end(), select.begin(), select.end());
    const Output rows = Ejcli(stats);
    ASSERT_EQ(rows.Status, 0);
    const std::vector<std::string> names = Fields(rows.Lines.at(0));
    for (size_t r = 1; r < rows.Lines.size(); ++r) {
      const std::vector<std::string> row = Fields(rows.Lines[r]);
      // Joins the year (characters 0 to 3) and the month (characters 5 and 6) of the row's first
      // field with '/', the form --month takes.
      const std::string month = row[0].substr(0, 4) + "/" + row[0].substr(5, 2);
      std::vector<std::string> report = {"report", folder, "--by", "month", "--month", month};
      report.insert(report.end(), select.begin(), select.end());
      const std::map<std::string, std::string> summary = SummaryOf(Ejcli(report).Lines);
      for (size_t c = 1; c < names.size(); ++c) {
        // The sales and vat totals have no key in SummaryOf's map, which holds these figures per
        // letter, so they are skipped.
        if (names[c] == "sales" || names[c] == "vat") continue;
        const auto printed = summary.find(names[c]);
        // A letter the report never prints is expected to show zero sales.
        const std::string expected = printed != summary.end() ? printed->second : "0.00";
        EXPECT_EQ(row[c], expected) << card << " " << month << " " << names[c];
      }
      ++months;
    }
  }
  // Makes sure enough months were compared that the test cannot pass on an empty result.
  EXPECT_GE(months, 4u);
}

// Runs on the sample journal and on two generated folders with 40 days per card, so each card
// spans more than one month.
TEST(StatsCommandTest, MonthsAgreeWithThePeriodicReports) {
  ExpectMonthsAgree(EJ_SAMPLE_JOURNAL);
  for (const uint64_t seed : {5u, 11u}) {
    testing::TempFolder folder;
    generator::GeneratorOptions options = *generator::PresetOptions("small");
    options.Seed = seed;
    options.DaysPerCard = 40;
    generator::GenerateReportFolder(folder.Path(), options);
    ExpectMonthsAgree(folder.Path().string());
  }
}

// Usage errors exit with status 2. A from date after the to date exits with status 1.
TEST(StatsCommandTest, UsageAndErrors) {
  EXPECT_EQ(Ejcli({"stats", EJ_SAMPLE_JOURNAL}).Status, 2) << "--by is needed";
  EXPECT_EQ(Ejcli({"stats", EJ_SAMPLE_JOURNAL, "--by", "week"}).Status, 2);
  EXPECT_EQ(Ejcli({"stats", EJ_SAMPLE_JOURNAL, "--by", "item", "--top", "0"}).Status, 2);
  EXPECT_EQ(Ejcli({"stats", EJ_SAMPLE_JOURNAL, "--by", "day", "--from", "02.04.2014", "--to",
                   "01.04.2014"})
                .Status,
            1);
  const Output top =
      Ejcli({"stats", EJ_SAMPLE_JOURNAL, "--by", "item", "--top", "3", "--ecr", "all"});
  // Three items plus the header line.
  EXPECT_EQ(top.Lines.size(), 4u);
  EXPECT_EQ(top.Lines[0], "name\tquantity\tamount");
}

}  // namespace
}  // namespace ej::cli
