/*
 * Each save asks for a file name through the dialogs, returns at once when none comes back, stores
 * the name in `lastName` and then writes the table.
 */
#include "app/table_saving.h"

#include <sstream>

#include "app/dialogs.h"
#include "app/display_text.h"
#include "files/file_writer.h"
#include "output/table_writers.h"
#include "output/xlsx_writer.h"

namespace ej::app {

void SaveTableAsCsv(QWidget* owner, const TableSource& table, QString& lastName) {
  const auto name = SaveFileName(owner, "CSV file (*.csv)", "csv", lastName);
  if (!name) return;
  // The name is stored before writing, so the next dialog starts there even when the write throws.
  lastName = *name;
  std::ostringstream csv;
  // The CSV is built in memory and written as one whole file.
  WriteTable(table, csv, TableFormat::kCsv, TextEncoding::kUtf8);
  WriteWholeFile(ToPath(*name), csv.str());
}

void SaveTableAsXlsx(QWidget* owner, const TableSource& table, QString& lastName) {
  const auto name = SaveFileName(owner, "Excel workbook (*.xlsx)", "xlsx", lastName);
  if (!name) return;
  lastName = *name;
  WriteTableXlsx(table, ToPath(*name));
}

}  // namespace ej::app
