/*
 * Turns a TableSource into output. WriteTable hands each cell to a RowWriter according to its
 * column's kind, row after row. TableLines reuses WriteTable in the text format with Windows-1250
 * and splits the bytes back into lines. CellText formats a single cell by the same kinds for
 * display, without a writer. An empty cell goes to RowWriter::Empty, or becomes empty text,
 * whatever its column's kind.
 */
#include "output/table_writers.h"

#include <sstream>
#include <string_view>
#include <vector>

#include "common/format.h"
#include "output/row_writer.h"

namespace ej {
namespace {

// Empty cells reach the writer before the kind is looked at, so the format decides how an empty
// cell looks (in the tests: nothing in text and CSV, null in JSON).
void WriteCell(RowWriter& row, CellKind kind, const Cell& cell) {
  if (cell.Empty) return row.Empty();
  switch (kind) {
    case CellKind::kText:
      return row.Cp1250Text(cell.Text);
    case CellKind::kInteger:
      return row.Integer(cell.Integer);
    case CellKind::kAmount:
      return row.Money(cell.Value);
    case CellKind::kQuantity:
      return row.Quantity(cell.Value);
    case CellKind::kDate:
      return row.JournalDate(cell.Date);
    case CellKind::kIsoDate:
      return row.Date(cell.Date);
    case CellKind::kTime:
      return row.Time(cell.Time);
  }
}

}  // namespace

std::string CellText(const Column& column, const Cell& cell) {
  if (cell.Empty) return {};
  switch (column.Kind) {
    case CellKind::kText:
      return cell.Text;
    case CellKind::kInteger:
      return std::to_string(cell.Integer);
    case CellKind::kAmount:
      // Amounts are shown with two decimals.
      return FormatAmount(cell.Value, 2);
    case CellKind::kQuantity: {
      char text[kMaxAmountText];
      return std::string(text, WriteQuantity(cell.Value, text));
    }
    case CellKind::kDate:
      return FormatDateTime("dd.MM.yyyy", cell.Date);
    case CellKind::kIsoDate:
      return FormatDateTime("yyyy-MM-dd", cell.Date);
    case CellKind::kTime:
      // Time is in minutes since midnight: 8 * 60 + 5 = 485 gives 485 / 60 = 8 and 485 % 60 = 5,
      // so "08:05".
      return Format("%.2d:%.2d", {cell.Time / 60, cell.Time % 60});
  }
  return {};
}

std::vector<std::string> TableLines(const TableSource& table) {
  std::ostringstream text;
  WriteTable(table, text, TableFormat::kText, TextEncoding::kCp1250);
  std::vector<std::string> lines;
  const std::string bytes = text.str();
  size_t start = 0;
  // Each line ends at its CR LF, and the next search starts just past it. After the last row's CR
  // LF, find fails and no empty piece is added.
  for (size_t end = 0; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  return lines;
}

void WriteTable(const TableSource& table, std::ostream& out, TableFormat format,
                TextEncoding encoding) {
  const std::vector<Column>& columns = table.Columns();
  std::vector<std::string_view> names;
  for (const Column& column : columns) names.push_back(column.Name);
  // The column names are given to the writer once, before any row. ColumnsVary decides whether a
  // text table starts with a header line.
  RowWriter rows(out, format, encoding, names, table.ColumnsVary());
  for (size_t row = 0; row < table.RowCount(); ++row) {
    for (size_t column = 0; column < columns.size(); ++column) {
      WriteCell(rows, columns[column].Kind, table.At(row, column));
    }
    // Ends the row after all its cells, in the way the format ends a row.
    rows.End();
  }
}

}  // namespace ej
