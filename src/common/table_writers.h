// The formats a table is written in. Text: the cells of a row joined by TAB. CSV: a header line
// of the column names, then the rows, quoted as RFC 4180 asks, every line ended by CR LF. JSON: one
// object per row and line, keyed by the column names, always UTF-8. Dates are dd.MM.yyyy in text
// and CSV and yyyy-mm-dd in JSON (ISO dates yyyy-mm-dd everywhere); amounts have two decimals,
// quantities up to four; an empty cell is an empty field, or null in JSON.
#pragma once

#include <ostream>
#include <string>

#include "common/table.h"

namespace ej {

// How journal text is written out: as UTF-8, each line ended by LF, or as the journal's own
// Windows-1250 bytes, each line ended by CR LF.
enum class TextEncoding { kUtf8, kCp1250 };

// A cell as text and CSV write it (Windows-1250).
std::string CellText(const Column& column, const Cell& cell);

// `header`: a first line of the column names.
void WriteTableText(const TableSource& table, std::ostream& out, TextEncoding encoding,
                    bool header = false);
void WriteTableCsv(const TableSource& table, std::ostream& out, TextEncoding encoding);
void WriteTableJson(const TableSource& table, std::ostream& out);

}  // namespace ej
