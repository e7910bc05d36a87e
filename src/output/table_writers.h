// A table written in a format (text, CSV, JSON; see row_writer.h): the same rows in every format,
// cell by cell as their columns' kinds say, and the text the window's tables show for a cell.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "common/table.h"
#include "output/table_format.h"

namespace ej {

// A cell as the text format writes it and the window shows it (Windows-1250).
std::string CellText(const Column& column, const Cell& cell);

// Writes the table; text and CSV in the encoding, JSON always in UTF-8. A text table starts with
// a header line when its columns vary (TableSource::ColumnsVary); CSV always has one.
void WriteTable(const TableSource& table, std::ostream& out, TableFormat format,
                TextEncoding encoding);

// The table in the text format as lines of journal text (Windows-1250), without line ends: for
// results that print more lines after the table's.
std::vector<std::string> TableLines(const TableSource& table);

}  // namespace ej
