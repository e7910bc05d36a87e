// A table as an Excel workbook of one sheet: a bold header row of the column names that stays in
// view, amounts as numbers shown with two decimals, quantities with up to four, whole numbers as
// numbers, dates as dates, times and text as text (UTF-8), each column as wide as its texts.
// Builds without an Excel library say so instead (the Windows cross-build).
#pragma once

#include <filesystem>

#include "common/table.h"

namespace ej {

// Whether this build can write workbooks.
bool XlsxAvailable();

// Writes the workbook; a file of that name is replaced only once the new one is whole. Throws
// JournalError "Cannot create file "NAME". REASON", or "XLSX is not available in this build".
void WriteTableXlsx(const TableSource& table, const std::filesystem::path& path);

}  // namespace ej
