// Workbooks written with libxlsxwriter, a row at a time (its constant-memory mode): a table of
// 300,000 rows never sits in memory twice.
#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "common/cp1250.h"
#include "common/journal_error.h"
#include "files/path_text.h"
#include "output/table_writers.h"
#include "output/xlsx_writer.h"

namespace ej {
namespace {

// Rows measured for the column widths: enough to see every kind of value.
constexpr size_t kRowsMeasured = 2000;
constexpr double kMaxWidth = 60;

struct Formats {
  lxw_format* Head;
  lxw_format* Amount;
  lxw_format* Date;
};

Formats AddFormats(lxw_workbook* workbook) {
  Formats formats{};
  formats.Head = workbook_add_format(workbook);
  format_set_bold(formats.Head);
  formats.Amount = workbook_add_format(workbook);
  format_set_num_format(formats.Amount, "0.00");
  formats.Date = workbook_add_format(workbook);
  format_set_num_format(formats.Date, "yyyy-mm-dd");
  return formats;
}

// Each column as wide as its head or its widest text among the first rows, in characters.
std::vector<double> ColumnWidths(const TableSource& table) {
  const std::vector<Column>& columns = table.Columns();
  std::vector<double> widths(columns.size());
  for (size_t c = 0; c < columns.size(); ++c)
    widths[c] = static_cast<double>(columns[c].Name.size());
  for (size_t row = 0; row < std::min(table.RowCount(), kRowsMeasured); ++row) {
    for (size_t c = 0; c < columns.size(); ++c) {
      const double length = static_cast<double>(CellText(columns[c], table.At(row, c)).size());
      widths[c] = std::max(widths[c], length);
    }
  }
  for (double& width : widths) width = std::min(width + 2, kMaxWidth);
  return widths;
}

lxw_error WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const Column& column,
                    const Cell& cell, const Formats& formats) {
  if (cell.Empty) return LXW_NO_ERROR;
  switch (column.Kind) {
    // A workbook holds numbers as binary floating point: the fixed-point amount becomes one only
    // here, as it leaves the program, with the two decimals every other format writes.
    case CellKind::kAmount:
      return worksheet_write_number(
          sheet, row, col, static_cast<double>(RoundAmount(cell.Value, 2).Raw()) / Amount::kScale,
          formats.Amount);
    // The general format shows a quantity's up to four decimals as they are ("1", "0.245"),
    // where a "0.####" pattern leaves a bare point after a whole number.
    case CellKind::kQuantity:
      return worksheet_write_number(
          sheet, row, col, static_cast<double>(cell.Value.Raw()) / Amount::kScale, nullptr);
    case CellKind::kInteger:
      return worksheet_write_number(sheet, row, col, static_cast<double>(cell.Integer), nullptr);
    case CellKind::kDate:
    case CellKind::kIsoDate: {
      lxw_datetime date = {cell.Date.Year(), cell.Date.Month(), cell.Date.Day(), 0, 0, 0};
      return worksheet_write_datetime(sheet, row, col, &date, formats.Date);
    }
    default:
      return worksheet_write_string(sheet, row, col, Cp1250ToUtf8(CellText(column, cell)).c_str(),
                                    nullptr);
  }
}

// Writes the workbook to `file`; the error of the first step that failed.
lxw_error WriteWorkbook(const TableSource& table, const std::string& file) {
  lxw_workbook_options options = {LXW_TRUE, nullptr, LXW_TRUE};
  lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
  if (workbook == nullptr) return LXW_ERROR_CREATING_XLSX_FILE;
  lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
  const Formats formats = AddFormats(workbook);
  const std::vector<Column>& columns = table.Columns();
  const std::vector<double> widths = ColumnWidths(table);
  lxw_error error = LXW_NO_ERROR;
  for (size_t c = 0; c < columns.size() && error == LXW_NO_ERROR; ++c) {
    const auto col = static_cast<lxw_col_t>(c);
    worksheet_set_column(sheet, col, col, widths[c], nullptr);
    error =
        worksheet_write_string(sheet, 0, col, Cp1250ToUtf8(columns[c].Name).c_str(), formats.Head);
  }
  worksheet_freeze_panes(sheet, 1, 0);
  for (size_t row = 0; row < table.RowCount() && error == LXW_NO_ERROR; ++row) {
    for (size_t c = 0; c < columns.size() && error == LXW_NO_ERROR; ++c) {
      error = WriteCell(sheet, static_cast<lxw_row_t>(row + 1), static_cast<lxw_col_t>(c),
                        columns[c], table.At(row, c), formats);
    }
  }
  const lxw_error closed = workbook_close(workbook);
  return error != LXW_NO_ERROR ? error : closed;
}

// Creates (or empties) the file; 0, or the errno of the failure.
int CreateEmptyFile(const std::filesystem::path& file) {
  errno = 0;
  const std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  if (stream) return 0;
  return errno != 0 ? errno : EIO;
}

}  // namespace

bool XlsxAvailable() { return true; }

void WriteTableXlsx(const TableSource& table, const std::filesystem::path& path) {
  std::filesystem::path partial = path;
  partial += ".new";
  // The library prints its own complaint on standard error when it cannot create the file: the
  // file is created here first, so that only the program's message tells why.
  if (const int created = CreateEmptyFile(partial); created != 0) {
    throw JournalError("Cannot create file \"" + PathText(path) + "\". " +
                       Utf8ToCp1250(std::generic_category().message(created)));
  }
  const std::u8string name = partial.u8string();
  const lxw_error error =
      WriteWorkbook(table, std::string(reinterpret_cast<const char*>(name.data()), name.size()));
  std::error_code renamed;
  if (error == LXW_NO_ERROR) std::filesystem::rename(partial, path, renamed);
  if (error == LXW_NO_ERROR && !renamed) return;
  std::error_code ignored;
  std::filesystem::remove(partial, ignored);
  const std::string reason =
      error != LXW_NO_ERROR ? lxw_strerror(error) : Utf8ToCp1250(renamed.message());
  throw JournalError("Cannot create file \"" + PathText(path) + "\". " + reason);
}

}  // namespace ej
