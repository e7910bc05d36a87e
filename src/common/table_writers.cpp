/*
 * Renders any TableSource as tab-separated text, as CSV or as JSON lines. CellText turns one cell
 * into Windows-1250 text by its column's kind. Text and CSV build each row from it in journal
 * bytes and convert the whole line only when writing it. JSON converts each name and each text
 * value itself and writes numbers bare. Every writer reads Columns() once, then calls At for each
 * cell row by row, left to right.
 */
#include "common/table_writers.h"

#include "common/cp1250.h"
#include "common/field_quoting.h"
#include "common/format.h"

namespace ej {
namespace {

// WriteQuantity returns how many bytes it wrote, and that count bounds the string.
std::string QuantityText(Amount value) {
  char text[kMaxAmountText];
  return std::string(text, WriteQuantity(value, text));
}

// 485 minutes gives 485 / 60 = 8 and 485 % 60 = 5, written 08:05.
std::string TimeText(uint16_t minutes) { return Format("%.2d:%.2d", {minutes / 60, minutes % 60}); }

// Writes a line of journal text in the encoding, with its line end.
void WriteLine(std::ostream& out, std::string_view line, TextEncoding encoding,
               std::string_view lineEnd) {
  // Only the line's bytes change encoding; the line end is written as given.
  const std::string bytes =
      encoding == TextEncoding::kUtf8 ? Cp1250ToUtf8(line) : std::string(line);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.write(lineEnd.data(), static_cast<std::streamsize>(lineEnd.size()));
}

// CSV passes its own CR LF instead, whatever the encoding.
std::string_view LineEnd(TextEncoding encoding) {
  return encoding == TextEncoding::kUtf8 ? "\n" : "\r\n";
}

std::string CsvField(const std::string& text) {
  if (!NeedsCsvQuotes(text)) return text;
  std::string quoted;
  AppendCsvQuoted(text, quoted);
  return quoted;
}

// A JSON string of journal text, in UTF-8.
std::string JsonString(std::string_view journalText) {
  std::string json;
  AppendJsonString(Cp1250ToUtf8(journalText), json);
  return json;
}

std::string Quoted(std::string text) {
  text.insert(text.begin(), '"');
  text += '"';
  return text;
}

// An empty cell is null whatever its kind. Both date kinds become quoted yyyy-MM-dd. Integers,
// amounts and quantities fall through to CellText and stand bare as numbers.
std::string JsonValue(const Column& column, const Cell& cell) {
  if (cell.Empty) return "null";
  switch (column.Kind) {
    case CellKind::kText:
      return JsonString(cell.Text);
    case CellKind::kDate:
    case CellKind::kIsoDate:
      return Quoted(FormatDateTime("yyyy-MM-dd", cell.Date));
    case CellKind::kTime:
      return Quoted(TimeText(cell.Time));
    default:
      return CellText(column, cell);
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
      return FormatAmount(cell.Value, 2);
    case CellKind::kQuantity:
      return QuantityText(cell.Value);
    case CellKind::kDate:
      return FormatDateTime("dd.MM.yyyy", cell.Date);
    case CellKind::kIsoDate:
      return FormatDateTime("yyyy-MM-dd", cell.Date);
    case CellKind::kTime:
      return TimeText(cell.Time);
  }
  // Reached only for a kind outside the enumeration, and gives an empty field.
  return {};
}

void WriteTableText(const TableSource& table, std::ostream& out, TextEncoding encoding,
                    bool header) {
  const std::vector<Column>& columns = table.Columns();
  std::string line;
  // Names are joined by TAB like the cells, so each name sits over its field.
  if (header) {
    for (size_t column = 0; column < columns.size(); ++column) {
      if (column > 0) line += '\t';
      line += columns[column].Name;
    }
    WriteLine(out, line, encoding, LineEnd(encoding));
  }
  for (size_t row = 0; row < table.RowCount(); ++row) {
    line.clear();
    for (size_t column = 0; column < columns.size(); ++column) {
      if (column > 0) line += '\t';
      line += CellText(columns[column], table.At(row, column));
    }
    WriteLine(out, line, encoding, LineEnd(encoding));
  }
}

void WriteTableCsv(const TableSource& table, std::ostream& out, TextEncoding encoding) {
  const std::vector<Column>& columns = table.Columns();
  std::string line;
  for (size_t column = 0; column < columns.size(); ++column) {
    if (column > 0) line += ',';
    line += CsvField(columns[column].Name);
  }
  // The header is written even for an empty table.
  WriteLine(out, line, encoding, "\r\n");
  for (size_t row = 0; row < table.RowCount(); ++row) {
    line.clear();
    for (size_t column = 0; column < columns.size(); ++column) {
      if (column > 0) line += ',';
      // Quoting comes after rendering, so an amount or a date is quoted only if its text needs it.
      line += CsvField(CellText(columns[column], table.At(row, column)));
    }
    WriteLine(out, line, encoding, "\r\n");
  }
}

// One object per row, each on its own line ended by LF, with no enclosing array: an empty table
// writes nothing.
void WriteTableJson(const TableSource& table, std::ostream& out) {
  const std::vector<Column>& columns = table.Columns();
  std::string line;
  for (size_t row = 0; row < table.RowCount(); ++row) {
    line.assign(1, '{');
    for (size_t column = 0; column < columns.size(); ++column) {
      if (column > 0) line += ",";
      line += JsonString(columns[column].Name);
      line += ':';
      // Keys follow column order, so a repeated column name repeats its key.
      line += JsonValue(columns[column], table.At(row, column));
    }
    line += "}\n";
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  }
}

Cell Cell::OfText(std::string text) {
  Cell cell;
  cell.Empty = false;
  cell.Text = std::move(text);
  return cell;
}

Cell Cell::OfInteger(int64_t value) {
  Cell cell;
  cell.Empty = false;
  cell.Integer = value;
  return cell;
}

Cell Cell::OfAmount(Amount value) {
  Cell cell;
  cell.Empty = false;
  cell.Value = value;
  return cell;
}

Cell Cell::OfDate(DateTime date) {
  Cell cell;
  cell.Empty = false;
  cell.Date = date;
  return cell;
}

Cell Cell::OfTime(uint16_t minutes) {
  Cell cell;
  cell.Empty = false;
  cell.Time = minutes;
  return cell;
}

}  // namespace ej
