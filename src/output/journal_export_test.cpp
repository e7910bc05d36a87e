/*
 * Checks ExportJournal on the search card fixture: the row counts, the CSV header and sample rows
 * of each table, the JSON lines form, and which files it replaces or refuses to write.
 */
#include "output/journal_export.h"

#include <gtest/gtest.h>

#include "common/journal_error.h"
#include "common/text.h"
#include "testing/search_card.h"

namespace ej {
namespace {

namespace fs = std::filesystem;

// Index 0 of a CSV file is its header, so documents[n] is the nth row.
std::vector<std::string> LinesOf(const fs::path& file) {
  const std::string text = testing::ReadBytes(file);
  std::vector<std::string> lines;
  for (std::string_view line : SplitLines(text)) lines.emplace_back(line);
  return lines;
}

TEST(JournalExportTest, TheFourTablesOfTheSearchCard) {
  testing::SearchCard card;
  testing::TempFolder out;
  const ExportCounts counts =
      *ExportJournal(card.selector, CardScope::kCard, {0, 0}, out.Path(), TableFormat::kCsv);
  EXPECT_EQ(counts.Documents, 10u) << "eight documents and the two daily reports";
  EXPECT_EQ(counts.SaleLines, 11u) << "the non-fiscal document has none";
  EXPECT_EQ(counts.DailyReports, 2u);
  EXPECT_EQ(counts.VatRates, 6u);
  const std::vector<std::string> documents = LinesOf(out.Path() / "documents.csv");
  ASSERT_EQ(documents.size(), 11u);
  EXPECT_EQ(documents[0],
            "register,card,report,day_file,position,kind,date,time,id,receipt_number,total");
  EXPECT_EQ(documents[1],
            "ABC 12345678,001,5,ABC12345678.001/2014/02/28/0005.day,1,receipt,2014-02-28,12:34,"
            "000001/001,1,9.99");
  // The third row of the first day file is its report document: two receipts take positions 1 and
  // 2, and time, receipt number and total are empty.
  EXPECT_EQ(documents[3],
            "ABC 12345678,001,5,ABC12345678.001/2014/02/28/0005.day,3,report,2014-02-28,,"
            "0005/28.02.2014,,");
  // A cancelled document has no receipt number yet keeps its total.
  EXPECT_EQ(documents[6],
            "ABC 12345678,001,6,ABC12345678.001/2014/03/01/0006.day,3,cancelled,2014-03-01,,"
            "0077/01032014,,2.99");
  const std::vector<std::string> lines = LinesOf(out.Path() / "sale_lines.csv");
  EXPECT_EQ(lines[8], "ABC 12345678,001,ABC12345678.001/2014/03/01/0006.day,2,2,MLEKO,A,2.5,7.48");
  EXPECT_EQ(lines[9], "ABC 12345678,001,ABC12345678.001/2014/03/01/0006.day,3,1,MLEKO,A,1,2.99")
      << "the cancelled receipt's line";
  EXPECT_EQ(LinesOf(out.Path() / "vat_rates.csv")[3],
            "ABC 12345678,001,ABC12345678.001/2014/02/28/0005.day,C,0.00,1");
  // After the date come seven sales amounts, then seven VAT amounts: 20.00 of sales under the
  // first letter and 3.74 of VAT under the second.
  EXPECT_EQ(LinesOf(out.Path() / "daily_reports.csv")[1],
            "ABC 12345678,001,5,ABC12345678.001/2014/02/28/0005.day,2014-02-28,20.00,0.00,0.00,"
            "0.00,0.00,0.00,0.00,3.74,0.00,0.00,0.00,0.00,0.00,0.00");
}

TEST(JournalExportTest, JsonLinesCarryTheSameKeys) {
  testing::SearchCard card;
  testing::TempFolder out;
  ExportJournal(card.selector, CardScope::kCard, {0, 0}, out.Path(), TableFormat::kJson);
  EXPECT_EQ(LinesOf(out.Path() / "documents.jsonl")[2],
            "{\"register\":\"ABC 12345678\",\"card\":\"001\",\"report\":5,\"day_file\":"
            "\"ABC12345678.001/2014/02/28/0005.day\",\"position\":3,\"kind\":\"report\",\"date\":"
            "\"2014-02-28\",\"time\":null,\"id\":\"0005/28.02.2014\",\"receipt_number\":null,"
            "\"total\":null}");
  // Text comes out as UTF-8 converted from the journal's Windows-1250.
  EXPECT_EQ(LinesOf(out.Path() / "sale_lines.jsonl")[5],
            "{\"register\":\"ABC 12345678\",\"card\":\"001\",\"day_file\":"
            "\"ABC12345678.001/2014/03/01/0006.day\",\"position\":1,\"line\":2,\"name\":"
            "\"MASŁO\",\"vat_letter\":\"B\",\"quantity\":1,\"amount\":6.99}");
}

// The tables of those names are replaced, nothing else in the folder is touched, and nothing is
// ever written into the report folder.
TEST(JournalExportTest, OnlyItsOwnFilesAndNeverTheReportFolder) {
  testing::SearchCard card;
  testing::TempFolder out;
  // A stale table and an unrelated file are placed first, to see which of them the export
  // replaces.
  out.Write("documents.csv", "old");
  out.Write("notes.txt", "mine");
  ExportJournal(card.selector, CardScope::kCard, {0, 0}, out.Path(), TableFormat::kCsv);
  EXPECT_NE(testing::ReadBytes(out.Path() / "documents.csv"), "old");
  EXPECT_EQ(testing::ReadBytes(out.Path() / "notes.txt"), "mine");
  // No partial file remains after a finished export.
  EXPECT_FALSE(fs::exists(out.Path() / "documents.csv.new"));

  // The report folder itself, a folder under it, and one reaching it through ".." must all be
  // refused.
  for (const fs::path& inside : {card.folder.Path(), card.folder.Path() / "export",
                                 card.folder.Path() / "ABC12345678.001" / ".." / "x"}) {
    EXPECT_THROW(ExportJournal(card.selector, CardScope::kCard, {0, 0}, inside, TableFormat::kCsv),
                 JournalError)
        << inside;
  }
  // The refused exports created nothing in the report folder.
  EXPECT_FALSE(fs::exists(card.folder.Path() / "export"));
  EXPECT_FALSE(fs::exists(card.folder.Path() / "documents.csv"));
}

}  // namespace
}  // namespace ej
