/*
 * Writes one sample table, and a copy of it that reports varying columns, in every format and
 * encoding, and compares the output byte for byte. The expected rows are written once in UTF-8.
 * The Windows-1250 cases convert them with Utf8ToCp1250, so the two encodings differ only in their
 * bytes and line ends. JSON is expected the same under both encodings.
 */
#include "output/table_writers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "common/cp1250.h"

namespace ej {
namespace {

// Two rows of every kind of cell, the second one empty but for its text.
class SampleTable : public TableSource {
 public:
  const std::vector<Column>& Columns() const override {
    // A function-local static, so the returned reference stays valid after the call.
    static const std::vector<Column> kColumns = {
        {"name", CellKind::kText},     {"count", CellKind::kInteger},
        {"amount", CellKind::kAmount}, {"quantity", CellKind::kQuantity},
        {"date", CellKind::kDate},     {"time", CellKind::kTime}};
    return kColumns;
  }
  size_t RowCount() const override { return 2; }
  Cell At(size_t row, size_t column) const override {
    if (column == 0) return Cell::OfText(Utf8ToCp1250(row == 0 ? "SER \"ŻÓŁTY\", 1kg" : "a\tb"));
    // Every other cell of row 1 is empty, to show how each format writes an empty cell.
    if (row == 1) return Cell::None();
    switch (column) {
      case 1:
        return Cell::OfInteger(-7);
      case 2:
        return Cell::OfAmount(ParseAmount("44.456"));
      case 3:
        // The quantity column gets an amount cell; 1.5 is expected to print as 1.5, not with fixed
        // decimals.
        return Cell::OfAmount(ParseAmount("1.5"));
      case 4:
        return Cell::OfDate(DateTime::FromDate(2014, 3, 29));
      default:
        // 8 * 60 + 5 minutes is expected as 08:05.
        return Cell::OfTime(8 * 60 + 5);
    }
  }
};

// The same table whose columns vary with the request, as the statistics' do.
class VaryingTable : public SampleTable {
 public:
  bool ColumnsVary() const override { return true; }
};

TEST(TableWritersTest, TextCsvAndJson) {
  const SampleTable table;
  const VaryingTable varying;
  // Text cells are separated by tabs, and each UTF-8 row ends with LF. The five empty cells of row
  // 1 still leave their five tabs after "a\tb".
  const std::string textRows =
      "SER \"ŻÓŁTY\", 1kg\t-7\t44.46\t1.5\t29.03.2014\t08:05\na\tb\t\t\t\t\t\n";
  // A field with a quote or a comma is quoted and its quotes doubled. The tab in row 1 does not
  // cause quoting.
  const std::string csvRows =
      "\"SER \"\"ŻÓŁTY\"\", 1kg\",-7,44.46,1.5,29.03.2014,08:05\r\na\tb,,,,,\r\n";
  const std::string jsonRows =
      "{\"name\":\"SER \\\"ŻÓŁTY\\\", 1kg\",\"count\":-7,\"amount\":44.46,\"quantity\":1.5,"
      "\"date\":\"2014-03-29\",\"time\":\"08:05\"}\n"
      "{\"name\":\"a\\u0009b\",\"count\":null,\"amount\":null,\"quantity\":null,\"date\":null,"
      "\"time\":null}\n";
  // The header is ASCII, so it has the same bytes in both encodings and is not converted.
  const std::string header = "name,count,amount,quantity,date,time\r\n";
  const struct {
    const char* what;
    const TableSource& table;
    TableFormat format;
    TextEncoding encoding;
    std::string expected;
  } cases[] = {
      {"text in UTF-8", table, TableFormat::kText, TextEncoding::kUtf8, textRows},
      {"text in the journal's bytes", table, TableFormat::kText, TextEncoding::kCp1250,
       Utf8ToCp1250("SER \"ŻÓŁTY\", 1kg\t-7\t44.46\t1.5\t29.03.2014\t08:05\r\na\tb\t\t\t\t\t\r\n")},
      {"text of varying columns names them first", varying, TableFormat::kText, TextEncoding::kUtf8,
       "name\tcount\tamount\tquantity\tdate\ttime\n" + textRows},
      {"CSV: a header, quoted fields, CR LF", table, TableFormat::kCsv, TextEncoding::kUtf8,
       header + csvRows},
      {"CSV in the journal's bytes", varying, TableFormat::kCsv, TextEncoding::kCp1250,
       header + Utf8ToCp1250(csvRows)},
      {"JSON: one object a line, null for an empty cell", table, TableFormat::kJson,
       TextEncoding::kUtf8, jsonRows},
      {"JSON is UTF-8 whatever the encoding, without a header", varying, TableFormat::kJson,
       TextEncoding::kCp1250, jsonRows},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    WriteTable(c.table, out, c.format, c.encoding);
    EXPECT_EQ(out.str(), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace ej
